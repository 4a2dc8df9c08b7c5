% Octave side of hopvicinity.sh: the whole calls (load and searches) on the edge file argv(){1},
% from the starts 1, 101, ..., 99901. The call with the start ID 0 (no node) only loads the graph.
args = argv();
G = nwbench_edges(args{1});
starts = 1:100:100000;
[t, m] = nwbench_measure(@() nwHopVicinity(G, 0, 2));
printf('nwHopVicinity (load only: NodeIDs 0)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwHopVicinity(G, starts, 2));
printf('nwHopVicinity (load + 1000 starts, Distance 2)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwLayerRings(G, starts, 3, 'inverse'));
printf('nwLayerRings (load + 1000 starts, Distance 3)\t%.6f\t%.1f\n', t, m);
