# nwRingTieProfile from every node of 10^6 random links over 10^5 nodes with MaxRadius 1 (the
# per-link counts of every examined link), beside nwRingCohesion on the same call, and igraph's
# neighborhood_size of order 2 over all nodes of the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave ringtieprofile "$edges"
  run_python ringtieprofile "$edges"
} | ratio
