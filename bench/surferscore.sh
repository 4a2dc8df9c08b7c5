# nwSurferScore's whole call (load plus 50 sweeps) on 10^6 random links over 10^5 nodes, beside
# igraph's PageRank on the same edges; and the graph loader beside one std::set per node.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave surferscore "$edges"
  run_python surferscore "$edges"
} | ratio
run_octave loader "$edges" | ratio
