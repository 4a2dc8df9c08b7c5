% Octave side of fractalcover.sh: nwFractalCover on the edge file argv(){1}, default MaxDistance,
% once; prints the time per placed node (the nodes with in-links) on a line of its own.
args = argv();
G = nwbench_edges(args{1});
placed = numel(unique(G.Data(:, 2)));
[t, m] = nwbench_measure(@() nwFractalCover(G), 1);
printf('nwFractalCover\t%.6f\t%.1f\n', t, m);
fprintf(stderr, '   %d placed nodes: %.1f us per node\n', placed, 1e6 * t / placed);
