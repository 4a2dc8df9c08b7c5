# nwHopVicinity with Distance 2 and nwLayerRings with Distance 3, each from 1,000 starts, on 10^6
# random links over 10^5 nodes, beside igraph's neighborhood(order=2) from the same starts.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 8)
{
  run_octave hopvicinity "$edges"
  run_python hopvicinity "$edges"
} | ratio
