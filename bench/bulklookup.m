% Octave side of bulklookup.sh. argv(){1} is one of:
%   a class name    nwBulkLookup on 10^5 random values of that class in 10^5;
%   'ordered'       nwBulkLookupOrdered on sorted arrays of 10^7;
%   'cells' KIND N COMMAND [RUNS]
%                   a cell lookup of N/3 elements in N: KIND 'cellstr' for names ('node0001234'),
%                   'mixed' for short numeric arrays of several classes and shapes (1 to 4
%                   elements); repeats in A, half of B found. COMMAND 'lookup' for nwBulkLookup
%                   on unsorted cells, 'ordered' for nwBulkLookupOrdered on the same elements
%                   sorted, B a sorted subsequence of A (the sweep's longest walk). RUNS (default
%                   3) is the number of runs, the best taken.
% ismember on the same arrays comes last, as the reference: beside nwBulkLookup, the first
% position that it gives (ismember itself gives the last one; it looks B up in A reversed and
% turns the positions round), checked equal to ours. ismember takes no cells other than cellstr,
% so beside the mixed cells it looks up names of the same counts.
args = argv();
rand('seed', 1);

function idx = first_match(A, B)
  [found, loc] = ismember(B, A(end:-1:1));
  idx = uint32(found .* (numel(A) - loc + 1));
end

function c = mixed_cells(ids)
  % element k is decided by ids(k), one element per ID: its class, its length (1 to 4), whether
  % a row or a column, and its values
  classes = {@double, @single, @int32, @int16};
  c = cell(size(ids));
  for k = 1:numel(ids)
    v = ids(k);
    f = classes{mod(v, 4) + 1};
    len = mod(floor(v / 4), 4) + 1;
    x = f(floor(v / 32) + (0:len - 1));
    if mod(floor(v / 16), 2)
      x = x(:);
    end
    c{k} = x;
  end
end

switch args{1}
case 'ordered'
  n = 1e7;
  A = sort(floor(rand(n, 1) * 2 * n));
  B = sort(floor(rand(n, 1) * 2 * n));
  [t, m] = nwbench_measure(@() nwBulkLookupOrdered(A, B));
  printf('nwBulkLookupOrdered double, 1e7 sorted\t%.6f\t%.1f\n', t, m);
  [t, m] = nwbench_measure(@() ismember(B, A));
  printf('ismember double, 1e7 sorted\t%.6f\t%.1f\n', t, m);
case 'cells'
  [kind, n, command] = deal(args{2}, str2double(args{3}), args{4});
  repeats = 3;
  if numel(args) >= 5
    repeats = str2double(args{5});
  end
  nb = round(n / 3);
  idsA = floor(rand(n, 1) * 0.7 * n) + 1;                 % about 2/3 distinct: repeats
  idsB = [idsA(floor(rand(ceil(nb / 2), 1) * n) + 1); n + floor(rand(floor(nb / 2), 1) * n) + 1];
  idsB = idsB(randperm(nb));
  if strcmp(command, 'ordered')                           % sorted, and B a subsequence of A
    idsA = sort(idsA);
    idsB = idsA(sort(randperm(n, nb)));
  end
  names = @(ids) cellstr(num2str(ids(:), 'node%07d'));
  if strcmp(kind, 'cellstr')
    make = names;
  else
    make = @mixed_cells;
  end
  A = make(idsA);
  B = make(idsB);
  label = sprintf('%s, %d in %d', kind, nb, n);
  if strcmp(command, 'ordered')
    [t, m] = nwbench_measure(@() nwBulkLookupOrdered(A, B), repeats);
    printf('nwBulkLookupOrdered %s sorted\t%.6f\t%.1f\n', label, t, m);
  else
    [t, m] = nwbench_measure(@() nwBulkLookup(A, B), repeats);
    printf('nwBulkLookup %s\t%.6f\t%.1f\n', label, t, m);
  end
  if strcmp(kind, 'mixed')
    A = names(idsA);
    B = names(idsB);
    label = sprintf('names, %d in %d', nb, n);
  end
  if strcmp(command, 'ordered')
    [t, m] = nwbench_measure(@() ismember(B, A), repeats);
    printf('ismember %s sorted\t%.6f\t%.1f\n', label, t, m);
  else
    if ~isequal(nwBulkLookup(A, B), first_match(A, B))
      error('nwBulkLookup and ismember disagree on %s', label);
    end
    [t, m] = nwbench_measure(@() first_match(A, B), repeats);
    printf('ismember first match %s\t%.6f\t%.1f\n', label, t, m);
  end
otherwise
  n = 1e5;
  f = str2func(args{1});
  A = f(floor(rand(n, 1) * n));
  B = f(floor(rand(n, 1) * n));
  [t, m] = nwbench_measure(@() nwBulkLookup(A, B));
  printf('nwBulkLookup %s, 1e5 in 1e5\t%.6f\t%.1f\n', args{1}, t, m);
  [t, m] = nwbench_measure(@() ismember(B, A));
  printf('ismember %s, 1e5 in 1e5\t%.6f\t%.1f\n', args{1}, t, m);
end
