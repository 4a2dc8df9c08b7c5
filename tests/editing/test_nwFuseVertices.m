% nwFuseVertices: merging nodes by a table of old and new IDs.

%!function check_oracle(name)
%!  % An acyclic table: the links equal networkx's relabel_nodes with the chains followed to
%!  % their ends and the self-loops removed.
%!  ref = nwtest_oracle('editing', 'fuse', name);
%!  Links = nwFuseVertices(double(ref.edges), double(ref.table));
%!  assert(Links, [double(ref.links) ones(rows(ref.links), 1)]);
%!endfunction

%!function Map = literal_chains(T)
%!  % The chain rule step by step: a later row replaces an earlier one; entries are resolved in
%!  % ascending order of old ID, in place, stopping at no entry, at the entry itself, or at a new
%!  % ID already passed.
%!  olds = unique(T(:, 1));
%!  news = zeros(size(olds));
%!  for r = 1:rows(T)
%!    news(olds == T(r, 1)) = T(r, 2);
%!  end
%!  for k = 1:numel(olds)
%!    passed = [];
%!    while true
%!      j = find(olds == news(k));
%!      if isempty(j) || j == k || any(passed == news(j))
%!        break;
%!      end
%!      passed(end + 1) = news(k);
%!      news(k) = news(j);
%!    end
%!  end
%!  Map = [olds news];
%!endfunction

%!test  # links and resolved table
%! % each row: links, table, expected links (without the weight column), expected map
%! cases = {
%!   [1 2; 2 1; 1 2; 3 3; 2 3],  zeros(0, 2),      [1 2; 2 1; 2 3],  zeros(0, 2)   % repeats and self-loops go
%!   zeros(0, 3),                [1 2],            zeros(0, 2),      [1 2]
%!   [1 2; 2 3; 3 4; 1 4],       [1 2; 2 3],       [3 4],            [1 3; 2 3]    % chain 1 -> 2 -> 3
%!   [1 5; 2 5],                 [1 2; 2 1],       [1 5],            [1 1; 2 1]    % a cycle resolves unevenly
%!   [1 5],                      [1 2; 2 3; 3 1],  [1 5],            [1 1; 2 1; 3 1]
%!   [3 4; 2 1],                 [3 2; 2 1],       [1 4],            [2 1; 3 1]    % 3 meets 2 resolved
%!   [5 1],                      [5 6; 6 7],       [7 1],            [5 7; 6 7]
%!   [1 2],                      [1 3; 1 100],     [100 2],          [1 100]       % a later row wins; source above every end
%!   [1 2],                      [7 8],            [1 2],            [7 8]         % table ID in no link
%!   [0 1; 1 2],                 zeros(0, 2),      [0 1; 1 2],       zeros(0, 2)   % 0 is an ordinary ID
%!   [1.5 2.5; 2.49 0.5],        [0.5 3.5],        [2 3; 2 4],       [1 4]         % halves go up
%!   [2 1; 1 2; 3 1],            [2 3],            [1 3; 3 1],       [2 3]         % 3 -> 1 and 1 -> 3 kept
%! };
%! for k = 1:rows(cases)
%!   [Links, Map] = nwFuseVertices(cases{k, 1}, cases{k, 2});
%!   expected = cases{k, 3};
%!   assert(isequal(Links, [expected ones(rows(expected), 1)]) && isequal(Map, cases{k, 4}), 'case %d', k);
%! end

%!test  # the chain rule on random tables full of cycles and chains, and on long chains
%! rand('seed', 3);
%! for trial = 1:200
%!   n = randi(12);
%!   T = randi(8, n, 2);
%!   [~, Map] = nwFuseVertices(zeros(0, 2), T);
%!   assert(Map, literal_chains(T), 0);
%! end
%! n = 20000;
%! [~, Map] = nwFuseVertices(zeros(0, 2), [(1:n)' (2:n+1)']);       % 1 -> 2 -> ... -> n + 1
%! assert(Map, [(1:n)' repmat(n + 1, n, 1)]);
%! ring = [(1:60)' [2:60 1]'];                                      % 1 -> 2 -> ... -> 60 -> 1
%! [Links, Map] = nwFuseVertices([1 5; 7 1; 400 2], [ring; 500 600]);
%! assert(Map, literal_chains([ring; 500 600]));
%! assert(Map([1:3 end], :), [1 1; 2 1; 3 1; 500 600]);
%! assert(Links, [400 1 1]);

%!test  # any ID value is safe: the conversion wraps to 32 bits as it stands
%! big = 4294967295;
%! cases = {
%!   [1 4e9 1],          zeros(0, 2),  [1 4e9]
%!   [1 big],            zeros(0, 2),  [1 big]
%!   [1 -1],             zeros(0, 2),  [1 big]             % -1 reads 4294967295
%!   [-0.6 1; -0.5 1],   zeros(0, 2),  [0 1; big 1]        % floor(-0.1) is -1, floor(0) is 0
%!   [big - 0.5 1],      zeros(0, 2),  [big 1]
%!   [2^32 2; 2^32+1 2], zeros(0, 2),  [0 2; 1 2]          % 2^32 reads 0, 2^32 + 1 reads 1
%!   [NaN 1; 1 Inf],     zeros(0, 2),  [0 1; 1 0]          % NaN and Inf read 0
%!   [1 2],              [2 -1],       [1 big]
%!   [big 1],            [big 2^33+5], [5 1]
%! };
%! for k = 1:rows(cases)
%!   expected = cases{k, 3};
%!   assert(nwFuseVertices(cases{k, 1}, cases{k, 2}), [expected ones(rows(expected), 1)]);
%! end
%! assert(nwFuseVertices([1 2], [-1 -1; 4294967295 3]), [1 2 1]);
%! [~, Map] = nwFuseVertices([1 2], [-1 -1; 1e10 3]);
%! assert(Map, [1410065408 3; big big]);                 % 1e10 keeps its low 32 bits

%!test  # input 1: a Graph struct (type not checked, first element), a K-by-2 matrix, any class
%! expected = [1 3 1; 3 1 1];
%! links = [1 2; 2 1; 3 1];
%! T = [2 3];
%! assert(nwFuseVertices(nwtest_graph(links), T), expected);
%! assert(nwFuseVertices(struct('Data', [links [5; 6; 7]]), T), expected);
%! assert(nwFuseVertices(struct('Data', {links, [9 9]}), T), expected);
%! for cls = {'int32', 'uint32', 'single', 'int8', 'uint64', 'logical'}
%!   if strcmp(cls{1}, 'logical')
%!     assert(nwFuseVertices(logical([1 0; 0 1]), logical(zeros(0, 2))), [0 1 1; 1 0 1]);
%!   else
%!     assert(isequal(nwFuseVertices(cast(links, cls{1}), cast(T, cls{1})), expected), cls{1});
%!   end
%! end
%! assert(nwFuseVertices(sparse(links), sparse(T)), expected);
%! assert(nwFuseVertices(sparse([0 2; 3 0]), [3 4]), [0 2 1; 4 0 1]);
%! % a sparse matrix of large dimensions: only the first two columns are read
%! assert(nwFuseVertices(sparse([1 2], [1 2], [3 4], 1e5, 1e5), zeros(0, 2)), [0 4 1; 3 0 1]);
%! assert(nwFuseVertices(sparse(logical([1 0 1; 0 1 1])), zeros(0, 2)), [0 1 1; 1 0 1]);
%! assert(nwFuseVertices(int32([1 -1]), zeros(0, 2)), [1 4294967295 1]);
%! assert(nwFuseVertices([1 2; 2 1] + 2i, zeros(0, 2)), [1 2 1; 2 1 1]);  % real parts
%! assert(nwFuseVertices([], zeros(0, 2)), zeros(0, 3));
%! assert(nwFuseVertices(zeros(0, 1), zeros(0, 2)), zeros(0, 3));
%! assert(nwFuseVertices(cell(0, 3), zeros(0, 2)), zeros(0, 3));

%!test  # outputs: the links are always set, the map only when asked for; inputs unchanged
%! G = nwtest_graph([1 2; 2 3]);
%! keep = G;
%! T = [1 2; 2 3];
%! keepT = T;
%! nwFuseVertices(G, T);
%! assert(ans, zeros(0, 3));
%! Links = nwFuseVertices(G.Data, T);
%! assert(Links, zeros(0, 3));
%! [Links, Map] = nwFuseVertices(G, T);
%! assert(Map, [1 3; 2 3]);
%! assert(G, keep);
%! assert(T, keepT);
%! assert(size(nwFuseVertices([1 2 7], zeros(0, 2))), [1 3]);

%!test  # a call leaves nothing behind: a large call, a failed one, then a small one
%! small = nwFuseVertices([1 2; 2 3], [1 2]);
%! nwFuseVertices([(1:5000)' (2:5001)'], [(1:3000)' (4:3003)']);
%! nwtest_error(@() nwFuseVertices([1; 2], [1 2]));
%! assert(nwFuseVertices([1 2; 2 3], [1 2]), small);
%! assert(small, [2 3 1]);

%!test  # bad inputs
%! L = [1 2; 2 3];
%! T = [1 2];
%! nwtest_bad_inputs('nwFuseVertices', {
%!   {}, 'Two input arguments required.'
%!   {L}, 'Two input arguments required.'
%!   {L, T, T}, 'Two input arguments required.'
%!   {L, T}, {'Up to 2 output argument allowed.', 3}
%!   {L, [1 2 3]}, 'Second argument must Nx2 matrix'
%!   {L, [1; 2]}, 'Second argument must Nx2 matrix'
%!   {L, []}, 'Second argument must Nx2 matrix'
%!   {L, zeros(1, 1, 2)}, 'Second argument must Nx2 matrix'
%!   {L, {1, 2}}, 'T must be a numeric array; got a cell array.'
%!   {L, 'ab'}, 'T must be a numeric array; got a char array.'
%!   {L, struct('a', {1, 2})}, 'T must be a numeric array; got a struct array.'
%!   {[1; 2], T}, 'G must have at least 2 columns; got 1.'
%!   {[1 2 3]', T}, 'G must have at least 2 columns; got 1.'
%!   {{1, 2}, T}, 'G must be a numeric array; got a cell array.'
%!   {'ab', T}, 'G must be a numeric array; got a char array.'
%!   {@sin, T}, 'G must be a numeric array; got a function_handle array.'
%!   {struct('Data', {}), T}, 'Graph must be a struct with at least one element.'
%!   {struct(), T}, 'Graph must have a field "Data".'
%!   {struct('Type', 'Graph'), T}, 'Graph must have a field "Data".'
%!   {struct('Data', [1; 2]), T}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {struct('Data', {{1, 2}}), T}, 'Graph.Data must be a numeric array; got a cell array.'
%!   {struct('Data', 'ab'), T}, 'Graph.Data must be a numeric array; got a char array.'
%! });

%!test  # cross-check: networkx's relabel_nodes on acyclic tables, self-loops removed
%! check_oracle('karate');
%! check_oracle('random_directed');
%! check_oracle('random_multi');

%!test  # Ctrl-C stops a long chain resolution as the host's interrupt; the next calls are right
%! % a cycle of 10^5 entries: each entry walks the rest of the cycle, 5 * 10^9 steps
%! after = nwtest_interrupt({}, 'nwFuseVertices(zeros(0, 2), [(1:1e5)'' [2:1e5 1]''])', {
%!   '[Links, Map] = nwFuseVertices([1 5; 7 1; 2 3], [1 2; 2 3; 3 1]);'
%!   'disp(mat2str([Links; Map ones(3, 1)]))'
%! });
%! assert(strtrim(after), '[1 5 1;7 1 1;1 1 1;2 1 1;3 1 1]');

%!test  # a table beyond the memory the child can get: the memory error, then a right call
%! % 2 * 10^7 distinct old IDs: 160 MB of int32, a tree of about 1 GB and a Map of 320 MB
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))        % ASan's address space has no cap
%!   return;
%! end
%! [status, output] = nwtest_child({
%!   'T = int32(repmat((1:2e7)'', 1, 2));'
%!   'try, [Links, Map] = nwFuseVertices([1 2], T); disp(''no error''); catch err, disp(err.message); end'
%!   'clear T; [Links, Map] = nwFuseVertices([1 2; 2 3], [1 2]); disp(mat2str([Links; Map 0]))'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status, 0, output);
%! assert(output, sprintf('nwFuseVertices: Not enough memory to complete the command.\n[2 3 1;1 2 0]\n'));

%!test  # a slot per ID that does not fit beside the links: the table is searched, with the same links
%! % 10^7 links and a largest old ID of 1.6 * 10^8: 0.8 GB of slots beside 0.16 GB of links
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))        % ASan's address space has no cap
%!   return;
%! end
%! code = {
%!   'L = [(1:1e7)'' (2:1e7 + 1)''];'
%!   'Links = nwFuseVertices(L, [1 5; 1.6e8 7]); clear L;'
%!   'w = (1:rows(Links))''; printf(''%d %.17g %.17g %.17g\n'', rows(Links), w'' * Links);'
%! };
%! [status, output] = nwtest_child(code, 'AddressCap', 3 * 2^30);
%! assert(status, 0, output);
%! eval([code{1:2}]);                                         % here, without the cap
%! w = (1:rows(Links))';
%! assert(output, sprintf('%d %.17g %.17g %.17g\n', rows(Links), w' * Links));
