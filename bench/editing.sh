# The graph-editing commands on 10^6 random links over 10^5 nodes, each beside numpy / scipy
# doing the same work on the same edges: nwCompactIds on IDs spread out by a factor 7919,
# nwDropVertices with 10^4 listed IDs, nwFuseVertices with a table of 10^4 rows, nwTieShare.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 1000000 1)
for task in compact drop fuse share; do
  {
    run_octave editing "$edges" "$task"
    run_python editing "$edges" "$task"
  } | ratio
done
