% nwHubAuthority: HITS hub and authority scores by a fixed number of synchronous iterations.

%!shared G, kind, direction
%! G = nwtest_graph([1 2; 2 3; 1 3]);   % 1 -> 2 -> 3 and 1 -> 3
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';

%!function S = reference_hits(rows, iterations, direction)
%! % The iterations written out plainly, in the order of the sums: each node's authority from the
%! % hub scores of its sources, its hub score from the authorities of its targets, then scaling.
%! s = ceil(rows(:, 1) - 0.5); t = ceil(rows(:, 2) - 0.5);
%! n = max([s; t; 0]);
%! sources = cell(n, 1); targets = cell(n, 1);
%! for v = 1:n
%!   switch direction
%!     case 'direct',  targets{v} = unique(t(s == v))'; sources{v} = unique(s(t == v))';
%!     case 'inverse', targets{v} = unique(s(t == v))'; sources{v} = unique(t(s == v))';
%!     case 'both',    targets{v} = unique([t(s == v); s(t == v)])'; sources{v} = targets{v};
%!   end
%! end
%! W = ones(n, 2);                       % [authority hub]
%! average = ones(iterations, 2);
%! for i = 1:iterations
%!   next = zeros(n, 2); SA = 0; SH = 0;
%!   for v = 1:n
%!     a = 0; for p = sources{v}, a = a + W(p, 2); end
%!     h = 0; for q = targets{v}, h = h + W(q, 1); end
%!     next(v, :) = [a h]; SA = SA + a * a; SH = SH + h * h;
%!   end
%!   W = next; LA = sqrt(SA); LH = sqrt(SH);
%!   W(:, 1) = W(:, 1) / LA; W(:, 2) = W(:, 2) / LH;
%!   average(i, :) = [LA / n, LH / n];
%! end
%! S = struct('Average', average, 'NodeID', (1:n)', 'Authority', W(:, 1), 'Hub', W(:, 2));
%!endfunction

%!test  # output shape, field order, and the worked example 1 -> 2 after one iteration
%! S = nwHubAuthority(G);
%! assert(fieldnames(S), {'Average'; 'NodeID'; 'Authority'; 'Hub'});
%! assert(size(S.Average), [50 2]);
%! assert(S.NodeID, [1; 2; 3]);
%! S = nwHubAuthority(nwtest_graph([1 2]), 1);
%! assert([S.Authority S.Hub], [0 1; 1 0]);
%! assert(S.Average, [0.5 0.5]);
%! nwHubAuthority(G);                    % the output is returned with nlhs 0
%! assert(ans, nwHubAuthority(G));

%!test  # defaults equal the explicit values; empty options take the defaults
%! S = nwHubAuthority(G);
%! assert(nwHubAuthority(G, 50, 'direct', 0), S);
%! assert(nwHubAuthority(G, [], [], []), S);
%! assert(nwHubAuthority(G, int16(50), 'DIRECT', false), S);
%! assert(size(nwHubAuthority(G, 2.9).Average), [2 2]);    % truncated toward zero
%! assert(size(nwHubAuthority(G, -0.6).Average), [0 2]);

%!test  # synchronous update, lengths taken before scaling: star 1 -> 2, 3, 4
%! % iteration 1: a = [0 1 1 1], h = [3 0 0 0] (in place, a would read the new h(1) = 3);
%! % iteration 2: a = [0 1 1 1], h(1) = 3 / sqrt(3)
%! S = nwHubAuthority(nwtest_graph([1 2; 1 3; 1 4]), 2);
%! assert(S.Average, [sqrt(3) 3; sqrt(3) sqrt(3)] / 4, eps);
%! assert([S.Authority S.Hub], [0 1; [1; 1; 1] / sqrt(3) zeros(3, 1)], eps);

%!test  # zero iterations: no lengths, every score 1
%! S = nwHubAuthority(G, 0);
%! assert(size(S.Average), [0 2]);
%! assert([S.Authority S.Hub], ones(3, 2));
%! assert(S.NodeID, [1; 2; 3]);

%!test  # a graph without nodes: NaN lengths, empty columns
%! S = nwHubAuthority(nwtest_graph([]), 3);
%! assert(S.Average, NaN(3, 2));
%! assert([size(S.NodeID); size(S.Authority); size(S.Hub)], repmat([0 1], 3, 1));

%!test  # 'inverse' swaps hubs and authorities; 'both' keeps them equal
%! rows = [1 2; 2 3; 1 3; 3 1; 4 3; 4 4];
%! D = nwHubAuthority(nwtest_graph(rows), 7, 'direct');
%! I = nwHubAuthority(nwtest_graph(rows), 7, 'Inverse');
%! assert([I.Authority I.Hub], [D.Hub D.Authority]);
%! assert(I.Average, fliplr(D.Average));
%! B = nwHubAuthority(nwtest_graph(rows), 7, 'both');
%! assert(B.Authority, B.Hub);
%! assert(B.Average(:, 1), B.Average(:, 2));
%! U = nwHubAuthority(nwtest_graph([rows; fliplr(rows)]), 7);   % the rows given both ways
%! assert(U, B);

%!test  # no in-links: authority 0; no out-links: hub 0; repeated rows count once
%! S = nwHubAuthority(G, 5);
%! assert([S.Authority(1) S.Hub(3)], [0 0]);
%! assert(nwHubAuthority(nwtest_graph([1 2; 1 2; 2 3; 1 3; 2 3]), 5), S);

%!test  # equals the plain iterations bit for bit, in every direction, with loops and repeats
%! rand('seed', 5);
%! rows = [floor(rand(500, 2) * 90) + 1, ones(500, 1)];
%! rows(1:12, 2) = rows(1:12, 1);            % self-loops
%! rows = [rows; rows(1:30, :)];             % repeats
%! rows(end + 1, :) = [100 100 1];           % a node that only links to itself
%! for d = {'direct', 'inverse', 'both'}
%!   assert(nwHubAuthority(nwtest_graph(rows), 6, d{1}), reference_hits(rows, 6, d{1}));
%! end

%!test  # progress lines: one per iteration but the first, one after the last; off by default
%! text = nwtest_fake_clock('nwHubAuthority(G, 3, ''direct'', 1);');
%! assert(text, sprintf(['Progress: Node 1 of 3, (33%%), Elapsed: 2.000000sec. Left: 4.000000.\n' ...
%!   'Progress: Node 2 of 3, (67%%), Elapsed: 2.000000sec. Left: 1.000000.\n' ...
%!   'Progress: Node 3 of 3, (100%%), Elapsed: 2.000000sec. Left: 0.000000.\n']));
%! assert(isempty(evalc('nwHubAuthority(G, 3);')));     % the flag does not carry over
%! assert(isempty(evalc('nwHubAuthority(G, 0, ''direct'', 1);')));
%! for x = {0.49, -0.5, NaN}
%!   assert(isempty(evalc('nwHubAuthority(G, 2, ''direct'', x{1});')));
%! end
%! for x = {0.5, -0.6, int8(1)}
%!   assert(~isempty(evalc('nwHubAuthority(G, 2, ''direct'', x{1});')));
%! end

%!test  # failed calls, after 'both' or not, leave nothing that changes a later result
%! big = nwtest_graph([1 2; 2 3; 3 1; 3 4; 5 1; 6 6; 2 7]);
%! expected = nwHubAuthority(G, 9);
%! nwHubAuthority(big, 9, 'both');
%! nwtest_error(@() nwHubAuthority(big, 9, 'sideways'));
%! nwtest_error(@() nwHubAuthority(5, 9, 'both'));
%! nwHubAuthority(big, 4, 'both');
%! nwtest_error(@() nwHubAuthority(struct('Data', [1 2 1]), 9));
%! nwtest_error(@() nwHubAuthority(big, -1, 'both'));
%! assert(nwHubAuthority(G, 9), expected);
%! nwHubAuthority(big, 9, 'inverse');
%! assert(nwHubAuthority(G, 9), expected);

%!test  # bad inputs, in the order of the tests; the largest count asks for more lengths than memory holds
%! iterations = 'NumberOfIterations must be a whole number from 0 to 2147483647; got ';
%! nwtest_bad_inputs('nwHubAuthority', {
%!   {}, 'One to four input arguments allowed.'
%!   {G, 1, 'direct', 0, 5}, {'One to four input arguments allowed.', 2}
%!   {G}, {'Up to 1  output arguments allowed.', 2}
%!   {G, -1}, [iterations '-1.']
%!   {G, 2^31 - 1}, 'Not enough memory to complete the command.'
%!   {G, 2^31}, [iterations '2147483648.']
%!   {G, 2^32 - 1}, [iterations '4294967295.']
%!   {G, -2^31}, [iterations '-2147483648.']
%!   {G, {3}}, 'NumberOfIterations must be a number; got a cell array.'
%!   {G, 3, 'direct', struct()}, 'ShowProgress must be a number; got a struct array.'
%!   {G, -1, 'sideways', {1}}, [iterations '-1.']
%!   {G, 1, 'sideways'}, [direction 'Got: sideways']
%!   {G, 1, 'directdirectdir'}, [direction 'Got: directdirectdir']
%!   {G, 1, 'directdirectdire'}, [direction 'Got: directdirectdir']
%!   {G, 1, 7}, direction
%!   {5, 1, 'nope'}, [direction 'Got: nope']
%!   {5}, kind
%!   {struct('Data', [1 2 1]), 1, 'both'}, kind
%!   {nwtest_graph([1 0])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 1 holds 0.'
%! });

%!test  # cross-check: unit-length networkx HITS on connected, non-bipartite networks and a digraph
%! for name = {'karate', 'lesmis', 'florentine'}
%!   [N, n] = nwtest_network(name{1});
%!   S = nwHubAuthority(N, 1000, 'both');
%!   expected = nwtest_oracle('hits', name{1}, 'both');
%!   assert(numel(S.Authority), n);
%!   assert(S.Authority, expected.authority(:), 1e-8);
%!   assert(S.Hub, expected.hub(:), 1e-8);
%! end
%! N = nwtest_network('random_directed');
%! S = nwHubAuthority(N, 1000, 'direct');
%! expected = nwtest_oracle('hits', 'random_directed', 'direct');
%! assert(S.Authority, expected.authority(:), 1e-8);
%! assert(S.Hub, expected.hub(:), 1e-8);

%!function check_after(output, after)
%! assert(~isempty(strfind(output, 'nwHubAuthority: Not enough memory to complete the command.')), '%s', output);
%! assert(~isempty(strfind(output, after)), '%s', output);
%!endfunction

%!test  # what cannot fit beside the host's copy gives the memory error, under an address-space cap and in a 2 GiB memory cgroup, and the session goes on
%! % 2^31 - 1 iterations: 64 GiB of lengths and "Average"; node 3e7: 1.4 GiB of scores and lists
%! lines = {
%!   'G = nwtest_graph([1 2]);'
%!   'try, nwHubAuthority(G, 2^31 - 1); disp(''no error''); catch err, disp(err.message); end'
%!   'try, nwHubAuthority(nwtest_graph([1 2; 2 3e7]), 1); disp(''no error''); catch err, disp(err.message); end'
%!   'S = nwHubAuthority(G, 1); printf(''after %g %g %g %g %g %g\n'', S.Authority, S.Hub, S.Average);'
%! };
%! after = 'after 0 1 1 0 0.5 0.5';
%! for output = nwtest_memory_caps(lines, 3 * 2^30)
%!   assert(numel(strfind(output{1}, 'nwHubAuthority: Not enough memory to complete the command.')) == 2, '%s', output{1});
%!   check_after(output{1}, after);
%! end

%!test  # Ctrl-C stops 2 * 10^7 iterations on a 3,000-node ring at once, frees what the call held, and the next call is right
%! after = nwtest_interrupt({
%!   'G = nwtest_graph([(1:3000)'' [2:3000 1]'']);'
%!   'nwHubAuthority(G, 1);'
%!   'rss = @() str2double(regexp(fileread(''/proc/self/status''), ''VmRSS:\s*(\d+)'', ''tokens'', ''once''));'
%!   'before = rss();'
%! }, 'nwHubAuthority(G, 2e7)', {
%!   'printf(''grown %d\n'', rss() - before);'             % the 320 MB of lengths are freed at once
%!   'S = nwHubAuthority(nwtest_graph([1 2]), 1); printf(''%g %g %g %g %g %g\n'', S.Authority, S.Hub, S.Average);'
%!   'S = nwHubAuthority(G, 3); printf(''%.17g\n'', S.Average, S.Authority(1:3), S.Hub(1:3));'
%! });
%! lines = strtrim(strsplit(strtrim(after), "\n"));
%! assert(lines{2}, '0 1 1 0 0.5 0.5');
%! expected = nwHubAuthority(nwtest_graph([(1:3000)' [2:3000 1]']), 3);
%! assert(lines(3:end), strtrim(cellstr(num2str([expected.Average(:); expected.Authority(1:3); expected.Hub(1:3)], '%.17g')))');
%! if isempty(strfind(getenv('LD_PRELOAD'), 'asan'))       % ASan keeps freed memory in quarantine
%!   grown = sscanf(lines{1}, 'grown %d');
%!   assert(grown < 100 * 1024, '%s', after);
%! end
