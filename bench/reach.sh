# The three reach commands' whole calls (load, searches, output), beside igraph's neighborhood_size
# with an unbounded order from the same sources (the graph built before the measured call):
# from all 2*10^4 nodes of 10^5 random links, then from 1,000 sources of 10^6 links over 10^5 nodes.
source "$NW_BENCH_DIR/lib.sh"
small=$(gen_edges 20000 100000 5)
large=$(gen_edges 100000 1000000 6)
for edges in "$small" "$large"; do
  {
    run_octave reach "$edges"
    run_python reach "$edges"
  } | ratio
done
