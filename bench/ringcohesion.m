% Octave side of ringcohesion.sh: nwRingCohesion on the edge file argv(){1}, every node a root,
% following the links ('direct'). The call with the one root 0 (no such node) loads the graph
% and expands nothing.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwRingCohesion(G, 0, 'direct', 1));
printf('nwRingCohesion (load only: NodeIDs 0)\t%.6f\t%.1f\n', t, m);
for radius = [1 2]
  [t, m] = nwbench_measure(@() nwRingCohesion(G, [], 'direct', radius), 1);
  printf('nwRingCohesion (all roots, MaxRadius %d)\t%.6f\t%.1f\n', radius, t, m);
end
