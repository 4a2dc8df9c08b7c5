# nwHubAuthority's whole call (load, reverse lists, 50 iterations) on 10^6 random links over 10^5
# nodes, beside igraph's hub and authority scores on the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave hubauthority "$edges"
  run_python hubauthority "$edges"
} | ratio
