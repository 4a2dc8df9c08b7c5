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
