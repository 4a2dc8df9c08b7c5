# nwRingCohesion from every node of 10^6 random links over 10^5 nodes, with MaxRadius 1 and 2,
# beside igraph's neighborhood_size of order 1, 2 and 3 over all nodes of the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave ringcohesion "$edges"
  run_python ringcohesion "$edges"
} | ratio
