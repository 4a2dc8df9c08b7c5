# nwSharedSuccessors between two lists of 3,000 nodes of 10^6 random links over 10^5 nodes,
# beside scipy's sparse A * A' restricted to the same rows and columns.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave sharedsuccessors "$edges"
  run_python sharedsuccessors "$edges"
} | ratio
