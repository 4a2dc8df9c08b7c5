# nwGroupSets' whole call on 10^6 random links over 10^5 nodes, under 'both' beside igraph's weakly
# connected components, and under 'direct' beside a greedy cover by igraph's out-subcomponents, on
# the same edges (graph built inside the measured call, and solve only).
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave groupsets "$edges"
  run_python groupsets "$edges"
} | ratio
