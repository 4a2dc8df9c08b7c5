#!/bin/sh
# Every plug-in must export exactly one dynamic symbol, mexFunction: anything more is shared with
# the other plug-ins that the host loads into the same process.
status=0
count=0
for dir in "$@"; do
  for plugin in "$dir"/*.mex; do
    [ -e "$plugin" ] || continue
    count=$((count + 1))
    exports=$(nm -D --defined-only "$plugin" | awk '{print $2, $3}')
    if [ "$exports" != "T mexFunction" ]; then
      echo "$plugin exports more or less than mexFunction:"
      echo "$exports"
      status=1
    fi
  done
done
if [ "$count" -eq 0 ]; then
  echo "no plug-ins found in $*"
  exit 1
fi
echo "$count plug-ins export only mexFunction"
exit $status
