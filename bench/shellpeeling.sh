# nwShellPeeling's whole call under 'both' on 10^6 random links over 10^5 nodes, and on 10^6
# random links over 10^6 nodes with a clique of 501 nodes added (a 500-shell: 500 passes over
# mostly peeled nodes), beside igraph's coreness on the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave shellpeeling "$edges" 0
  run_python shellpeeling "$edges" 0
} | ratio
edges=$(gen_edges 1000000 1000000 2)
{
  run_octave shellpeeling "$edges" 501
  run_python shellpeeling "$edges" 501
} | ratio
