# nwSinkDepthLevels on a chain of 10^5 nodes and on a random DAG of 10^6 links over 10^5 nodes
# (random links, each led from its smaller to its larger ID), beside networkx's topological
# generations of the reversed graph, which are the same levels.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 11)
{
  run_octave sinkdepthlevels "$edges"
  run_python sinkdepthlevels "$edges"
} | ratio
