% Octave side of brokeragescore.sh: nwBrokerageScore's whole call on the edge file argv(){1}
% under 'direct', or, for the argument 'star', on a star of 3 * 10^4 leaves under 'both'.
args = argv();
if strcmp(args{1}, 'star')
  leaves = (2:30001)';
  G = nwNewNetwork([ones(numel(leaves), 1) leaves; leaves ones(numel(leaves), 1)], 'star');
  [t, m] = nwbench_measure(@() nwBrokerageScore(G, [], 'both'));
  printf('nwBrokerageScore both (star of 30000)\t%.6f\t%.1f\n', t, m);
else
  G = nwbench_edges(args{1});
  [t, m] = nwbench_measure(@() nwBrokerageScore(G, [], 'direct'));
  printf('nwBrokerageScore direct (all nodes)\t%.6f\t%.1f\n', t, m);
end
