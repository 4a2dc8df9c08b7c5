# nwIslands' whole call on 10^6 random links over 10^5 nodes, beside igraph's strongly connected
# components on the same edges (graph built inside the measured call, and solve only).
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave islands "$edges"
  run_python islands "$edges"
} | ratio
