% Octave side of shellpeeling.sh: nwShellPeeling's whole call under 'both' on the edge file
% argv(){1}, with a clique on the nodes 1 .. argv(){2} added.
args = argv();
G = nwbench_edges(args{1});
k = str2double(args{2});
[u, v] = find(triu(true(k), 1));
G.Data = [G.Data; u v ones(numel(u), 1)];
[t, m] = nwbench_measure(@() nwShellPeeling(G, 'both'));
printf('nwShellPeeling both (clique %d)\t%.6f\t%.1f\n', k, t, m);
