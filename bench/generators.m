% Octave side of generators.sh: argv(){1} is 'bernoulli' or 'degrees'.
args = argv();
switch args{1}
  case 'bernoulli'
    [t, m] = nwbench_measure(@() nwBernoulliNet(1e4, 0.001));
    printf('nwBernoulliNet(1e4, 0.001)\t%.6f\t%.1f\n', t, m);
  case 'degrees'
    [t, m] = nwbench_measure(@() nwDegreeSequenceNet(1e6, 1:10, ones(1, 10), 0));
    printf('nwDegreeSequenceNet 1e6 nodes, undirected\t%.6f\t%.1f\n', t, m);
    [t, m] = nwbench_measure(@() nwDegreeSequenceNet(1e6, 1:10, ones(1, 10), 1));
    printf('nwDegreeSequenceNet 1e6 nodes, directed\t%.6f\t%.1f\n', t, m);
end
