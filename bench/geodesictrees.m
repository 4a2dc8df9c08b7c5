% Octave side of geodesictrees.sh: nwGeodesicTrees' whole call on the edge file argv(){1}, from
% the sources 1, 1001, ..., 99001.
args = argv();
G = nwbench_edges(args{1});
sources = 1:1000:100000;
[t, m] = nwbench_measure(@() nwGeodesicTrees(G, sources, 'direct'));
printf('nwGeodesicTrees (load + 100 sources)\t%.6f\t%.1f\n', t, m);
