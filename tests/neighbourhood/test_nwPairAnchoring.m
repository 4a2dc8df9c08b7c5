% nwPairAnchoring: common-neighbour counts of node pairs.

%!shared G
%! G = nwtest_graph([1 3; 2 3; 1 4; 2 4]);    % 1 -> {3, 4}, 2 -> {3, 4}

%!test  # the three directions; [u u] counts u's list; the copy of the pairs
%! pairs = [1 2; 1 1; 3 4];
%! [count, copy] = nwPairAnchoring(G, pairs);
%! assert(count, [2; 2; 0]);
%! assert(copy, pairs);
%! assert(nwPairAnchoring(G, pairs, 'inverse'), [0; 0; 2]);
%! assert(nwPairAnchoring(G, pairs, 'Both'), [2; 2; 2]);
%! assert(nwPairAnchoring(G, pairs, []), [2; 2; 0]);    % empty: 'direct'
%! nwPairAnchoring(G, [1 2]);
%! assert(ans, 2);
%! % self-loops and repeated rows: 1 -> {1, 2} twice, 2 -> {1}
%! assert(nwPairAnchoring(nwtest_graph([1 1; 1 2; 1 2; 2 1]), [1 2; 1 1]), [1; 2]);

%!test  # IDs: plus 0.5, truncated; 0 and above N count 0; 2.5 in "Data" is node 2
%! assert(nwPairAnchoring(G, [1.5 2.4; 0.5 1.4999]), [2; 2]);
%! assert(nwPairAnchoring(G, [1 0; 0 1; 0.3 1; -0.4 1; -1.2 1; 1 5; 1 2^32 + 1; 1 -1.6]), [0; 0; 0; 0; 0; 0; 2; 0]);
%! assert(nwPairAnchoring(nwtest_graph([1 2.5; 2 2]), [1 2]), 1);

%!test  # the five classes give the same counts; the copy keeps class and shape
%! pairs = [1 2; 3 4; 1 1];
%! for cls = {'int8', 'int16', 'int32', 'int64', 'double'}
%!   [count, copy] = nwPairAnchoring(G, cast(pairs, cls{1}));
%!   assert(count, [2; 0; 2]);
%!   assert(copy, cast(pairs, cls{1}));
%! end
%! assert(nwPairAnchoring(G, int8([-1 1; 1 2])), [0; 2]);
%! assert(nwPairAnchoring(G, sparse([1 2; 0 1; 3 4])), [2; 0; 0]);    % read by value

%!test  # empty pairs give a 0-by-1 count
%! for empty = {[], zeros(0, 2), zeros(0, 3), int32(zeros(0, 2)), int8([])}
%!   [count, copy] = nwPairAnchoring(G, empty{1});
%!   assert(size(count), [0 1]);
%!   assert(copy, empty{1});
%! end
%! assert(size(nwPairAnchoring(nwtest_graph([]), [1 2])), [1 1]);
%! assert(nwPairAnchoring(nwtest_graph([]), [1 2]), 0);

%!test  # many pairs over a larger graph, and the same pairs after it on a small one
%! n = 3000;
%! B = nwtest_graph([1:n-1; 2:n]');
%! assert(nwPairAnchoring(B, [(1:n)' (1:n)']), [ones(n - 1, 1); 0]);
%! assert(nwPairAnchoring(G, [1 2; 3 4]), [2; 0]);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! two = 'The parameter NodePairs must be a 2-column list of pairs';
%! nwtest_bad_inputs('nwPairAnchoring', {
%!   {G}, 'Two or three input arguments required.'
%!   {G, [1 2], 'direct', 1}, 'Two or three input arguments required.'
%!   {G, [1 2]}, {'At most two output arguments required.', 3}
%!   {5, [1 2 3], 'nope'}, two
%!   {G, 1}, two
%!   {G, [1 2 3; 4 5 6]}, two
%!   {G, zeros(3, 0)}, two
%!   {G, zeros(3, 2, 0)}, two                  % two columns in its size, no element
%!   {G, zeros(2, 2, 2)}, two
%!   {G, {1 2 3}}, two
%!   {5, [1 2], 'nope'}, [dir_word 'Got: nope']
%!   {G, [1 2], 7}, dir_word
%!   {G, [1 2], 'directdirectdir'}, [dir_word 'Got: directdirectdir']
%!   {G, [1 2], 'directdirectdire'}, [dir_word 'Got: directdirectdir']
%!   {5, uint32([1 2])}, kind
%!   {nwtest_graph([1 2; 2 NaN]), [1 2]}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%!   {G, uint32([1 2])}, 'Unsupported data type for NodePairs'
%!   {G, single([1 2])}, 'Unsupported data type for NodePairs'
%!   {G, [true true]}, 'Unsupported data type for NodePairs'
%!   {G, 'ab'}, 'Unsupported data type for NodePairs'
%!   {G, {1, 2}}, 'Unsupported data type for NodePairs'
%!   {G, sparse(2^40, 2)}, 'Not enough memory to complete the command.'   % rows it does not hold
%! });
%! assert(nwPairAnchoring(G, [1 2]), 2);

%!function check_against_networkx(name, direction)
%! [G, n] = nwtest_network(name);
%! [s, t] = ndgrid(1:n, 1:n);
%! count = nwPairAnchoring(G, [s(:) t(:)], direction);
%! expected = nwtest_oracle('vicinity', 'common', name, direction);
%! assert(isequal(reshape(count, n, n), expected), 'common neighbours in %s (%s)', name, direction);
%!endfunction

%!test  # cross-check: the counts are the entries of A*A' (A'*A for 'inverse', B*B for 'both')
%! check_against_networkx('karate', 'both');
%! check_against_networkx('lesmis', 'both');
%! for direction = {'direct', 'inverse', 'both'}
%!   check_against_networkx('random_multi', direction{1});
%! end

%!test  # Ctrl-C stops the counts over many pairs; the next calls are right
%! %   2e7 pairs of nodes of the complete digraph on 3000 nodes, 2998 common neighbours each
%! after = nwtest_interrupt({'n = 3000; [s, t] = find(ones(n) - eye(n)); K = nwtest_graph([s t]); clear s t;'
%!                           'pairs = repmat(int16([1 2]), 2e7, 1);'}, ...
%!   'c = nwPairAnchoring(K, pairs)', {
%!   'disp(mat2str(nwPairAnchoring(nwtest_graph([1 3; 2 3; 1 4; 2 4]), [1 2; 1 1; 3 4])))'
%!   'disp(mat2str(nwPairAnchoring(K, [1 2; 3 3])))'
%! });
%! assert(strtrim(after), sprintf('[2;2;0]\n[2998;2999]'));

%!test  # a count per pair that fits once but not again for the host's copy: the memory error
%! for output = nwtest_memory_caps({
%!   'G = nwtest_graph([1 3; 2 3; 1 4; 2 4]);'
%!   'try, c = nwPairAnchoring(G, ones(1.5e8, 2, ''int8'')); disp(''no error''); catch err, disp(err.message); end'   % 1.2 GB of counts
%!   'clear c;'
%!   'disp(mat2str(nwPairAnchoring(G, [1 2; 1 1; 3 4])))'
%! }, 4 * 2^30)
%!   output = output{1};
%!   assert(strtrim(output), sprintf('nwPairAnchoring: Not enough memory to complete the command.\n[2;2;0]'));
%! end
