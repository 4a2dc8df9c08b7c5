% Octave side of editing.sh: one editing command on the edge file argv(){1}; argv(){2} names it.
args = argv();
G = nwbench_edges(args{1});
switch args{2}
  case 'compact'
    G.Data(:, 1:2) = G.Data(:, 1:2) * 7919;
    [t, m] = nwbench_measure(@() nwCompactIds(G));
    printf('nwCompactIds\t%.6f\t%.1f\n', t, m);
  case 'drop'
    [t, m] = nwbench_measure(@() nwDropVertices(G, 1:10:1e5));
    printf('nwDropVertices (10^4 IDs)\t%.6f\t%.1f\n', t, m);
  case 'fuse'
    old = (1:10:1e5)';
    [t, m] = nwbench_measure(@() nwFuseVertices(G, [old old + 1]));
    printf('nwFuseVertices (10^4 table rows)\t%.6f\t%.1f\n', t, m);
  case 'share'
    [t, m] = nwbench_measure(@() nwTieShare(G));
    printf('nwTieShare\t%.6f\t%.1f\n', t, m);
end
