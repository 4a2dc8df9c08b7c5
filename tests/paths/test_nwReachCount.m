% nwReachCount: nodes reachable from each listed node.

%!shared G, fields
%! G = nwtest_graph([1 2; 2 3]);                % 1 -> 2 -> 3
%! fields = {'NodeIDs'; 'Connectivity'; 'HistogramX'; 'HistogramY'};

%!function check(R, ids, reach, hx, hy)
%! assert(R.NodeIDs, ids(:));
%! assert(R.Connectivity, reach(:));
%! assert(R.HistogramX, hx(:));
%! assert(R.HistogramY, hy(:));
%!endfunction

%!test  # field order and classes; the chain along, against and across the links
%! R = nwReachCount(G, []);
%! assert(fieldnames(R), fields);
%! assert(all(structfun(@(f) isa(f, 'double'), R)));
%! check(R, [1 2 3], [2 1 0], [0 1 2], [1 1 1]);
%! check(nwReachCount(G, [], 'Inverse'), [1 2 3], [0 1 2], [0 1 2], [1 1 1]);
%! check(nwReachCount(G, [], 'both'), [1 2 3], [2 2 2], 2, 3);
%! check(nwReachCount(nwtest_graph([1 2; 2 3; 3 1]), []), [1 2 3], [2 2 2], 2, 3);

%!test  # IDs 0 and above N count 0 and keep their value; repeats count twice
%! % rounded half up, low 32 bits: -1 and -0.6 read 4294967295, 2^32 reads 0, 2^32 + 1 node 1
%! check(nwReachCount(G, [1 7]), [1 7], [2 0], [0 2], [1 1]);
%! check(nwReachCount(G, [3 4 0 0.49 -0.5 NaN Inf]), [3 4 0 0 0 0 0], zeros(1, 7), 0, 7);
%! check(nwReachCount(G, [-1 -0.6 2^32 2^32 + 1]), [4294967295 4294967295 0 1], [0 0 0 2], [0 2], [3 1]);
%! check(nwReachCount(G, [2 2]), [2 2], [1 1], 1, 2);
%! check(nwReachCount(nwtest_graph([]), [1 0]), [1 0], [0 0], 0, 2);

%!test  # IDs are rounded half up, of any numeric class or sparse
%! R = nwReachCount(G, [1 2 3]);
%! for ids = {[0.5 2.49 2.5], int8([1 2 3]), uint64([1 2 3]), single([1 2 3]), sparse([1 2 3]), ...
%!            sparse([1; 2; 3]), int64(2^32) + int64([1 2 3])}
%!   assert(nwReachCount(G, ids{1}), R);
%! end
%! assert(nwReachCount(G, sparse([0 2])).NodeIDs, [0; 2]);
%! assert(nwReachCount(G, int32(-1)).NodeIDs, 4294967295);

%!test  # empty NodeIDs of any class is every node; two inputs are 'direct'
%! R = nwReachCount(G, 1:3, 'direct');
%! for empty = {[], '', {}, zeros(0, 3), int8([]), false(0, 1), struct([])}
%!   assert(nwReachCount(G, empty{1}), R);
%! end
%! nwReachCount(G, []);
%! assert(ans, R);

%!test  # 'both' counts a whole component from one member; the others stay apart
%! % 1 - 2 - 3, 4 - 5, 6 alone, 7 - 7
%! H = nwtest_graph([2 1; 2 3; 5 4; 6 6; 7 7]);
%! check(nwReachCount(H, [3 5 1 6 4 2 7 3], 'both'), [3 5 1 6 4 2 7 3], [2 1 2 0 1 2 0 2], [0 1 2], [2 2 4]);
%! check(nwReachCount(H, [3 1 2], 'direct'), [3 1 2], [0 0 2], [0 2], [2 1]);

%!test  # the members of a cycle reach the same nodes; the nodes before and after it do not
%! % 5 -> 1 -> 2 -> 3 -> 1, 3 -> 4
%! H = nwtest_graph([5 1; 1 2; 2 3; 3 1; 3 4]);
%! check(nwReachCount(H, [2 5 4 1 3 2]), [2 5 4 1 3 2], [3 4 0 3 3 3], [0 3 4], [1 4 1]);
%! check(nwReachCount(H, [2 5 4 1 3], 'inverse'), [2 5 4 1 3], [3 0 4 3 3], [0 3 4], [1 3 1]);

%!test  # a ring and a chain of 300,000 nodes: the component search keeps its own stack
%! n = 300000;
%! check(nwReachCount(nwtest_graph([1:n; [2:n 1]]'), [1 5 n]), [1 5 n], [n-1 n-1 n-1], n - 1, 3);
%! check(nwReachCount(nwtest_graph([1:n-1; 2:n]'), [1 n 2]), [1 n 2], [n-1 0 n-2], [0 n-2 n-1], [1 1 1]);

%!test  # a failed call leaves nothing for the next one
%! nwtest_error(@() nwReachCount(nwtest_graph([1:29; 2:30]'), {1}));
%! check(nwReachCount(G, []), [1 2 3], [2 1 0], [0 1 2], [1 1 1]);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! nwtest_bad_inputs('nwReachCount', {
%!   {}, 'Two or three input arguments required.'
%!   {G}, 'Two or three input arguments required.'
%!   {G, 1, 'direct', 1}, 'Two or three input arguments required.'
%!   {G, 1}, {'Up to 1 output argument allowed.', 2}
%!   {G, {1}, 'sideways'}, [dir_word 'Got: sideways']
%!   {G, 1, []}, dir_word
%!   {G, 1, ''}, [dir_word 'Got: ']
%!   {G, 1, 'bothbothbothbot'}, [dir_word 'Got: bothbothbothbot']
%!   {G, 1, 'bothbothbothboth'}, [dir_word 'Got: bothbothbothbot']
%!   {5, {1}}, kind
%!   {struct('Data', [1 2 1]), 1}, kind
%!   {nwtest_graph([1 2; 1 -1]), 1}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds -1.'
%!   {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, struct('a', 1)}, 'NodeIDs must be numeric; got a struct array.'
%!   {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, 'a'}, 'NodeIDs must be numeric; got a char array.'
%! });

%!function check_against_networkx(name)
%! G = nwtest_network(name);
%! expected = nwtest_oracle('reach', 'levels', name);
%! for direction = {'direct', 'inverse', 'both'}
%!   R = nwReachCount(G, [], direction{1});
%!   flat = expected.(direction{1})(:)';
%!   reach = zeros(numel(R.NodeIDs), 1);
%!   at = 1;
%!   for s = 1:numel(reach)            % each source's entry: d, d level sizes, the reach count
%!     reach(s) = flat(at + flat(at) + 1);
%!     at = at + flat(at) + 2;
%!   end
%!   assert(isequal(R.Connectivity, reach), 'reach counts of %s (%s) differ from networkx''s', name, direction{1});
%!   [x, ~, k] = unique(reach);
%!   assert(R.HistogramX, x);
%!   assert(R.HistogramY, accumarray(k, 1));
%! end
%!endfunction

%!test  # cross-check: networkx's descendants, ancestors and component sizes, in all three directions
%! check_against_networkx('karate');
%! check_against_networkx('lesmis');
%! check_against_networkx('random_multi');

%!test  # Ctrl-C stops the searches from every node of a long chain, and the next call is right
%! % 1 -> 2 -> ... -> 2e5: the searches take 2e10 steps in all
%! after = nwtest_interrupt({'n = 2e5; G = nwNewNetwork([(1:n-1)'' (2:n)''], ''chain'');'}, ...
%!                          'nwReachCount(G, [])', ...
%!                          'R = nwReachCount(G, [1 n - 1 n]); printf(''%s\n'', mat2str(R.Connectivity''));');
%! assert(strtrim(after), '[199999 1 0]');
