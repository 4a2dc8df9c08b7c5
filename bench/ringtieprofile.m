% Octave side of ringtieprofile.sh: nwRingTieProfile and nwRingCohesion on the edge file
% argv(){1}, every node a root, 'direct', MaxRadius 1.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwRingCohesion(G, [], 'direct', 1), 1);
printf('nwRingCohesion (all roots, MaxRadius 1)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwRingTieProfile(G, [], 'direct', 1), 1);
printf('nwRingTieProfile (all roots, MaxRadius 1)\t%.6f\t%.1f\n', t, m);
