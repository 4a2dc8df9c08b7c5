% nwBrandesScore: betweenness centrality by one breadth-first search per source.

%!shared G, kind, direction
%! G = nwtest_graph([1 2; 2 3]);   % 1 -> 2 -> 3
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';

%!function B = reference_betweenness(rows, direction)
%! % The searches written out plainly: every slot reset per source, one predecessor list per node.
%! s = ceil(rows(:, 1) - 0.5); t = ceil(rows(:, 2) - 0.5);
%! n = max([s; t; 0]);
%! lists = cell(n, 1);
%! for v = 1:n
%!   switch direction
%!     case 'direct',  lists{v} = unique(t(s == v))';
%!     case 'inverse', lists{v} = unique(s(t == v))';
%!     case 'both',    lists{v} = unique([t(s == v); s(t == v)])';
%!   end
%! end
%! B = zeros(n, 1);
%! for src = 1:n
%!   if isempty(lists{src}), continue; end
%!   preds = cell(n, 1); sigma = zeros(n, 1); dist = -ones(n, 1);
%!   sigma(src) = 1; dist(src) = 0; queue = src; stack = [];
%!   while ~isempty(queue)
%!     v = queue(1); queue(1) = []; stack(end + 1) = v;
%!     for w = lists{v}
%!       if dist(w) < 0, queue(end + 1) = w; dist(w) = dist(v) + 1; end
%!       if dist(w) == dist(v) + 1, sigma(w) = sigma(w) + sigma(v); preds{w}(end + 1) = v; end
%!     end
%!   end
%!   delta = zeros(n, 1);
%!   while ~isempty(stack)
%!     w = stack(end); stack(end) = [];
%!     for v = preds{w}
%!       delta(v) = delta(v) + (delta(w) + 1) * (sigma(v) / sigma(w));
%!     end
%!     if w ~= src, B(w) = B(w) + delta(w); end
%!   end
%! end
%!endfunction

%!test  # worked examples: a path, a star under 'both' (ordered pairs, never halved), a diamond
%! assert(nwBrandesScore(G, 'direct'), [0; 1; 0]);
%! assert(nwBrandesScore(G, 'inverse'), [0; 1; 0]);
%! assert(nwBrandesScore(G, 'BOTH'), [0; 2; 0]);
%! assert(nwBrandesScore(nwtest_graph([1 2; 1 3; 1 4; 1 5]), 'both'), [12; 0; 0; 0; 0]);
%! assert(nwBrandesScore(nwtest_graph([1 2; 1 3; 1 4; 1 5]), 'direct'), zeros(5, 1));
%! assert(nwBrandesScore(nwtest_graph([1 2; 2 4; 1 3; 3 4]), 'direct'), [0; 0.5; 0.5; 0]);

%!test  # outputs: B always, NodeIDs only when asked for; a graph without nodes gives 0-by-1
%! [B, ids] = nwBrandesScore(G, 'direct');
%! assert(ids, [1; 2; 3]);
%! nwBrandesScore(G, 'direct');
%! assert(ans, B);
%! [B, ids] = nwBrandesScore(nwtest_graph([]), 'both');
%! assert([size(B); size(ids)], [0 1; 0 1]);

%!test  # self-loops and repeated rows change nothing
%! rows = [1 2; 2 4; 1 3; 3 4; 4 5];
%! expected = nwBrandesScore(nwtest_graph(rows), 'direct');
%! assert(nwBrandesScore(nwtest_graph([rows; 2 2; 1 2; 4 5; 5 5]), 'direct'), expected);

%!test  # equals the plain searches bit for bit, in every direction, with loops and repeats
%! rand('seed', 3);
%! rows = [floor(rand(200, 2) * 55) + 1, ones(200, 1)];
%! rows(1:8, 2) = rows(1:8, 1);              % self-loops
%! rows = [rows; rows(1:20, :); 60 60 1];    % repeats, and a node that only links to itself
%! for d = {'direct', 'inverse', 'both'}
%!   assert(nwBrandesScore(nwtest_graph(rows), d{1}), reference_betweenness(rows, d{1}));
%! end

%!function rows = diamonds(k)
%! % k diamonds in series, 2^k shortest paths end to end: diamond j is a -> b -> d, a -> c -> d, a = 3j - 2
%! a = 3 * (0:k - 1)' + 1;
%! rows = [a a + 1; a a + 2; a + 1 a + 3; a + 2 a + 3];
%!endfunction

%!test  # path counts are doubles: about 1024 diamonds in series overflow them to Inf
%! assert(all(isfinite(nwBrandesScore(nwtest_graph(diamonds(1000)), 'direct'))));
%! assert(any(isnan(nwBrandesScore(nwtest_graph(diamonds(1030)), 'direct'))));

%!test  # progress lines: one per source, sources without links too; ShowProgress as a flag
%! text = nwtest_fake_clock('nwBrandesScore(G, ''direct'', 1);');
%! assert(text, sprintf(['Progress: Node 1 of 3, (33%%), Elapsed: 2.000000sec. Left: 4.000000.\n' ...
%!   'Progress: Node 2 of 3, (67%%), Elapsed: 2.000000sec. Left: 1.000000.\n' ...
%!   'Progress: Node 3 of 3, (100%%), Elapsed: 2.000000sec. Left: 0.000000.\n']));
%! assert(isempty(evalc('nwBrandesScore(G, ''direct'');')));    % the flag does not carry over
%! for x = {0, 0.49, -0.5, [], zeros(0, 3), false}          % an empty flag is off
%!   assert(isempty(evalc('B = nwBrandesScore(G, ''direct'', x{1});')));
%!   assert(B, [0; 1; 0]);
%! end
%! for x = {0.5, -0.6, NaN, true, int8(2)}
%!   assert(~isempty(evalc('nwBrandesScore(G, ''direct'', x{1});')));
%! end

%!test  # an error raised through a progress call-back leaves the next call clean
%! big = nwtest_graph([1 2; 2 3; 3 4; 4 1; 2 5; 5 6; 6 2; 7 7]);
%! expected = nwBrandesScore(big, 'both');
%! assert(nwtest_error(@() nwtest_fake_clock(@() nwBrandesScore(big, 'both', 1), 'stopwatch failed')), 'stopwatch failed');
%! assert(nwBrandesScore(G, 'direct'), [0; 1; 0]);
%! assert(nwBrandesScore(big, 'both'), expected);

%!test  # bad inputs, in the order of the tests
%! nwtest_bad_inputs('nwBrandesScore', {
%!   {G}, 'Two or three input arguments required.'
%!   {G, 'direct', 0, 1}, {'Two or three input arguments required.', 3}
%!   {G, 'direct'}, {'Up to 2 output arguments allowed.', 3}
%!   {G, 'sideways', {1}}, 'ShowProgress must be a number; got a cell array.'
%!   {G, 'direct', struct()}, 'ShowProgress must be a number; got a struct array.'
%!   {G, []}, direction
%!   {G, ''}, [direction 'Got: ']
%!   {G, 2}, direction
%!   {G, 'sideways'}, [direction 'Got: sideways']
%!   {G, 'directdirectdir'}, [direction 'Got: directdirectdir']
%!   {G, 'directdirectdire'}, [direction 'Got: directdirectdir']
%!   {5, 'nope'}, [direction 'Got: nope']
%!   {5, 'direct'}, kind
%!   {struct('Data', [1 2 1]), 'both', 1}, kind
%!   {nwtest_graph([1 2; 1 NaN]), 'direct'}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%! });

%!test  # cross-check: networkx betweenness, 'direct' on digraphs, 'both' twice the undirected value
%! for name = {'random_directed', 'random_multi', 'karate'}
%!   [N, n] = nwtest_network(name{1});
%!   B = nwBrandesScore(N, 'direct');
%!   expected = nwtest_oracle('betweenness', name{1}, 'direct');
%!   assert(numel(B), n);
%!   assert(B, expected(:), -1e-9);
%! end
%! for name = {'karate', 'lesmis', 'florentine'}
%!   N = nwtest_network(name{1});
%!   expected = nwtest_oracle('betweenness', name{1}, 'both');
%!   assert(nwBrandesScore(N, 'both'), 2 * expected(:), -1e-9);
%! end

%!test  # node 3e7 needs 1.5 GiB of working storage: the memory error, under an address-space cap and in a 2 GiB memory cgroup, and the session goes on
%! lines = {
%!   'try, nwBrandesScore(nwtest_graph([1 2; 2 3e7]), ''direct''); disp(''no error''); catch err, disp(err.message); end'
%!   'printf(''after %g %g %g\n'', nwBrandesScore(nwtest_graph([1 2; 2 3]), ''direct''));'
%! };
%! outputs = nwtest_memory_caps(lines, 3 * 2^30);
%! for k = 1:numel(outputs)
%!   assert(~isempty(strfind(outputs{k}, 'nwBrandesScore: Not enough memory to complete the command.')), '%s', outputs{k});
%!   assert(~isempty(strfind(outputs{k}, 'after 0 1 0')), '%s', outputs{k});
%! end

%!test  # Ctrl-C stops the searches on 10^5 nodes and 10^6 links at once, and the next calls are right
%! after = nwtest_interrupt({
%!   'rand(''seed'', 7);'
%!   'G = nwtest_graph(floor(rand(1e6, 2) * 1e5) + 1);'
%! }, 'nwBrandesScore(G, ''direct'')', {
%!   'printf(''%g '', nwBrandesScore(nwtest_graph([1 2; 2 4; 1 3; 3 4]), ''direct''));'
%!   'printf(''%g '', nwBrandesScore(nwtest_graph([1 2; 1 3; 1 4; 1 5]), ''both''));'
%! });
%! assert(strtrim(after), '0 0.5 0.5 0 12 0 0 0 0');
