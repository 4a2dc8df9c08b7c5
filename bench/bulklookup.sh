# nwBulkLookup with |A| = |B| = 10^5 in each of its four numeric classes, beside Octave's ismember
# on the same arrays; nwBulkLookupOrdered on sorted arrays of 10^7 elements, beside ismember; and
# the cell kernels of both commands on names ('node0001234', repeats in A, half of B missing) and
# on short numeric arrays of mixed classes and shapes, |A| = 3*10^3, 3*10^4 and 3*10^5 and
# |B| = |A|/3, beside ismember on the same names (its first match, for nwBulkLookup).
source "$NW_BENCH_DIR/lib.sh"
for class in double single int32 uint32; do
  run_octave bulklookup "$class" | ratio
done
run_octave bulklookup ordered | ratio
for command in lookup ordered; do
  for kind in cellstr mixed; do
    for n in 3000 30000 300000; do
      run_octave bulklookup cells "$kind" "$n" "$command" | ratio
    done
  done
done
