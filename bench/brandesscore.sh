# nwBrandesScore's whole call on 5,000 random nodes and 50,000 links under 'direct', beside
# igraph's betweenness on the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 5000 50000 1)
{
  run_octave brandesscore "$edges"
  run_python brandesscore "$edges"
} | ratio
