# nwBrokerageScore's whole call on 10^6 random links over 10^5 nodes ('direct'), and on a star of
# 3 * 10^4 leaves given both ways ('both'), beside igraph's constraint on the same edges (Burt's
# measure, a different formula of the same kind of work).
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave brokeragescore "$edges"
  run_python brokeragescore "$edges"
} | ratio
{
  run_octave brokeragescore star
  run_python brokeragescore star
} | ratio
