% Octave side of peervalency.sh: the mean neighbour degrees of every node of the edge file
% argv(){1}, and the degree histograms with their neighbour means.
1;
function histograms(G)
  [H, NDH] = nwValencyHistograms(G);
end
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwPeerValencyMeans(G));
printf('nwPeerValencyMeans (all nodes, direct)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwPeerValencyMeans(G, [], 'both'));
printf('nwPeerValencyMeans (all nodes, both)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwValencyTable(G));
printf('  of which nwValencyTable (call-back)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() histograms(G));
printf('nwValencyHistograms (all nodes)\t%.6f\t%.1f\n', t, m);
