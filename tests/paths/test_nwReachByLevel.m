% nwReachByLevel: nodes per breadth-first level around listed nodes, the node itself first.

%!shared G, fields
%! G = nwtest_graph([1 2; 2 3]);                % 1 -> 2 -> 3
%! fields = {'NodeIDs'; 'Connectivity'; 'ConnectivityFunnel'; 'HistogramX'; 'HistogramY'};

%!function check(R, ids, totals, funnels, hx, hy)
%! assert(R.NodeIDs, ids(:));
%! assert(R.Connectivity, totals(:));
%! assert(size(R.ConnectivityFunnel), [numel(ids) 1]);
%! for k = 1:numel(ids)
%!   assert(R.ConnectivityFunnel{k}, funnels{k}(:));
%! end
%! assert(R.HistogramX, hx(:));
%! assert(R.HistogramY, hy(:));
%!endfunction

%!test  # field order and classes; the graph alone is every node along the links
%! R = nwReachByLevel(G);
%! assert(fieldnames(R), fields);
%! assert(class(R.NodeIDs), 'double');
%! assert(class(R.Connectivity), 'double');
%! assert(iscell(R.ConnectivityFunnel));
%! assert(all(cellfun(@(f) isa(f, 'double') && columns(f) == 1, R.ConnectivityFunnel)));
%! check(R, [1 2 3], [3 2 1], {[1 1 1 0], [1 1 0], [1 0]}, [1 2 3], [1 1 1]);
%! check(nwReachByLevel(G, [], 'inverse'), [1 2 3], [1 2 3], {[1 0], [1 1 0], [1 1 1 0]}, [1 2 3], [1 1 1]);
%! check(nwReachByLevel(G, 2, 'Both'), 2, 3, {[1 2 0]}, 3, 1);

%!test  # self-loops, repeats, cycles, a diamond
%! check(nwReachByLevel(nwtest_graph([1 2; 3 3]), 3), 3, 1, {[1 0]}, 1, 1);
%! check(nwReachByLevel(G, [2 2]), [2 2], [2 2], {[1 1 0], [1 1 0]}, 2, 2);
%! C = nwtest_graph([1 2; 2 3; 3 1; 1 2]);       % 1 -> 2 -> 3 -> 1, a row repeated
%! check(nwReachByLevel(C), [1 2 3], [3 3 3], {[1 1 1 0], [1 1 1 0], [1 1 1 0]}, 3, 3);
%! D = nwtest_graph([1 2; 1 3; 2 4; 3 4]);      % 1 -> 2 -> 4, 1 -> 3 -> 4
%! check(nwReachByLevel(D, [4 1]), [4 1], [1 4], {[1 0], [1 2 1 0]}, [1 4], [1 1]);

%!test  # IDs are rounded half up, of any numeric class or sparse; 2^32 + k is node k
%! R = nwReachByLevel(G, [1 2 3]);
%! for ids = {[0.5 2.49 2.5], int8([1 2 3]), uint64([1 2 3]), single([1 2 3]), sparse([1 2 3]), ...
%!            sparse([1; 2; 3]), [2^32 + 1, 2^32 + 2, 3], int64(2^32) + int64([1 2 3])}
%!   assert(nwReachByLevel(G, ids{1}), R);
%! end

%!test  # empty NodeIDs of any class is every node; an empty NodeIDs with a direction
%! R = nwReachByLevel(G, 1:3, 'direct');
%! for empty = {[], '', {}, zeros(0, 3), int8([]), false(0, 1), struct([])}
%!   assert(nwReachByLevel(G, empty{1}), R);
%! end
%! assert(nwReachByLevel(G, {}, 'inverse'), nwReachByLevel(G, 1:3, 'inverse'));
%! nwReachByLevel(G);
%! assert(ans, R);

%!test  # a graph without nodes gives empty shapes
%! R = nwReachByLevel(nwtest_graph([]));
%! assert(R.NodeIDs, zeros(0, 1));
%! assert(R.Connectivity, zeros(0, 1));
%! assert(R.ConnectivityFunnel, cell(0, 1));
%! assert(R.HistogramX, zeros(0, 1));
%! assert(R.HistogramY, zeros(0, 1));

%!test  # totals and level sizes beyond 16 bits: stars of 40,000 and 70,000 leaves
%! % the centre 1 reaches every leaf at distance 1; 'both' takes a leaf to the centre, then to the others
%! for leaves = [40000 70000]
%!   S = nwtest_graph([ones(leaves, 1) (2:leaves + 1)']);
%!   R = nwReachByLevel(S);
%!   assert(R.Connectivity, [leaves + 1; ones(leaves, 1)]);
%!   assert(R.ConnectivityFunnel{1}, [1; leaves; 0]);
%!   assert(R.HistogramX, [1; leaves + 1]);
%!   assert(R.HistogramY, [leaves; 1]);
%!   check(nwReachByLevel(S, [2 1 leaves + 1], 'both'), [2 1 leaves + 1], repmat(leaves + 1, 1, 3), ...
%!         {[1 1 leaves - 1 0], [1 leaves 0], [1 1 leaves - 1 0]}, leaves + 1, 3);
%! end

%!test  # the visited flags follow each call's node count: 3 nodes, 300, a failed call, then 3 again
%! check(nwReachByLevel(G, 3, 'both'), 3, 3, {[1 1 1 0]}, 3, 1);
%! L = nwtest_graph([1:299; 2:300]');          % 1 -> 2 -> ... -> 300
%! R = nwReachByLevel(L, [300 1], 'both');
%! assert(R.Connectivity, [300; 300]);
%! assert(R.ConnectivityFunnel{1}, [ones(300, 1); 0]);
%! nwtest_error(@() nwReachByLevel(L, 301));
%! check(nwReachByLevel(G, 3, 'both'), 3, 3, {[1 1 1 0]}, 3, 1);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! ids = 'NodeIDs must hold node IDs from 1 to 3; got ';
%! nwtest_bad_inputs('nwReachByLevel', {
%!   {}, 'Two or three input arguments required.'
%!   {G, 1, 'direct', 1}, 'Two or three input arguments required.'
%!   {G}, {'Up to 1 output argument allowed.', 2}
%!   {G, 0, 'sideways'}, [dir_word 'Got: sideways']
%!   {G, 1, []}, dir_word
%!   {G, 1, ''}, [dir_word 'Got: ']
%!   {G, 1, 'bothbothbothbot'}, [dir_word 'Got: bothbothbothbot']
%!   {G, 1, 'bothbothbothboth'}, [dir_word 'Got: bothbothbothbot']
%!   {5}, kind
%!   {struct('Data', [1 2 1]), 1}, kind
%!   {struct('Type', 'Graph', 'Data', int32([1 2]))}, 'Graph.Data must be a real full double matrix.'
%!   {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, struct('a', 1)}, 'NodeIDs must be numeric; got a struct array.'
%!   {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, 'a'}, 'NodeIDs must be numeric; got a char array.'
%!   {G, 0}, [ids '0.']
%!   {G, 0.3}, [ids '0.3.']
%!   {G, 0.49}, [ids '0.49.']
%!   {G, -0.5}, [ids '-0.5.']
%!   {G, -0.6}, [ids '-0.6.']
%!   {G, NaN}, [ids 'NaN.']
%!   {G, -Inf}, [ids '-Inf.']
%!   {G, Inf}, [ids 'Inf.']
%!   {G, -1}, [ids '-1.']
%!   {G, [1 2 4]}, [ids '4.']
%!   {G, 3.5}, [ids '3.5.']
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
%!   R = nwReachByLevel(G, [], direction{1});
%!   flat = [];
%!   for s = 1:numel(R.NodeIDs)
%!     f = R.ConnectivityFunnel{s}';
%!     assert(f(1) == 1 && f(end) == 0 && all(f(2:end - 1) > 0));
%!     flat = [flat, numel(f) - 2, f(2:end - 1), R.Connectivity(s) - 1];
%!   end
%!   assert(isequal(flat, expected.(direction{1})(:)'), 'funnels of %s (%s) differ from networkx''s', name, direction{1});
%!   [x, ~, k] = unique(R.Connectivity);
%!   assert(R.HistogramX, x);
%!   assert(R.HistogramY, accumarray(k, 1));
%! end
%!endfunction

%!test  # cross-check: per-distance counts of networkx's shortest path lengths, in all three directions
%! check_against_networkx('karate');
%! check_against_networkx('lesmis');
%! check_against_networkx('random_multi');

%!test  # funnels of every node of a graph whose largest ID is 1e7 cannot fit: the memory error at once
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
%!   printf('skipped: the sanitizer''s address space has no cap\n');
%!   return;
%! end
%! % 1e7 funnels take some 5 GB with their two copies in the host; the host, asked for them, fails
%! % with its own message in 6 GiB of address space
%! [status, output] = nwtest_child({
%!   'try, nwReachByLevel(nwNewNetwork([1 1e7 1], ''wide'')); disp(''no error''); catch err, disp(err.message); end'
%!   'R = nwReachByLevel(nwNewNetwork([1 2; 2 3], ''t'')); printf(''small %s\n'', mat2str(R.Connectivity''));'
%! }, 'AddressCap', 6 * 2^30);
%! assert(status == 0, 'the child ended with status %d: %s', status, output);
%! assert(strsplit(strtrim(output), "\n"), {'nwReachByLevel: Not enough memory to complete the command.', 'small [3 2 1]'});
