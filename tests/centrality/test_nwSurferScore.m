% nwSurferScore: PageRank by a fixed number of in-place sweeps.

%!shared G
%! G = nwtest_graph([1 2; 2 3; 1 3]);   % 1 -> 2 -> 3 and 1 -> 3

%!test  # output shape and field order
%! S = nwSurferScore(G);
%! assert(fieldnames(S), {'Average'; 'NodeID'; 'PageRank'});
%! assert(size(S.Average), [50 1]);
%! assert(S.NodeID, [1; 2; 3]);

%!test  # one sweep is computed in place, in single precision
%! S = nwSurferScore(nwtest_graph([1 2]), 1);
%! assert(S.PageRank, double(single([0.15; single(0.15) + single(0.85) * single(0.15)])));
%! S = nwSurferScore(G, 1);
%! d = single(0.15);
%! s1 = d; s2 = (1 - d) * (s1 / 2) + d; s3 = (1 - d) * (s1 / 2 + s2) + d;
%! assert(S.PageRank, double([s1; s2; s3]));
%! assert(S.Average, double((s1 + s2 + s3) / 3));

%!test  # defaults equal the explicit values, and empty options take the defaults
%! S = nwSurferScore(G);
%! assert(nwSurferScore(G, 50, 0.15, 'direct', 0), S);
%! assert(nwSurferScore(G, [], [], [], []), S);
%! assert(nwSurferScore(G, 50, single(0.15)), S);

%!test  # iteration counts are truncated toward zero; char and logical options are numbers
%! assert(size(nwSurferScore(G, 2.9).Average), [2 1]);
%! assert(size(nwSurferScore(G, int8(3)).Average), [3 1]);
%! assert(size(nwSurferScore(G, true).Average), [1 1]);
%! assert(size(nwSurferScore(G, '3').Average), [51 1]);     % '3' is character 51
%! assert(nwSurferScore(G, 2, true), nwSurferScore(G, 2, 1));
%! assert(nwSurferScore(G, 2, 0.15, 'direct', 'a'), nwSurferScore(G, 2));

%!test  # the progress flag never carries over to the next call
%! text = nwtest_fake_clock('nwSurferScore(G, 2, 0.15, ''direct'', 1);');
%! assert(! isempty(text));
%! assert(evalc('nwSurferScore(G, 2);'), '');
%! assert(evalc('nwSurferScore(G, 2, 0.15, ''direct'', []);'), '');

%!test  # zero sweeps: no means, every score 0
%! S = nwSurferScore(G, 0);
%! assert(size(S.Average), [0 1]);
%! assert(S.PageRank, [0; 0; 0]);
%! S = nwSurferScore(G, -0.5);
%! assert(size(S.Average), [0 1]);

%!test  # a graph without nodes: NaN means
%! S = nwSurferScore(nwtest_graph([]), 3);
%! assert(S.Average, NaN(3, 1));
%! assert(size(S.NodeID), [0 1]);
%! assert(size(S.PageRank), [0 1]);

%!test  # a node without in-neighbours keeps d; with d = 1 every node scores 1
%! S = nwSurferScore(G, 7, 0.3);
%! assert(S.PageRank(1), double(single(0.3)));
%! S = nwSurferScore(G, 5, 1);
%! assert(S.PageRank, ones(3, 1));
%! assert(S.Average, ones(5, 1));

%!test  # repeated rows count once; a self-loop feeds the node's own previous score
%! assert(nwSurferScore(nwtest_graph([1 2; 1 2; 2 3; 1 3; 1 3])), nwSurferScore(G));
%! S = nwSurferScore(nwtest_graph([1 1; 1 2]), 2);
%! d = single(0.15);
%! a = d; b = (1 - d) * (a / 2) + d;             % sweep 1: node 1 sees its old score 0
%! a = (1 - d) * (a / 2) + d; b = (1 - d) * (a / 2) + d;
%! assert(S.PageRank, double([a; b]));

%!test  # directions: 'inverse' follows links backwards, 'both' both ways
%! S = nwSurferScore(nwtest_graph([1 2]), 2, 0.15, 'inverse');   % node 2 feeds node 1
%! d = single(0.15);
%! assert(S.PageRank, double([(1 - d) * d + d; d]));
%! B = nwSurferScore(G, 20, 0.15, 'BOTH');
%! U = nwSurferScore(nwtest_graph([1 2; 2 1; 2 3; 3 2; 1 3; 3 1]), 20);
%! assert(B, U);

%!test  # progress flag: floor(x + 0.5) must be non-zero
%! assert(isempty(evalc('nwSurferScore(G, 2, 0.15, ''direct'', 0.49);')));
%! assert(isempty(evalc('nwSurferScore(G, 2, 0.15, ''direct'', NaN);')));
%! assert(isempty(evalc('nwSurferScore(G, 2, 0.15, ''direct'', -0.5);')));
%! assert(~isempty(evalc('nwSurferScore(G, 2, 0.15, ''direct'', 0.5);')));
%! assert(~isempty(evalc('nwSurferScore(G, 2, 0.15, ''direct'', -0.6);')));

%!test  # progress lines: one at the start of every sweep but the first, one after the last
%! text = nwtest_fake_clock('nwSurferScore(G, 4, 0.15, ''direct'', 1);');
%! expected = sprintf(['Pre-allocating memmory and computing node degrees. Should take few seconds.\n' ...
%!   'Progress: Node 1 of 4, (25%%), Elapsed: 2.000000sec. Left: 6.000000.\n' ...
%!   'Progress: Node 2 of 4, (50%%), Elapsed: 2.000000sec. Left: 2.000000.\n' ...
%!   'Progress: Node 3 of 4, (75%%), Elapsed: 2.000000sec. Left: 0.666667.\n' ...
%!   'Progress: Node 4 of 4, (100%%), Elapsed: 2.000000sec. Left: 0.000000.\n']);
%! assert(text, expected);
%! text = evalc('nwSurferScore(G, 0, 0.15, ''direct'', 1);');
%! assert(text, sprintf('Pre-allocating memmory and computing node degrees. Should take few seconds.\n'));

%!test  # the first output is returned with nlhs 0
%! nwSurferScore(G);
%! assert(isstruct(ans));

%!test  # bad inputs
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! nwtest_bad_inputs('nwSurferScore', {
%!   {}, 'One to five input arguments allowed.'
%!   {}, {'One to five input arguments allowed.', 2}
%!   {G, 1, 1, 'direct', 0, 6}, 'One to five input arguments allowed.'
%!   {G}, {'Up to 1  output arguments allowed.', 2}
%!   {G, 1, 1, 'sideways'}, '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.Got: sideways'
%!   {G, 1, 1, 7}, '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.'
%!   {5, 1, 1, 'nope'}, '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.Got: nope'
%!   {5}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {G, -1}, 'NumberOfIterations must be a whole number from 0 to 2147483647; got -1.'
%!   {G, 2^31}, 'NumberOfIterations must be a whole number from 0 to 2147483647; got 2147483648.'
%!   {G, {3}}, 'NumberOfIterations must be a number; got a cell array.'
%!   {G, 3, struct()}, 'DampingFactor must be a number; got a struct array.'
%!   {G, 3, 0.15, 'direct', {1}}, 'ShowProgress must be a number; got a cell array.'
%!   {nwtest_graph([1 0]), 1}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 1 holds 0.'
%!   {nwtest_graph([1 2; NaN 1])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%! });

%!test  # cross-check: 200 sweeps on the karate club equal N times networkx's PageRank
%! G = nwtest_network('karate');
%! S = nwSurferScore(G, 200, 0.15, 'both');
%! expected = nwtest_oracle('pagerank', 'karate', '0.15');
%! assert(S.PageRank, expected(:), -1e-4);

%!function S = reference_pagerank(rows, sweeps, d, direction)
%! % The in-place sweeps written out plainly, one division per link entry, in single precision.
%! s = ceil(rows(:, 1) - 0.5); t = ceil(rows(:, 2) - 0.5);
%! switch direction   % list of v: the nodes whose scores flow into v
%!   case 'direct',  owner = t; from = s;
%!   case 'inverse', owner = s; from = t;
%!   case 'both',    owner = [t; s]; from = [s; t];
%! end
%! n = max([s; t]);
%! lists = cell(n, 1);
%! count = zeros(n, 1);
%! for v = 1:n
%!   lists{v} = unique(from(owner == v))';
%!   count(lists{v}) += 1;
%! end
%! d = single(d); score = zeros(n, 1, 'single'); average = zeros(sweeps, 1, 'single');
%! for j = 1:sweeps
%!   for v = 1:n
%!     acc = single(0);
%!     for p = lists{v}
%!       acc = acc + score(p) / single(count(p));
%!     end
%!     score(v) = (1 - d) * acc + d;
%!     average(j) = average(j) + score(v);
%!   end
%!   average(j) = average(j) / single(n);
%! end
%! S = struct('Average', double(average), 'NodeID', (1:n)', 'PageRank', double(score));
%!endfunction

%!test  # equals the plain in-place sweeps exactly, bit for bit, in every direction
%! rand('seed', 11);
%! rows = [floor(rand(600, 2) * 120) + 1, ones(600, 1)];
%! rows(1:15, 2) = rows(1:15, 1);            % self-loops
%! rows = [rows; rows(1:40, :)];             % repeats
%! G = nwtest_graph(rows);
%! for d = {'direct', 'inverse', 'both'}
%!   assert(nwSurferScore(G, 6, 0.2, d{1}), reference_pagerank(rows, 6, 0.2, d{1}));
%! end

%!test  # failed calls, one of them mid-run, leave nothing that changes a later result
%! big = nwtest_graph([1 2; 2 3; 3 1; 3 4; 5 1; 6 6; 2 7]);
%! expected = nwSurferScore(G, 9);
%! nwSurferScore(big, 9, 0.3, 'both');
%! nwtest_error(@() nwSurferScore(big, 9, 0.15, 'sideways'));
%! nwtest_error(@() nwSurferScore(5, 9));
%! nwtest_error(@() nwSurferScore(big, -1));
%! assert(nwtest_error(@() nwtest_fake_clock(@() nwSurferScore(big, 9, 0.3, 'both', 1), 'stopwatch failed')), 'stopwatch failed');
%! assert(nwSurferScore(G, 9), expected);

%!function check_after(output, after)
%! assert(~isempty(strfind(output, 'nwSurferScore: Not enough memory to complete the command.')), '%s', output);
%! assert(~isempty(strfind(output, after)), '%s', output);
%!endfunction

%!test  # 2^31 - 1 sweeps need 24 GiB for the means and "Average": the memory error, under an address-space cap and in a 2 GiB memory cgroup, and the session goes on
%! d = single(0.15);
%! after = sprintf('after %.9g %.9g', double([d; (1 - d) * d + d]));
%! lines = {
%!   'G = nwtest_graph([1 2]);'
%!   'try, nwSurferScore(G, 2^31 - 1); disp(''no error''); catch err, disp(err.message); end'
%!   'S = nwSurferScore(G, 1); printf(''after %.9g %.9g\n'', S.PageRank);'
%! };
%! for output = nwtest_memory_caps(lines, 3 * 2^30)
%!   check_after(output{1}, after);
%! end

%!test  # Ctrl-C stops 10^8 sweeps of a 3,000-node ring at once, frees what the call held, and the next call is right
%! after = nwtest_interrupt({
%!   'G = nwtest_graph([(1:3000)'' [2:3000 1]'']);'
%!   'nwSurferScore(G, 1);'
%!   'rss = @() str2double(regexp(fileread(''/proc/self/status''), ''VmRSS:\s*(\d+)'', ''tokens'', ''once''));'
%!   'before = rss();'
%! }, 'nwSurferScore(G, 1e8)', {
%!   'printf(''grown %d\n'', rss() - before);'             % the 400 MB of means are freed at once
%!   'S = nwSurferScore(nwtest_graph([1 2]), 1); printf(''%.9g %.9g\n'', S.PageRank);'
%!   'S = nwSurferScore(G, 2); printf(''%.9g\n'', S.Average);'
%! });
%! d = single(0.15);
%! lines = strtrim(strsplit(strtrim(after), "\n"));
%! assert(lines{2}, sprintf('%.9g %.9g', double([d; (1 - d) * d + d])));
%! expected = nwSurferScore(nwtest_graph([(1:3000)' [2:3000 1]']), 2);
%! assert(lines{3}, sprintf('%.9g', expected.Average(1)));
%! assert(lines{4}, sprintf('%.9g', expected.Average(2)));
%! if isempty(strfind(getenv('LD_PRELOAD'), 'asan'))       % ASan keeps freed memory in quarantine
%!   grown = sscanf(lines{1}, 'grown %d');
%!   assert(grown < 100 * 1024, '%s', after);
%! end
