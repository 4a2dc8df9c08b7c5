# nwGeodesicTrees' whole call (load, 100 breadth-first searches and the 10^7 path arrays) on 10^6
# random links over 10^5 nodes, beside igraph's get_shortest_paths from the same 100 sources.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 3)
{
  run_octave geodesictrees "$edges"
  run_python geodesictrees "$edges"
} | ratio
