% Octave side of islands.sh: nwIslands' whole call on the edge file argv(){1}.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwIslands(G));
printf('nwIslands (whole call)\t%.6f\t%.1f\n', t, m);
