% Octave side of surferscore.sh: nwSurferScore's whole call on the edge file argv(){1}.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwSurferScore(G, 50, 0.15, 'direct'));
printf('nwSurferScore (load + 50 sweeps)\t%.6f\t%.1f\n', t, m);
