# nwPairAnchoring with 10^6 random pairs on 10^6 random links over 10^5 nodes, beside scipy's
# entries of the sparse A*A' at the same pairs.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 9)
pairs=$(gen_edges 100000 1000000 10)
{
  run_octave pairanchoring "$edges" "$pairs"
  run_python pairanchoring "$edges" "$pairs"
} | ratio
