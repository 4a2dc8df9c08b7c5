% nwRingCohesion: breadth-first rings around every root, per-radius records and their means.

%!shared G, T, kind
%! G = nwtest_graph([1 2; 2 3; 1 3]);           % 1 -> 2 -> 3 and 1 -> 3
%! T = nwtest_graph([1 2; 2 3; 1 3; 3 4]);      % the same with 3 -> 4
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';

%!function M = records(K)
%! % One row per radius: [NodesIn NodesAt NodesOut LinksIn LinksAt LinksOut CCAt].
%! M = [[K.NodesIn]' [K.NodesAt]' [K.NodesOut]' [K.LinksIn]' [K.LinksAt]' [K.LinksOut]' [K.CCAt]'];
%! M = reshape(M, numel(K), 7);
%!endfunction

%!function ok = same(a, b)
%! % equal, NaN included (faster than assert on nested structs)
%! ok = isequaln(a, b);
%!endfunction

%!function M = summary(S)
%! s = S.Summary;
%! M = [s.NumberOfNodes; s.R; s.NodesIn; s.NodesAt; s.NodesOut; s.LinksIn; s.LinksAt; s.LinksOut; s.CCAt];
%!endfunction

%!test  # the worked example: fields, shapes, classes, every record and the means
%! S = nwRingCohesion(G);
%! assert(fieldnames(S), {'KCCData'; 'KCCDataAverage'; 'Summary'});
%! names = {'NodeID'; 'R'; 'NodesIn'; 'NodesAt'; 'NodesOut'; 'LinksIn'; 'LinksAt'; 'LinksOut'; ...
%!          'CCIn'; 'CCAt'; 'CCOut'};
%! assert(iscell(S.KCCData) && isequal(size(S.KCCData), [3 1]));
%! for i = 1:3
%!   K = S.KCCData{i};
%!   assert(fieldnames(K), names);
%!   assert(size(K, 2), 1);
%!   assert([K.NodeID], repmat(i, 1, numel(K)));
%!   assert([K.R], 0:numel(K) - 1);
%!   assert(all(arrayfun(@(k) isempty(k.CCIn) && isempty(k.CCOut), K)));
%!   assert(all(arrayfun(@(k) isa(k.NodesAt, 'double') && isscalar(k.NodesAt), K)));
%! end
%! assert(records(S.KCCData{1}), [0 1 2 0 0 2 NaN; 1 2 0 0 1 0 0.5; 3 0 0 0 0 0 NaN]);
%! assert(records(S.KCCData{2}), [0 1 1 0 0 1 NaN; 1 1 0 0 0 0 NaN; 2 0 0 0 0 0 NaN]);
%! assert(records(S.KCCData{3}), [0 1 0 0 0 0 NaN; 1 0 0 0 0 0 NaN]);
%! assert(summary(S), [3 3 2; 0 1 2; 0 1 2.5; 1 1 0; 1 0 0; 0 0 0; 0 1/3 0; 1 0 0; NaN NaN NaN]);
%! A = S.KCCDataAverage;
%! assert(fieldnames(A), names);
%! assert(size(A), [3 1]);
%! assert([A.R], [0 1 2]);
%! assert(records(A), [0 1 1 0 0 1 NaN; 1 1 0 0 1/3 0 NaN; 2.5 0 0 0 0 0 NaN]);
%! assert(all(arrayfun(@(a) isempty(a.NodeID) && isempty(a.CCIn) && isempty(a.CCOut), A)));
%! for f = fieldnames(S.Summary)'
%!   assert(size(S.Summary.(f{1})), [1 3]);
%! end

%!test  # defaults: all nodes, 'direct', no limit; empty arguments of any class take them
%! S = nwRingCohesion(G);
%! for empty = {[], zeros(0, 3), '', {}, int32([]), false(0, 1)}
%!   assert(same(nwRingCohesion(G, empty{1}), S));
%!   assert(same(nwRingCohesion(G, [1 2 3], empty{1}), S));
%!   assert(same(nwRingCohesion(G, 1:3, 'direct', empty{1}), S));
%! end
%! assert(same(nwRingCohesion(G, [], 'DIRECT', Inf), S));
%! nwRingCohesion(G);                             % the output is returned with nlhs 0
%! assert(same(ans, S));

%!test  # directions: 'both' makes every ring 1 the other two nodes; 'inverse' follows sources
%! S = nwRingCohesion(G, [], 'Both');
%! for i = 1:3
%!   assert(records(S.KCCData{i})(2, :), [1 2 0 2 2 0 1]);
%! end
%! assert(S.Summary.CCAt, [NaN 1 NaN]);
%! S = nwRingCohesion(G, 3, 'inverse');             % 3 <- 1, 3 <- 2 <- 1
%! assert(records(S.KCCData{1}), [0 1 2 0 0 2 NaN; 1 2 0 0 1 0 0.5; 3 0 0 0 0 0 NaN]);

%!test  # a link to a node that an earlier link of the same radius reached counts as In
%! %   1 -> 2 -> 4 and 1 -> 3 -> 4: from root 1, 2 -> 4 reaches 4 first, 3 -> 4 comes after
%! S = nwRingCohesion(nwtest_graph([1 2; 1 3; 2 4; 3 4]), 1);
%! assert(records(S.KCCData{1}), [0 1 3 0 0 2 NaN; 1 2 1 1 0 1 0; 3 1 0 0 0 0 NaN; 4 0 0 0 0 0 NaN]);

%!test  # self-loops count within their ring; an isolated node has two records
%! S = nwRingCohesion(nwtest_graph([1 1; 1 2; 2 2; 3 2; 5 5]), [1 4 5]);
%! assert(records(S.KCCData{1}), [0 1 1 0 1 1 NaN; 1 1 0 0 1 0 NaN; 2 0 0 0 0 0 NaN]);
%! assert(records(S.KCCData{2}), [0 1 0 0 0 0 NaN; 1 0 0 0 0 0 NaN]);
%! assert(records(S.KCCData{3}), [0 1 0 0 1 0 NaN; 1 0 0 0 0 0 NaN]);
%! %   1 - 2 - 3 - 1 given both ways, with loops at 2 and 3: ring 1 of root 1 has 2 nodes, 4 links
%! S = nwRingCohesion(nwtest_graph([1 2; 2 3; 3 1; 2 2; 3 3]), 1, 'both');
%! assert(records(S.KCCData{1})(2, :), [1 2 0 2 4 0 2]);   % CCAt above 1

%!test  # MaxRadius: the last ring kept is m + 1, its links unexamined
%! S = nwRingCohesion(T, [], 'both', 0);
%! for i = 1:3
%!   assert(records(S.KCCData{i})(2, :)([4 5 6 7]), [0 0 0 0]);
%! end
%! assert(records(S.KCCData{4}), [0 1 1 0 0 1 NaN; 1 1 0 0 0 0 NaN]);
%! assert(S.Summary.NodesAt, [1 2]);
%! S = nwRingCohesion(T, [], 'direct', -1);
%! assert(arrayfun(@(i) numel(S.KCCData{i}), 1:4), [1 1 1 1]);
%! assert(records(S.KCCData{1}), [0 1 0 0 0 0 NaN]);
%! for m = [-1.5 -2]                                % radius 0 is built only while 0 <= m + 1
%!   S = nwRingCohesion(T, [], 'direct', m);
%!   assert(all(cellfun(@(K) isstruct(K) && isequal(size(K), [0 1]), S.KCCData)));
%!   assert(size(S.KCCDataAverage), [0 1]);
%!   assert(summary(S), zeros(9, 0));
%! end
%! full = nwRingCohesion(T);
%! assert(same(nwRingCohesion(T, [], 'direct', 1.5), nwRingCohesion(T, [], 'direct', 1)));
%! assert(numel(nwRingCohesion(T, 1, 'direct', 1).KCCData{1}), 3);
%! for none = {NaN, Inf, -Inf, 1e300}
%!   assert(same(nwRingCohesion(T, [], 'direct', none{1}), full));
%! end

%!test  # MaxRadius of other classes, sparse or a matrix: the first element by value
%! S = nwRingCohesion(T, [], 'both', 0);
%! for m = {int8(0), single(0.4), uint64(0), false, sparse(0), [0 5 7], sparse([0 3]), complex(0, 2)}
%!   assert(same(nwRingCohesion(T, [], 'both', m{1}), S));
%! end
%! assert(nwRingCohesion(T, [], 'both', int32(-2)).Summary.R, zeros(1, 0));
%! assert(same(nwRingCohesion(T, [], 'both', true), nwRingCohesion(T, [], 'both', 1)));

%!test  # NodeIDs: rounded half up to the low 32 bits, order and repeats kept; IDs outside 1..N count nowhere
%! S = nwRingCohesion(G, [3 1 0 4 -1 2.5 NaN -Inf 0.49 -0.5 2^32+1 1]);
%! assert(size(S.KCCData), [12 1]);
%! empty = cellfun(@isempty, S.KCCData)';
%! assert(empty, logical([0 0 1 1 1 0 1 1 1 1 0 0]));
%! assert([S.KCCData{6}.NodeID], [3 3]);
%! assert([S.KCCData{11}.NodeID], [1 1 1]);
%! assert(S.Summary.NumberOfNodes, [5 5 3]);         % 3, 1, 3, 1, 1
%! every = nwRingCohesion(G);
%! assert(S.KCCData{2}, every.KCCData{1});
%! for ids = {int32([2; 1]), single([2 1]), uint8([2 1]), sparse([2 1]), [1.5 0.5000001], int64([2 1])}
%!   assert(same(nwRingCohesion(G, ids{1}), nwRingCohesion(G, [2 1])));
%! end
%! S = nwRingCohesion(G, [2 2; 3 2]);              % any shape, in storage order
%! assert(cellfun(@(K) K(1).NodeID, S.KCCData)', [2 3 2 2]);
%! S = nwRingCohesion(G, [0 4 2^32]);                 % no valid root at all
%! assert(size(S.KCCDataAverage), [0 1]);
%! assert(summary(S), zeros(9, 0));

%!test  # graphs without nodes
%! S = nwRingCohesion(nwtest_graph([]));
%! assert(size(S.KCCData), [0 1]);
%! assert(iscell(S.KCCData));
%! assert(size(S.KCCDataAverage), [0 1]);
%! assert(summary(S), zeros(9, 0));
%! S = nwRingCohesion(nwtest_graph([]), [1 2]);
%! assert(S.KCCData, {[]; []});

%!test  # a path of 300,000 nodes: one loop over 300,001 radii, no deep recursion
%! n = 300000;
%! S = nwRingCohesion(nwtest_graph([(1:n - 1)' (2:n)']), 1);
%! K = S.KCCData{1};
%! assert(numel(K), n + 1);
%! assert(records(K([1 2 n n + 1])), [0 1 n-1 0 0 1 NaN; 1 1 n-2 0 0 1 NaN; n-1 1 0 0 0 0 NaN; n 0 0 0 0 0 NaN]);

%!test  # sums kept in 64 bits: radius 0's NodesOut adds up to 65,536 * 65,537 > 2^32
%! %   star 1 -> 2 .. 65537, root 1 listed 65,537 times, rings cut after ring 1
%! n = 65536;
%! S = nwRingCohesion(nwtest_graph([ones(n, 1) (2:n + 1)']), ones(1, n + 1), 'direct', 0);
%! assert(S.Summary.NumberOfNodes, [n + 1, n + 1]);
%! assert(S.Summary.NodesOut, [n 0]);
%! assert(S.Summary.NodesAt, [1 n]);
%! assert(S.Summary.LinksOut, [n 0]);

%!test  # a failed or earlier call leaves nothing that changes a later result
%! S = nwRingCohesion(T, [4 1], 'inverse', 1);
%! nwRingCohesion(nwtest_graph([1 2; 2 3; 3 4; 4 5; 5 1]), [], 'both');
%! nwtest_error(@() nwRingCohesion(T, {1}));
%! nwtest_error(@() nwRingCohesion(T, 1, 'direct', {1}));
%! nwtest_error(@() nwRingCohesion(5, 1));
%! assert(same(nwRingCohesion(T, [4 1], 'inverse', 1), S));

%!test  # bad inputs, in the order of the tests
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! nwtest_bad_inputs('nwRingCohesion', {
%!   {}, 'One, two, three or four input arguments required.'
%!   {G, [], 'direct', 1, 1}, 'One, two, three or four input arguments required.'
%!   {G, [], 'direct', 1, 1}, {'One, two, three or four input arguments required.', 2}
%!   {G}, {'Up to one output arguments required.', 2}
%!   {G, 1, 'sideways'}, [direction 'Got: sideways']
%!   {G, 1, 'directdirectdir'}, [direction 'Got: directdirectdir']
%!   {G, 1, 'directdirectdire'}, [direction 'Got: directdirectdir']
%!   {G, 1, 2}, direction
%!   {G, 1, {'direct'}}, direction
%!   {5, 1, 'nope'}, [direction 'Got: nope']
%!   {5}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {5, {1}, 'direct', {1}}, kind
%!   {nwtest_graph([1 0])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 1 holds 0.'
%!   {nwtest_graph([1 2; 2 NaN])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%!   {G, 1, 'direct', {1}}, 'MaxRadius must be a number; got a cell array.'
%!   {G, 1, 'direct', struct('m', 1)}, 'MaxRadius must be a number; got a struct array.'
%!   {G, {1}, 'direct', {1}}, 'MaxRadius must be a number; got a cell array.'
%!   {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, '1'}, 'NodeIDs must be numeric; got a char array.'
%!   {G, struct('id', 1)}, 'NodeIDs must be numeric; got a struct array.'
%! });

%!test  # cross-check with networkx: ring sizes, links within each ring and their density
%! for name = {'karate', 'lesmis', 'random_multi'}
%!   [N, n] = nwtest_network(name{1});
%!   for direction = {'direct', 'inverse', 'both'}
%!     S = nwRingCohesion(N, [], direction{1});
%!     expected = nwtest_oracle('rings', name{1}, direction{1});   % [root r size links density]
%!     assert(numel(S.KCCData), n);
%!     K = vertcat(S.KCCData{:});
%!     M = [[K.NodeID]' [K.R]' [K.NodesAt]' [K.LinksAt]' [K.CCAt]' [K.LinksOut]'];
%!     last = [M(2:end, 1) != M(1:end - 1, 1); true];        % one record beyond the farthest ring
%!     assert(M(last, 3:6), repmat([0 0 NaN 0], n, 1));
%!     M = M(~last, :);
%!     assert(M(:, 1:4), expected(:, 1:4));
%!     assert(M(:, 5), expected(:, 5), 1e-12);
%!     % LinksOut of radius R is the size of ring R + 1
%!     next = [expected(2:end, 3) .* (expected(2:end, 1) == expected(1:end - 1, 1)); 0];
%!     assert(M(:, 6), next);
%!   end
%! end

%!test  # the records are built by the host's own functions, whatever the user's path shadows
%! G = nwtest_graph([1 2; 2 3; 3 1; 3 4]);
%! expected = nwRingCohesion(G);
%! dir = tempname();
%! mkdir(dir);
%! names = {'num2cell', 'subsasgn', 'cell2struct', 'mat2cell'};
%! for k = 1:numel(names)
%!   fid = fopen(fullfile(dir, [names{k} '.m']), 'w');
%!   fprintf(fid, 'function varargout = %s(varargin)\n  error(''shadowed'');\nend\n', names{k});
%!   fclose(fid);
%! end
%! state = warning('off', 'all');
%! addpath(dir);
%! unwind_protect
%!   got = nwRingCohesion(G);
%! unwind_protect_cleanup
%!   rmpath(dir);
%!   warning(state);
%!   confirm_recursive_rmdir(false, 'local');
%!   rmdir(dir, 's');
%! end_unwind_protect
%! assert(got, expected);

%!test  # Ctrl-C stops the expansions from every root; the next call is right
%! after = nwtest_interrupt({'rand(''seed'', 1);', 'G = nwtest_graph(floor(rand(10^6, 2) * 10^5) + 1);'}, ...
%!   'nwRingCohesion(G)', ...
%!   {'S = nwRingCohesion(nwtest_graph([1 2; 2 3; 1 3]));', ...
%!    'disp(mat2str([S.Summary.NumberOfNodes; S.Summary.NodesIn; S.Summary.NodesAt]));'});
%! assert(strtrim(after), '[3 3 2;0 1 2.5;1 1 0]');

%!test  # rings that cannot fit end with the memory error, before the host builds them
%! %   all roots of a path of 3000 nodes under 'both': 6.75 million records, about 4 GB in the host
%! lines = {'G = nwtest_graph([(1:2999)'' (2:3000)'']);'
%!          'try, nwRingCohesion(G, [], ''both''); disp(''no error''); catch err, disp(err.message); end'
%!          'S = nwRingCohesion(nwtest_graph([1 2; 2 3; 1 3]), [3 1], ''both'');'
%!          'disp(mat2str([S.Summary.NumberOfNodes; S.Summary.NodesAt; S.Summary.CCAt]));'};
%! expected = sprintf('nwRingCohesion: Not enough memory to complete the command.\n[2 2 2;1 2 0;NaN 1 NaN]');
%! for output = nwtest_memory_caps(lines, 3 * 2^30)
%!   assert(strtrim(output{1}), expected);
%! end
