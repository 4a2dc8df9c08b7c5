% Octave side of walkshells.sh: nwWalkShells with MaxRange 10 from the sources 1, 101, 201, ...
% on the edge file argv(){1}.
args = argv();
G = nwbench_edges(args{1});
sources = 1:100:100000;
[t, m] = nwbench_measure(@() nwWalkShells(G, 10, sources, 'direct'));
printf('nwWalkShells (load + 1000 sources, MaxRange 10)\t%.6f\t%.1f\n', t, m);
