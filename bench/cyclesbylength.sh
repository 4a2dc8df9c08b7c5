# nwCyclesByLength's whole call, with its peak memory, on a random digraph of 10^4 nodes and
# 5*10^4 links beside igraph's all shortest paths from every node to its in-neighbours, and on the
# 15-by-15 grid with every tie given both ways (about 10^8 shortest paths from all nodes) beside
# networkx's all_shortest_paths for every link.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 10000 50000 2)
{
  run_octave cyclesbylength "$edges"
  run_python cyclesbylength "$edges"
} | ratio
