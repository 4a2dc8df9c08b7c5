% The graph loader of the core beside a reader with one std::set per node, both in the
% test-only plug-in nwBenchProbe, on the edge file argv(){1}.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwBenchProbe(G, 'core'));
printf('core Assign (sort and drop repeats)\t%.6f\t%.1f\n', t, m);
[t, m] = nwbench_measure(@() nwBenchProbe(G, 'sets'));
printf('reader with one std::set per node\t%.6f\t%.1f\n', t, m);
