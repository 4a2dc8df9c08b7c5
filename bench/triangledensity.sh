# nwTriangleDensity's whole call (load plus every node's coefficient) on 10^6 random links over
# 10^5 nodes under 'both', beside igraph's local transitivity on the same edges.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
{
  run_octave triangledensity "$edges"
  run_python triangledensity "$edges"
} | ratio
