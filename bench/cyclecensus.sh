# nwCycleCensus' whole call with the bounds 6, 8 and 10 on a random graph of 2,000 nodes and mean
# degree 4 (4,000 random links, taken as undirected), with the cycles found per second, beside the
# same search written in plain Python over the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 2000 4000 5)
{
  run_octave cyclecensus "$edges"
  run_python cyclecensus "$edges"
} | ratio
