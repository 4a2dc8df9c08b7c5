% The reader of a Graph's "Data" into neighbour lists, and of node-ID arrays.

%!function lists = reference_lists(rows, direction)
%! % One list per node, ascending and without repeats, with the weight of the first entry seen:
%! % entries enter row by row, under 'both' a row's forward entry before its backward one.
%! s = ceil(rows(:, 1) - 0.5); t = ceil(rows(:, 2) - 0.5); w = rows(:, 3);
%! switch direction
%!   case 'direct',  owner = s; nbr = t; weight = w;
%!   case 'inverse', owner = t; nbr = s; weight = w;
%!   case 'both'
%!     owner = reshape([s t]', [], 1); nbr = reshape([t s]', [], 1); weight = repelem(w, 2);
%! end
%! n = max([s; t]);
%! lists = struct('ids', cell(n, 1), 'weights', cell(n, 1));
%! for v = 1:n
%!   mine = find(owner == v);
%!   [ids, first] = unique(nbr(mine), 'first');
%!   lists(v).ids = ids(:)';
%!   lists(v).weights = weight(mine(first))(:)';
%! end
%!endfunction

%!test  # single row: node count is the largest ID; every ID up to it is a node
%! G = nwtest_graph([2 5 0.3]);
%! assert(nwCoreProbe('maxid', G), 5);
%! assert(nwCoreProbe('links', G, 'direct'), {zeros(1, 0); 5; zeros(1, 0); zeros(1, 0); zeros(1, 0)});
%! assert(nwCoreProbe('links', G, 'inverse'){5}, 2);

%!test  # repeats count once; the first row gives the weight, also across a reciprocal pair
%! r = nwCoreProbe('weighted', nwtest_graph([1 2 0.5; 1 2 0.9]), 'direct');
%! assert(r{1}{1}, 2);
%! assert(r{2}{1}, 0.5);
%! r = nwCoreProbe('weighted', nwtest_graph([1 2 0.5; 2 1 0.7]), 'both');
%! assert(r{1}, {2; 1});
%! assert(r{2}, {0.5; 0.5});

%!test  # a self-loop gives the node itself, once, in every direction
%! for d = {'direct', 'inverse', 'both'}
%!   lists = nwCoreProbe('links', nwtest_graph([3 3 1]), d{1});
%!   assert(lists{3}, 3);
%! end

%!test  # the reader rounds halves down; node-ID arguments round halves up
%! assert(nwCoreProbe('maxid', nwtest_graph([1 2.5 1])), 2);
%! assert(nwCoreProbe('maxid', nwtest_graph([1 2.51 1])), 3);
%! assert(nwCoreProbe('ids', 2.5), uint32(3));

%!test  # the fast loader gives the lists and weights of an ordered reader, in every direction
%! rand('seed', 3);
%! rows = [floor(rand(400, 2) * 40) + 1, rand(400, 1)];
%! rows(1:20, 2) = rows(1:20, 1);           % self-loops
%! rows = [rows; rows(50:80, [2 1 3])];     % reciprocal pairs with other weights
%! rows = [rows; rows(1:30, 1:2), rand(30, 1)];  % repeats with other weights
%! G = nwtest_graph(rows);
%! for d = {'direct', 'inverse', 'both'}
%!   expected = reference_lists(rows, d{1});
%!   r = nwCoreProbe('weighted', G, d{1});
%!   assert(r{1}, {expected.ids}');
%!   assert(r{2}, {expected.weights}');
%!   assert(nwCoreProbe('links', G, d{1}), {expected.ids}');
%! end

%!test  # degrees count rows, except under 'both' (distinct neighbours)
%! G = nwtest_graph([1 2; 1 2; 2 1]);
%! assert(nwCoreProbe('degrees', G, 'direct'), [2 1]);
%! assert(nwCoreProbe('degrees', G, 'inverse'), [1 2]);
%! assert(nwCoreProbe('degrees', G, 'both'), [1 1]);

%!test  # a "Data" without rows is a graph without nodes
%! for data = {zeros(0, 3), []}
%!   G = struct('Type', 'Graph', 'Data', data{1});
%!   assert(nwCoreProbe('maxid', G), 0);
%!   assert(size(nwCoreProbe('links', G, 'both')), [0 1]);
%! end

%!test  # node-ID arrays: storage order, repeats kept, floor(x + 0.5), low 32 bits
%! assert(nwCoreProbe('ids', [3 1 3]), uint32([3; 1; 3]));
%! assert(nwCoreProbe('ids', [1 3; 2 4]), uint32([1; 2; 3; 4]));
%! assert(nwCoreProbe('ids', [-0.5 0.49 2.5 -1 NaN Inf 2^32+5]), uint32([0; 0; 3; 4294967295; 0; 0; 5]));
%! assert(nwCoreProbe('ids', int8(-1)), uint32(4294967295));
%! assert(nwCoreProbe('ids', uint64(18446744073709551615)), uint32(0));
%! classes = {'single', 'int8', 'uint8', 'int16', 'uint16', 'int32', 'uint32', 'int64', 'uint64'};
%! for k = 1:numel(classes)
%!   assert(nwCoreProbe('ids', cast([7 2], classes{k})), uint32([7; 2]));
%! end
%! assert(nwCoreProbe('ids', sparse([0 4 0 2])), uint32([0; 4; 0; 2]));
%! assert(nwCoreProbe('ids', complex(2, 5)), uint32(2));

%!test  # non-numeric node-ID arrays give no IDs
%! for x = {'abc', {1, 2}, [], true, struct('a', 1)}
%!   assert(size(nwCoreProbe('ids', x{1})), [0 1]);
%! end

%!test  # checked node IDs name the argument and the value as given
%! assert(nwCoreProbe('checkedids', [2 1], 3), uint32([2; 1]));
%! nwtest_bad_inputs('nwCoreProbe', {
%!   {'checkedids', [1 0], 3}, 'NodeIDs must hold node IDs from 1 to 3; got 0.'
%!   {'checkedids', 0.3, 3}, 'NodeIDs must hold node IDs from 1 to 3; got 0.3.'
%!   {'checkedids', [1 NaN], 3}, 'NodeIDs must hold node IDs from 1 to 3; got NaN.'
%!   {'checkedids', -1, 3}, 'NodeIDs must hold node IDs from 1 to 3; got -1.'
%!   {'checkedids', Inf, 3}, 'NodeIDs must hold node IDs from 1 to 3; got Inf.'
%!   {'checkedids', int32(4), 3}, 'NodeIDs must hold node IDs from 1 to 3; got 4.'
%!   {'checkedids', 1, 0}, 'NodeIDs must be empty for a graph without nodes; got 1.'
%! });

%!test  # sparse node-ID arguments with fractions round by the command's own rule
%! G = nwtest_graph([1 2; 2 3; 3 1]);
%! assert(nwTriangleDensity(G, sparse(2.5)).NodeIDs, 3);
%! [~, sources] = nwGeodesicTrees(G, sparse([2.5 1.5]));
%! assert(sources, uint32([3; 2]));
%! assert(nwCoreProbe('ids', sparse([0.5 0 1.49])), uint32([1; 0; 1]));

%!test  # a bad value in a message keeps 15 significant digits
%! G = nwtest_graph([1 2; 2 3; 3 1]);
%! prefix = 'nwGeodesicTrees: SourceNodeIDs must hold node IDs from 1 to 3; got ';
%! cases = {0.123456789012345, '0.123456789012345'; -1234567890.12345, '-1234567890.12345'
%!          4.5, '4.5'; 2^53, '9.00719925474099e+15'; -0.4, '-0.4'};
%! for k = 1:rows(cases)
%!   assert(nwtest_error(@() nwGeodesicTrees(G, cases{k, 1})), [prefix cases{k, 2} '.']);
%! end

%!test  # lists for more nodes than the machine could hold end with the memory error, at once
%! G = nwtest_graph([1 4294967294; 2 1]);
%! assert(nwtest_error(@() nwCoreProbe('links', G, 'both')), 'nwCoreProbe: Not enough memory to complete the command.');
%! assert(nwtest_error(@() nwSurferScore(G)), 'nwSurferScore: Not enough memory to complete the command.');
%! assert(nwCoreProbe('maxid', G), 4294967294);
