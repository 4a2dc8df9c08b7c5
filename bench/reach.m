% Octave side of reach.sh: the reach commands on the edge file argv(){1}, 'direct' (and
% nwReachCount under 'both'), from every node of a graph of at most 20000 nodes, else from the
% 1000 sources 1, 101, 201, ...
args = argv();
G = nwbench_edges(args{1});
n = max(max(G.Data(:, 1:2)));
if n <= 20000
  sources = [];
  label = sprintf('all %d nodes', n);
else
  sources = 1:100:n;
  label = sprintf('%d sources', numel(sources));
end
[t, m] = nwbench_measure(@() nwReachPerDistance(G, sources), 1);
printf('nwReachPerDistance (load + %s)\t%.6f\t%.1f\n', label, t, m);
[t, m] = nwbench_measure(@() nwReachCount(G, sources), 1);
printf('nwReachCount (load + %s)\t%.6f\t%.1f\n', label, t, m);
[t, m] = nwbench_measure(@() nwReachCount(G, sources, 'both'), 1);
printf('nwReachCount both (load + %s)\t%.6f\t%.1f\n', label, t, m);
[t, m] = nwbench_measure(@() nwReachByLevel(G, sources), 1);
printf('nwReachByLevel (load + %s)\t%.6f\t%.1f\n', label, t, m);
