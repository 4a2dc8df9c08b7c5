% Octave side of sinkdepthlevels.sh: nwSinkDepthLevels' whole call (roster call-back included) on
% the chain 1 -> 2 -> ... -> 10^5 and on the DAG made from the edge file argv(){1}.
args = argv();
n = 100000;
chain = nwNewNetwork([1:n-1; 2:n]', 'chain');
[t, m] = nwbench_measure(@() nwSinkDepthLevels(chain));
printf('nwSinkDepthLevels (chain of 10^5 nodes)\t%.6f\t%.1f\n', t, m);
G = nwbench_edges(args{1});
ends = G.Data(:, 1:2);
ends = [min(ends, [], 2) max(ends, [], 2)];
G.Data = [ends(ends(:, 1) < ends(:, 2), :) ones(nnz(ends(:, 1) < ends(:, 2)), 1)];
[t, m] = nwbench_measure(@() nwSinkDepthLevels(G));
printf('nwSinkDepthLevels (random DAG, 10^6 links)\t%.6f\t%.1f\n', t, m);
