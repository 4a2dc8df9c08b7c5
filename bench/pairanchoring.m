% Octave side of pairanchoring.sh: nwPairAnchoring's whole call on the edge file argv(){1} with the
% pairs of the edge file argv(){2}. The call with the one pair [0 0] only loads the graph.
args = argv();
G = nwbench_edges(args{1});
P = nwbench_edges(args{2}).Data(:, 1:2);
[t, m] = nwbench_measure(@() nwPairAnchoring(G, [0 0]));
printf('nwPairAnchoring (load only: one pair [0 0])\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwPairAnchoring(G, P));
printf('nwPairAnchoring (load + 10^6 pairs)\t%.6f\t%.1f\n', t, m);
