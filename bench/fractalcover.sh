# nwFractalCover on random graphs of 10^3, 10^4 and 3*10^4 nodes with 10 links per node, with the
# time per placed node, beside igraph's breadth-first searches from every node over the
# in-links (neighborhood_size without an order limit), the distance work that the covering needs.
source "$NW_BENCH_DIR/lib.sh"
for nodes in 1000 10000 30000; do
  edges=$(gen_edges $nodes $((10 * nodes)) 1)
  echo "-- $nodes nodes, $((10 * nodes)) links"
  {
    run_octave fractalcover "$edges"
    run_python fractalcover "$edges"
  } | ratio
done
