% Octave side of groupsets.sh: nwGroupSets' whole call on the edge file argv(){1}, under 'direct'
% and 'both'. The warning lines (one per cluster) are switched off.
args = argv();
G = nwbench_edges(args{1});
warning('off', 'all');
[t, m] = nwbench_measure(@() nwGroupSets(G, 'direct'));
printf('nwGroupSets direct (whole call, %d clusters)\t%.6f\t%.1f\n', numel(nwGroupSets(G, 'direct')), t, m);
[t, m] = nwbench_measure(@() nwGroupSets(G, 'both'));
printf('nwGroupSets both (whole call, %d clusters)\t%.6f\t%.1f\n', numel(nwGroupSets(G, 'both')), t, m);
