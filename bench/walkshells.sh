# nwWalkShells' whole call with MaxRange 10 from 1,000 sources of 2*10^5 random links over 10^5
# nodes, beside scipy's sparse rows of A^k (k = 1 .. 10) for the same sources.
source "$NW_BENCH_DIR/lib.sh"
edges=$(gen_edges 100000 200000 7)
{
  run_octave walkshells "$edges"
  run_python walkshells "$edges"
} | ratio
