# The two random generators beside igraph's (and networkx's) on graphs of the same size:
# nwBernoulliNet on 10^4 nodes with p = 0.001 (10^8 draws), and nwDegreeSequenceNet on 10^6
# nodes of degrees 1..10 (5.5 * 10^6 link ends), undirected and directed.
source "$NW_BENCH_DIR/lib.sh"
{
  run_octave generators bernoulli
  run_python generators bernoulli
} | ratio
{
  run_octave generators degrees
  run_python generators degrees
} | ratio
