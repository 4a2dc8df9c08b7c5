% nwSharedSuccessors: common out-neighbour counts between the nodes of two lists.

%!shared G, kind
%! G = nwtest_graph([1 3; 1 4; 2 4; 2 5]);   % 1 -> 3, 1 -> 4, 2 -> 4, 2 -> 5
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';

%!test  # the worked example: uint32 counts, one or three outputs
%! [C, c1, c2] = nwSharedSuccessors(G, [1 2], [1 2]);
%! assert(C, uint32([2 1; 1 2]));
%! assert(c1, uint32([2; 2]));
%! assert(c2, uint32([2 2]));
%! assert(nwSharedSuccessors(G, [1 2], [1 2]), C);
%! [C, c1, c2] = nwSharedSuccessors(G, [2 1 2], 1);
%! assert({C, c1, c2}, {uint32([1; 2; 1]), uint32([2; 2; 2]), uint32(2)});

%!test  # distinct targets, self-loops, storage order, IDs without out-links
%! %   two rows 1 -> 3, a self-loop 2 -> 2, 2 -> 3; node 3 has no out-links
%! H = nwtest_graph([1 3; 1 3; 2 2; 2 3]);
%! [C, c1, c2] = nwSharedSuccessors(H, [1 3; 2 9], [2 1 3]);   % read as 1, 2, 3, 9
%! assert(C, uint32([1 1 0; 2 1 0; 0 0 0; 0 0 0]));
%! assert(c1, uint32([1; 2; 0; 0]));
%! assert(c2, uint32([2 1 0]));
%! % halves up, in "Data" and in the lists: 1.5 is node 2
%! assert(nwSharedSuccessors(nwtest_graph([1.5 2.5; 1 2.5]), [1 2 1.5], 2.5), uint32([0; 0; 0]));
%! assert(nwSharedSuccessors(nwtest_graph([1.5 2.5; 1 2.5]), [1 2.5 1.5], 1), uint32([1; 0; 1]));

%!test  # empty lists give empty shapes
%! [C, c1, c2] = nwSharedSuccessors(G, [], [1 2 3]);
%! assert(size(C), [0 3]);
%! assert(size(c1), [0 1]);
%! assert({class(C), class(c1), c2}, {'uint32', 'uint32', uint32([2 2 0])});
%! [C, c1, c2] = nwSharedSuccessors(G, [1; 2], zeros(1, 0));
%! assert({size(C), c1, size(c2)}, {[2 0], uint32([2; 2]), [1 0]});
%! [C, c1, c2] = nwSharedSuccessors(nwtest_graph([]), [1 2], 1);
%! assert({C, c1, c2}, {uint32([0; 0]), uint32([0; 0]), uint32(0)});

%!test  # IDs far beyond the graph (-1 is 2^32 - 1, 1e9, 2^32 - 1) count 0 without a slot each
%! [C, c1, c2] = nwSharedSuccessors(G, [-1 1e9 0 -0.5 -0.6 2^32-1 2^32 2^32+1 NaN], [1 -1 2]);
%! assert(C, uint32([0 0 0; 0 0 0; 0 0 0; 0 0 0; 0 0 0; 0 0 0; 0 0 0; 2 0 1; 0 0 0]));
%! assert(c1', uint32([0 0 0 0 0 0 0 2 0]));
%! assert(c2, uint32([2 0 2]));
%! assert(nwSharedSuccessors(nwtest_graph([4294967294 1; 1 1]), [1 4294967294], -1), uint32([0; 0]));
%! assert(nwSharedSuccessors(nwtest_graph([4294967294 1; 1 1]), [1 4294967294], 1), uint32([1; 1]));

%!test  # the lists are read by value from any numeric class and sparse
%! expected = nwSharedSuccessors(G, [1 2 0 2], [2 1]);
%! for ids = {int32([1 2 0 2]), uint8([1 2 0 2]), single([1 2 0 2]), sparse([1 2 0 2]), int64([1 2 0 2])}
%!   assert(nwSharedSuccessors(G, ids{1}, [2 1]), expected);
%!   assert(nwSharedSuccessors(G, [2 1], ids{1}), expected');
%! end

%!test  # a failed call leaves nothing that changes the next result
%! H = nwtest_graph([1 2; 1 3; 2 3; 3 1; 4 3]);
%! [C, c1, c2] = nwSharedSuccessors(H, [4 1 2], [1 4]);
%! nwtest_error(@() nwSharedSuccessors(nwtest_graph([1 2; 1 3; 9 NaN]), 1, 1));
%! nwtest_error(@() nwSharedSuccessors(H, 1, {1}));
%! C2 = nwSharedSuccessors(nwtest_graph([1 5; 2 5; 1 6; 2 6]), [1 2], [2 1]);
%! [C1, d1, d2] = nwSharedSuccessors(H, [4 1 2], [1 4]);
%! assert({C1, d1, d2}, {C, c1, c2});

%!test  # bad inputs, in the order of the tests
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwSharedSuccessors', {
%!   {}, 'Exactly three input arguments required.'
%!   {G, 1}, 'Exactly three input arguments required.'
%!   {G, 1, 1, 1}, {'Exactly three input arguments required.', 3}
%!   {G, 1, 1}, {'One or three output arguments allowed.', 0}
%!   {G, 1, 1}, {'One or three output arguments allowed.', 2}
%!   {G, 1, 1}, {'One or three output arguments allowed.', 4}
%!   {5, 1, 1}, kind
%!   {struct('Data', [1 2 1]), 1, 1}, kind
%!   {5, {1}, 1}, kind
%!   {nwtest_graph([1 2; NaN 1]), 1, 1}, [bad_id 'row 2 holds NaN.']
%!   {nwtest_graph([1 0.49]), 1, 1}, [bad_id 'row 1 holds 0.49.']
%!   {nwtest_graph([1 4294967294.5]), 1, 1}, [bad_id 'row 1 holds 4294967294.5.']
%!   {struct('Type', 'Graph', 'Data', [1; 2]), 1, 1}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {G, {1}, 1}, 'IDs1 must be numeric; got a cell array.'
%!   {G, 1, 'a'}, 'IDs2 must be numeric; got a char array.'
%!   {G, true, {1}}, 'IDs1 must be numeric; got a logical array.'
%!   {G, 1:1e6, 1:1e6}, 'Not enough memory to complete the command.'   % 10^12 counts
%! });

%!test  # cross-check: the entries of A * A' of the 0/1 adjacency matrix, computed with networkx
%! for name = {'karate', 'lesmis', 'random_directed', 'random_loops'}
%!   net = nwtest_oracle('degrees', name{1});
%!   N = nwNewNetwork(double(net.edges), name{1});
%!   all = 1:net.n;
%!   [C, c1, c2] = nwSharedSuccessors(N, all, all);
%!   assert(C, uint32(net.common));
%!   assert(c1, uint32(diag(net.common)));
%!   assert(c2, uint32(diag(net.common))');
%!   % lists in random order with repeats, and IDs beyond the graph
%!   rand('seed', 5);
%!   a = [floor(rand(1, 60) * (net.n + 3)) + 1 1 1];
%!   b = floor(rand(1, 45) * (net.n + 3)) + 1;
%!   padded = zeros(net.n + 3);
%!   padded(1:net.n, 1:net.n) = net.common;
%!   assert(nwSharedSuccessors(N, a, b), uint32(padded(a, b)));
%! end

%!test  # lists and neighbour sets of more than 65536 IDs, in any order with repeats
%! %   node 1 links to 150000 IDs up to 650000, each twice; nodes 1..100000 link to ID + 100000;
%! %   node 2 also to every other one of those
%! rand('seed', 7);
%! wide = 2e5 + 3 * (1:150000);
%! wide = wide(randperm(numel(wide)));
%! s = [ones(1, 3e5), 1:1e5, 2 * ones(1, 5e4)];
%! t = [wide, wide(end:-1:1), (1:1e5) + 1e5, 1e5 + (1:2:1e5)];
%! G = nwtest_graph([s; t]');
%! A = sparse(s, t, 1) > 0;
%! a = [randperm(1e5), randperm(5e4), 1e5 + 7];          % 150001 entries, 100001 distinct
%! b = [1 2 3 7 1e5 2 1 4e5];
%! [C, c1, c2] = nwSharedSuccessors(G, a, b);
%! A(max([a b]), 1) = 0;                                   % rows for the IDs without out-links
%! assert(C, uint32(full(double(A(a, :)) * double(A(b, :))')));
%! assert(c1, uint32(full(sum(A(a, :), 2))));
%! assert(c2, uint32(full(sum(A(b, :), 2)))');
%! assert(c2(1:2), uint32([150001 50001]));

%!test  # Ctrl-C stops the counts over long lists; the next calls are right
%! %   3000 x 3000 pairs of the complete digraph on 3000 nodes, 2998 common successors each
%! after = nwtest_interrupt('n = 3000; [s, t] = find(ones(n) - eye(n)); K = nwtest_graph([s t]); clear s t;', ...
%!   'C = nwSharedSuccessors(K, 1:3000, 1:3000)', {
%!   'disp(mat2str(double(nwSharedSuccessors(nwtest_graph([1 3; 1 4; 2 4; 2 5]), [1 2], [1 2]))))'
%!   'disp(mat2str(double(nwSharedSuccessors(K, [1 2], 2))))'
%! });
%! assert(strtrim(after), sprintf('[2 1;1 2]\n[2998;2999]'));

%!test  # a Common that fits once but not again for the host's copy: the memory error, in a child
%! for output = nwtest_memory_caps({
%!   'G = nwtest_graph([1 3; 1 4; 2 4; 2 5]);'
%!   'try, C = nwSharedSuccessors(G, 1:20000, 1:15000); disp(''no error''); catch err, disp(err.message); end'   % 1.2 GB
%!   'clear C;'
%!   'disp(mat2str(double(nwSharedSuccessors(G, [1 2], [1 2]))))'
%! }, 4 * 2^30)
%!   output = output{1};
%!   assert(strtrim(output), sprintf('nwSharedSuccessors: Not enough memory to complete the command.\n[2 1;1 2]'));
%! end
