% Octave side of brandesscore.sh: nwBrandesScore's whole call on the edge file argv(){1}.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwBrandesScore(G, 'direct'));
printf('nwBrandesScore (load + all sources)\t%.6f\t%.1f\n', t, m);
