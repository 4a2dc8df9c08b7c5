# nwPeerValencyMeans and nwValencyHistograms over every node of 10^6 random links over 10^5
# nodes, beside igraph's knn and networkx's average_neighbor_degree on the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave peervalency "$edges"
  run_python peervalency "$edges"
} | ratio
