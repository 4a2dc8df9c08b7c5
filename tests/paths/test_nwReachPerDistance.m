% nwReachPerDistance: nodes reached at each distance from listed nodes.

%!shared G, C, fields
%! G = nwtest_graph([1 2; 2 3]);                % 1 -> 2 -> 3
%! C = nwtest_graph([1 2; 2 3; 3 1]);           % the cycle 1 -> 2 -> 3 -> 1
%! fields = {'NodeIDs'; 'Connectivity'; 'PassesCount'; 'HistogramX'; 'HistogramY'};

%!function check(R, ids, reach, passes, hx, hy)
%! assert(R.NodeIDs, ids(:));
%! assert(R.Connectivity, reach(:));
%! assert(R.PassesCount, passes);
%! assert(R.HistogramX, hx(:));
%! assert(R.HistogramY, hy(:));
%!endfunction

%!test  # field order, classes, shapes; every node of the chain along, against and across the links
%! R = nwReachPerDistance(G, []);
%! assert(fieldnames(R), fields);
%! assert(all(structfun(@(f) isa(f, 'double'), R)));
%! check(R, [1 2 3], [2 1 0], [1 1 0; 1 0 0; 0 0 0], [0 1 2], [1 1 1]);
%! check(nwReachPerDistance(G, [], 'inverse'), [1 2 3], [0 1 2], [0 0 0; 1 0 0; 1 1 0], [0 1 2], [1 1 1]);
%! check(nwReachPerDistance(G, [], 'BOTH'), [1 2 3], [2 2 2], [1 1 0; 2 0 0; 1 1 0], 2, 3);
%! check(nwReachPerDistance(G, 2, 'both'), 2, 2, [2 0], 2, 1);

%!test  # only listed nodes enter the histogram; repeats count twice; order kept
%! check(nwReachPerDistance(G, 1), 1, 2, [1 1 0], 2, 1);
%! check(nwReachPerDistance(G, [3 3]), [3 3], [0 0], [0; 0], 0, 2);
%! check(nwReachPerDistance(G, [3; 1; 3]), [3 1 3], [0 2 0], [0 0 0; 1 1 0; 0 0 0], [0 2], [2 1]);
%! check(nwReachPerDistance(C, []), [1 2 3], [2 2 2], [1 1 0; 1 1 0; 1 1 0], 2, 3);

%!test  # self-loops and repeated rows add nothing; a diamond counts its far node once
%! check(nwReachPerDistance(nwtest_graph([1 2; 3 3]), 3), 3, 0, 0, 0, 1);
%! assert(nwReachPerDistance(nwtest_graph([1 2; 2 2; 1 2; 2 3; 1 1]), []), nwReachPerDistance(G, []));
%! D = nwtest_graph([1 2; 1 3; 2 4; 3 4]);      % 1 -> 2 -> 4, 1 -> 3 -> 4
%! check(nwReachPerDistance(D, 1), 1, 3, [2 1 0], 3, 1);

%!test  # IDs are truncated toward zero, of any numeric class or sparse; 2^32 + k is node k
%! R = nwReachPerDistance(G, [1 2 3]);
%! for ids = {[1.9 2.99 3.5], int8([1 2 3]), uint64([1 2 3]), single([1 2 3]), sparse([1 2 3]), ...
%!            sparse([1; 2; 3]), [2^32 + 1, 2^32 + 2, 3], int64(2^32) + int64([1 2 3])}
%!   assert(nwReachPerDistance(G, ids{1}), R);
%! end
%! assert(nwReachPerDistance(G, [1 2; 3 1]).NodeIDs, [1; 3; 2; 1]);

%!test  # empty NodeIDs of any class is every node; two inputs are 'direct'
%! R = nwReachPerDistance(G, 1:3, 'direct');
%! for empty = {[], '', {}, zeros(0, 3), int8([]), false(0, 1), struct([]), sparse(0, 0)}
%!   assert(nwReachPerDistance(G, empty{1}), R);
%! end
%! nwReachPerDistance(G, []);
%! assert(ans, R);

%!test  # a graph without nodes gives empty shapes
%! check(nwReachPerDistance(nwtest_graph([]), []), zeros(0, 1), zeros(0, 1), zeros(0, 0), zeros(0, 1), zeros(0, 1));

%!test  # MaxDeapth starts afresh: a 30-node chain, a failed call, then a 3-node chain
%! R = nwReachPerDistance(nwtest_graph([1:29; 2:30]'), 1);
%! assert(size(R.PassesCount), [1 30]);
%! nwtest_error(@() nwReachPerDistance(nwtest_graph([1:29; 2:30]'), [1 31]));
%! check(nwReachPerDistance(G, []), [1 2 3], [2 1 0], [1 1 0; 1 0 0; 0 0 0], [0 1 2], [1 1 1]);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! ids = 'NodeIDs must hold node IDs from 1 to 3; got ';
%! nwtest_bad_inputs('nwReachPerDistance', {
%!   {}, 'Two or three input arguments required.'
%!   {G}, 'Two or three input arguments required.'
%!   {G, 1, 'direct', 1}, 'Two or three input arguments required.'
%!   {G, 1}, {'Up to 1 output argument allowed.', 2}
%!   {G, 0, 'sideways'}, [dir_word 'Got: sideways']
%!   {G, 1, []}, dir_word
%!   {G, 1, 2}, dir_word
%!   {G, 1, ''}, [dir_word 'Got: ']
%!   {G, 1, 'bothbothbothbot'}, [dir_word 'Got: bothbothbothbot']
%!   {G, 1, 'bothbothbothboth'}, [dir_word 'Got: bothbothbothbot']
%!   {5, {1}, 'nope'}, [dir_word 'Got: nope']
%!   {5, {1}}, kind
%!   {struct('Data', [1 2 1]), 1}, kind
%!   {nwtest_graph([1 2; NaN 1]), 1}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%!   {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, struct('a', 1)}, 'NodeIDs must be numeric; got a struct array.'
%!   {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, 'a'}, 'NodeIDs must be numeric; got a char array.'
%!   {G, 0}, [ids '0.']
%!   {G, 0.3}, [ids '0.3.']
%!   {G, 0.99}, [ids '0.99.']
%!   {G, -0.5}, [ids '-0.5.']
%!   {G, -0.99}, [ids '-0.99.']
%!   {G, NaN}, [ids 'NaN.']
%!   {G, -Inf}, [ids '-Inf.']
%!   {G, Inf}, [ids 'Inf.']
%!   {G, -1}, [ids '-1.']
%!   {G, [1 2 4]}, [ids '4.']
%!   {G, 4.5}, [ids '4.5.']
%!   {G, int32(-1)}, [ids '-1.']
%!   {G, sparse([1 0 2])}, [ids '0.']
%!   {G, 2^31}, [ids '2147483648.']
%!   {G, 2^32 - 1}, [ids '4294967295.']
%!   {G, 2^32}, [ids '4294967296.']
%!   {nwtest_graph([]), 1}, 'NodeIDs must be empty for a graph without nodes; got 1.'
%! });

%!function check_against_networkx(name)
%! G = nwtest_network(name);
%! expected = nwtest_oracle('reach', 'levels', name);
%! for direction = {'direct', 'inverse', 'both'}
%!   R = nwReachPerDistance(G, [], direction{1});
%!   flat = [];
%!   for s = 1:numel(R.NodeIDs)
%!     levels = R.PassesCount(s, :);
%!     d = find(levels, 1, 'last');
%!     if isempty(d)
%!       d = 0;
%!     end
%!     assert(all(levels(d + 1:end) == 0));
%!     flat = [flat, d, levels(1:d), R.Connectivity(s)];
%!   end
%!   assert(isequal(flat, expected.(direction{1})(:)'), 'levels of %s (%s) differ from networkx''s', name, direction{1});
%!   assert(any(R.PassesCount(:, end - 1)) && ~any(R.PassesCount(:, end)));
%!   [x, ~, k] = unique(R.Connectivity);
%!   assert(R.HistogramX, x);
%!   assert(R.HistogramY, accumarray(k, 1));
%! end
%!endfunction

%!test  # cross-check: per-distance counts of networkx's shortest path lengths, in all three directions
%! check_against_networkx('karate');
%! check_against_networkx('lesmis');
%! check_against_networkx('random_multi');

%!test  # a matrix of counts that cannot fit is refused before the host is asked for it
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
%!   printf('skipped: the sanitizer''s address space has no cap\n');
%!   return;
%! end
%! % node 1 heads a chain of 20001 nodes, node 30000 links only to itself: listed once and 2e5
%! % times, they ask for a 200001-by-20001 matrix (32 GB), though the counts themselves are few
%! [status, output] = nwtest_child({
%!   'G = nwNewNetwork([(1:20000)'' (2:20001)''; 30000 30000], ''chain'');'
%!   'try, nwReachPerDistance(G, [1 repmat(30000, 1, 2e5)]); disp(''no error''); catch err, disp(err.message); end'
%!   'R = nwReachPerDistance(G, [20000 30000]); printf(''small %s\n'', mat2str(R.PassesCount));'
%! }, 'AddressCap', 4 * 2^30);
%! assert(status == 0, 'the child ended with status %d: %s', status, output);
%! assert(strsplit(strtrim(output), "\n"), {'nwReachPerDistance: Not enough memory to complete the command.', 'small [1 0;0 0]'});
