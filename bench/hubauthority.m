% Octave side of hubauthority.sh: nwHubAuthority's whole call on the edge file argv(){1}.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwHubAuthority(G, 50, 'direct'));
printf('nwHubAuthority (load + 50 iterations)\t%.6f\t%.1f\n', t, m);
