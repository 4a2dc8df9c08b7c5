% nwGeodesicTrees: breadth-first shortest-path trees from chosen nodes.

%!shared G, D
%! G = nwtest_graph([1 2; 2 3]);                % 1 -> 2 -> 3
%! D = nwtest_graph([1 2; 1 3; 2 4; 3 4]);      % the diamond 1 -> 2 -> 4, 1 -> 3 -> 4

%!function check_tree(T, node, dests, paths, histogram, mean)
%! assert(T.NodeID, uint32(node));
%! assert(T.DestNodeIDs, uint32(dests(:)));
%! assert(size(T.Paths), [numel(dests) 1]);
%! for k = 1:numel(dests)
%!   assert(T.Paths{k}, uint32(reshape(paths{k}, 1, [])));
%! end
%! assert(T.PathHistogram, uint32(histogram(:)));
%! assert(T.MeanPathLength, mean, 1e-12);
%!endfunction

%!test  # field order and classes; the source's own path is a 1-by-0 uint32 row
%! [T, S] = nwGeodesicTrees(D);
%! assert(fieldnames(T), {'NodeID'; 'DestNodeIDs'; 'Paths'; 'PathHistogram'; 'MeanPathLength'});
%! assert(size(T), [4 1]);
%! assert(S, uint32([1; 2; 3; 4]));
%! assert(class(T(1).NodeID), 'uint32');
%! assert(class(T(1).DestNodeIDs), 'uint32');
%! assert(iscell(T(1).Paths));
%! assert(all(cellfun(@(p) isa(p, 'uint32') && rows(p) == 1, T(1).Paths)));
%! assert(size(T(1).Paths{1}), [1 0]);
%! assert(class(T(1).PathHistogram), 'uint32');
%! assert(class(T(1).MeanPathLength), 'double');

%!test  # every node of 1 -> 2 -> 3 (each search starts from clear flags), and node 3 against the links
%! T = nwGeodesicTrees(G);
%! check_tree(T(1), 1, [1 2 3], {[], 2, [2 3]}, [1 1 1], 1.5);
%! check_tree(T(2), 2, [2 3], {[], 3}, [1 1], 1);
%! check_tree(T(3), 3, 3, {[]}, 1, NaN);
%! check_tree(nwGeodesicTrees(G, 3, 'inverse'), 3, [1 2 3], {[2 1], 2, []}, [1 1 1], 1.5);
%! B = nwGeodesicTrees(G, 2, 'Both');
%! check_tree(B, 2, [1 2 3], {1, [], 3}, [1 2], 1);

%!test  # the path to a node runs through the earliest-queued node before it
%! check_tree(nwGeodesicTrees(D, 1), 1, 1:4, {[], 2, 3, [2 4]}, [1 2 1], 4 / 3);
%! % 1 -> 4 -> 5 is listed before 1 -> 3 -> 5, but 3 is queued before 4, so 5 is reached through 3
%! T = nwGeodesicTrees(nwtest_graph([1 4; 1 3; 3 2; 4 5; 3 5]), 1);
%! check_tree(T, 1, 1:5, {[], [3 2], 3, 4, [3 5]}, [1 2 2], 1.5);

%!test  # self-loops and repeated rows add nothing
%! T = nwGeodesicTrees(nwtest_graph([1 2; 3 3]), 3);
%! check_tree(T, 3, 3, {[]}, 1, NaN);
%! assert(nwGeodesicTrees(nwtest_graph([1 2; 1 2; 2 3; 2 2])), nwGeodesicTrees(G));

%!test  # a small tree in a larger graph lists its nodes in ascending order
%! % 5 -> 9, 5 -> 7, 9 -> 6 among 100 nodes: found in the order 5 7 9 6
%! T = nwGeodesicTrees(nwtest_graph([5 9; 5 7; 9 6; 99 100]), 5);
%! check_tree(T, 5, [5 6 7 9], {[], [9 6], 7, 9}, [1 2 1], 4 / 3);

%!test  # sources: in the given order with repeats, rounded half up, of any numeric class
%! [T, S] = nwGeodesicTrees(G, [3 1 3]);
%! assert(S, uint32([3; 1; 3]));
%! assert([T.NodeID], uint32([3 1 3]));
%! assert(T(1), T(3));
%! every = nwGeodesicTrees(G);
%! assert(T(2), every(1));
%! [T, S] = nwGeodesicTrees(G, 2.5);
%! assert(S, uint32(3));
%! for ids = {int32([2; 1]), single([2 1]), uint8([2 1]), sparse([2 1]), [1.5 0.5000001]}
%!   [T, S] = nwGeodesicTrees(G, ids{1});
%!   assert(S, uint32([2; 1]));
%!   assert(T, every([2; 1]));
%! end

%!test  # defaults: all nodes, 'direct'; an empty second input of any class means all nodes
%! T = nwGeodesicTrees(D);
%! assert(nwGeodesicTrees(D, 1:4, 'direct'), T);
%! for empty = {[], '', {}, zeros(0, 3), int8([]), false(0, 1)}
%!   assert(nwGeodesicTrees(D, empty{1}), T);
%! end
%! assert(nwGeodesicTrees(D, [], 'inverse'), nwGeodesicTrees(D, 1:4, 'inverse'));

%!test  # outputs by nlhs: the tree always, the sources only when asked for
%! nwGeodesicTrees(G);
%! assert(size(ans), [3 1]);
%! T = nwGeodesicTrees(G, [2 2]);
%! assert(size(T), [2 1]);
%! [T, S] = nwGeodesicTrees(G, []);
%! assert(S, uint32([1; 2; 3]));

%!test  # a graph without nodes gives no trees
%! [T, S] = nwGeodesicTrees(nwtest_graph([]));
%! assert(size(T), [0 1]);
%! assert(fieldnames(T), {'NodeID'; 'DestNodeIDs'; 'Paths'; 'PathHistogram'; 'MeanPathLength'});
%! assert(S, uint32(zeros(0, 1)));

%!test  # a long path: the distance sum and the histogram over 2000 levels
%! n = 2000;
%! T = nwGeodesicTrees(nwtest_graph([1:n-1; 2:n]'), 1);
%! assert(T.DestNodeIDs, uint32(1:n)');
%! assert(T.Paths{n}, uint32(2:n));
%! assert(T.PathHistogram, uint32(ones(n, 1)));
%! assert(T.MeanPathLength, n / 2);

%!test  # bad inputs, and a failed call leaves nothing behind
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! ids = 'SourceNodeIDs must hold node IDs from 1 to 3; got ';
%! nwtest_bad_inputs('nwGeodesicTrees', {
%!   {}, 'One, Two or three input arguments required.'
%!   {G, 1, 'direct', 1}, {'One, Two or three input arguments required.', 3}
%!   {G}, {'Up to 2 output arguments allowed.', 3}
%!   {G, 'all'}, 'Second parameter must be numeric  or empty'
%!   {G, true}, 'Second parameter must be numeric  or empty'
%!   {G, {1}}, 'Second parameter must be numeric  or empty'
%!   {5, 'all', 'sideways'}, 'Second parameter must be numeric  or empty'
%!   {G, 1, []}, dir_word
%!   {G, 1, ''}, [dir_word 'Got: ']
%!   {G, 1, 'sideways'}, [dir_word 'Got: sideways']
%!   {5, 1, 'nope'}, [dir_word 'Got: nope']
%!   {5}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {nwtest_graph([1 2; NaN 1])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%!   {G, 0}, [ids '0.']
%!   {G, 0.3}, [ids '0.3.']
%!   {G, NaN}, [ids 'NaN.']
%!   {G, -1}, [ids '-1.']
%!   {G, Inf}, [ids 'Inf.']
%!   {G, [1 2 4]}, [ids '4.']
%!   {G, int32(-1)}, [ids '-1.']
%!   {nwtest_graph([]), 1}, 'SourceNodeIDs must be empty for a graph without nodes; got 1.'
%! });
%! T = nwGeodesicTrees(D, 4);
%! check_tree(T, 4, 4, {[]}, 1, NaN);

%!function check_against_networkx(name, direction)
%! G = nwtest_network(name);
%! T = nwGeodesicTrees(G, [], direction);
%! expected = nwtest_oracle('paths', name, direction);
%! assert(numel(T), numel(expected));
%! for s = 1:numel(T)
%!   t = T(s);
%!   parts = [num2cell(double(t.DestNodeIDs')); num2cell(cellfun(@numel, t.Paths')); t.Paths'];
%!   assert(isequal(double([parts{:}]), expected(s).flat(:)'), 'paths of %s from node %d differ from networkx''s', name, s);
%!   if isempty(expected(s).mean)
%!     assert(t.MeanPathLength, NaN);
%!   else
%!     assert(t.MeanPathLength, expected(s).mean, -1e-12);
%!   end
%! end
%!endfunction

%!test  # cross-check: every path and mean on the undirected networks equal networkx's
%! for name = {'karate', 'lesmis', 'florentine'}
%!   check_against_networkx(name{1}, 'both');
%! end

%!test  # cross-check: the seeded random directed graph along its links
%! check_against_networkx('random_directed', 'direct');

%!test  # results that cannot fit give the memory error, under an address-space cap and in a 2 GiB cgroup
%! % every path from every source of a 3001-node chain given both ways (9e6 arrays, 3.6e10 bytes);
%! % a graph whose largest ID is 1e7, whose trees need 1e7 struct elements of six arrays each;
%! % then a small call in the same session
%! memory = 'nwGeodesicTrees: Not enough memory to complete the command.';
%! lines = {
%!   'n = 3001; C = nwNewNetwork([1:n-1, 2:n; 2:n, 1:n-1]'', ''chain'');'
%!   'try, nwGeodesicTrees(C); disp(''no error''); catch err, disp(err.message); end'
%!   'try, nwGeodesicTrees(nwNewNetwork([1 1e7 1], ''wide'')); disp(''no error''); catch err, disp(err.message); end'
%!   'T = nwGeodesicTrees(nwNewNetwork([1 2; 2 3], ''t''), 1); printf(''small %s %s\n'', class(T.Paths{3}), mat2str(T.Paths{3}));'
%! };
%! expected = {memory, memory, 'small uint32 [2 3]'};
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   assert(isequal(strsplit(strtrim(output{1}), "\n"), expected), '%s', output{1});
%! end
