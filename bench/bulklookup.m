% Octave side of bulklookup.sh: argv(){1} is a class name (nwBulkLookup on 10^5 random values of that
% class) or 'ordered' (nwBulkLookupOrdered on sorted arrays of 10^7); ismember on the same arrays
% comes last, as the reference.
args = argv();
rand('seed', 1);
if strcmp(args{1}, 'ordered')
  n = 1e7;
  A = sort(floor(rand(n, 1) * 2 * n));
  B = sort(floor(rand(n, 1) * 2 * n));
  [t, m] = nwbench_measure(@() nwBulkLookupOrdered(A, B));
  printf('nwBulkLookupOrdered double, 1e7 sorted\t%.6f\t%.1f\n', t, m);
  [t, m] = nwbench_measure(@() ismember(B, A));
  printf('ismember double, 1e7 sorted\t%.6f\t%.1f\n', t, m);
else
  n = 1e5;
  f = str2func(args{1});
  A = f(floor(rand(n, 1) * n));
  B = f(floor(rand(n, 1) * n));
  [t, m] = nwbench_measure(@() nwBulkLookup(A, B));
  printf('nwBulkLookup %s, 1e5 in 1e5\t%.6f\t%.1f\n', args{1}, t, m);
  [t, m] = nwbench_measure(@() ismember(B, A));
  printf('ismember %s, 1e5 in 1e5\t%.6f\t%.1f\n', args{1}, t, m);
end
