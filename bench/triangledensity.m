% Octave side of triangledensity.sh: nwTriangleDensity on the edge file argv(){1}, under 'both'.
% The call with the one node ID 0 (which has no list) loads the graph and computes nothing.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwTriangleDensity(G, 0, 'both'));
printf('nwTriangleDensity (load only: NodeIDs 0)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwTriangleDensity(G, [], 'both'));
printf('nwTriangleDensity (load + all nodes)\t%.6f\t%.1f\n', t, m);
