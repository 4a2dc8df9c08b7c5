% Octave side of cyclecensus.sh: nwCycleCensus with the bounds 6, 8 and 10 on the edge file
% argv(){1}, both outputs asked for.
args = argv();
G = nwbench_edges(args{1});
for bound = [6 8 10]
  [t, m] = nwbench_measure(@() nwCycleCensus(G, bound));
  S = nwCycleCensus(G, bound);
  found = sum(S.NumberOfCircles);
  printf('nwCycleCensus bound %d (%d cycles, %.3g per s)\t%.6f\t%.1f\n', bound, found, found / t, t, m);
end
