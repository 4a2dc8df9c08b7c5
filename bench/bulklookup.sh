# nwBulkLookup with |A| = |B| = 10^5 in each of its four numeric classes, beside Octave's ismember
# on the same arrays; nwBulkLookupOrdered on sorted arrays of 10^7 elements, beside ismember.
source "$NW_BENCH_DIR/lib.sh"
for class in double single int32 uint32; do
  run_octave bulklookup "$class" | ratio
done
run_octave bulklookup ordered | ratio
