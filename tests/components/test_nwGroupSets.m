% nwGroupSets: clusters of the nodes reachable from successive seeds, one warning per cluster.

%!function [C, S, counts] = groupsets(rows, varargin)
%!  % The clusters, their sizes and the four numbers of every warning line, one row per warning.
%!  G = nwtest_graph(rows);
%!  text = evalc('[C, S] = nwGroupSets(G, varargin{:});');
%!  tokens = regexp(text, 'List Size: before = (-?\d+), after = (-?\d+), diff=(-?\d+), Neighbours=(-?\d+)', 'tokens');
%!  counts = zeros(numel(tokens), 4);
%!  for k = 1:numel(tokens)
%!    counts(k, :) = str2double(tokens{k});
%!  end
%!endfunction

%!function check_oracle(name, direction)
%!  % The clusters and the running counts equal the networkx reference's.
%!  ref = nwtest_oracle('cycles', 'groupsets', name, direction);
%!  G = nwtest_network(name);
%!  text = evalc('[C, S] = nwGroupSets(G, direction);');
%!  assert(C, mat2cell(ref.members(:), ref.sizes(:), 1));
%!  assert(S, ref.sizes(:));
%!  tokens = regexp(text, 'before = (\d+), after = (\d+)', 'tokens');
%!  assert(numel(tokens), numel(ref.sizes));
%!  counts = cellfun(@str2double, vertcat(tokens{:}));
%!  assert(counts, [ref.before(:) ref.after(:)]);
%!endfunction

%!test  # small graphs: clusters, sizes and the numbers of every warning (before, after, diff, size)
%! cases = {
%!   % rows                 direction  clusters                warnings
%!   [1 2; 3 4; 2 5],       'both',    {[1; 2; 5]; [3; 4]},    [5 2 3 3; 2 0 2 2]
%!   [1 2; 3 2],            'direct',  {[1; 2]; [2; 3]},       [3 1 2 2; 1 0 1 2]   % 2 is held twice
%!   [2 1],                 'direct',  {1; [1; 2]},            [2 1 1 1; 1 0 1 2]   % seed 1 reaches nothing
%!   [2 1],                 'inverse', {[1; 2]},               [2 0 2 2]
%!   [1 2],                 'inverse', {1; [1; 2]},            [2 1 1 1; 1 0 1 2]
%!   [1 2; 2 3; 3 4],       'direct',  {[1; 2; 3; 4]},         [4 0 4 4]            % 1 -> 2 -> 3 -> 4
%!   [3 3; 1 2],            'direct',  {[1; 2]; 3},            [3 1 2 2; 1 0 1 1]   % a self-loop alone
%!   [1 2; 1 2; 2 1],       'both',    {[1; 2]},               [2 0 2 2]            % repeated rows
%!   % 5 -> 1 -> 3, 4 -> 2: seed 1 reaches 3; seed 2 nothing; seed 4 reaches 2; seed 5 reaches 1, 3
%!   [5 1; 1 3; 4 2],       'direct',  {[1; 3]; 2; [2; 4]; [1; 3; 5]}, [5 3 2 2; 3 2 1 1; 2 1 1 2; 1 0 1 3]
%!   [5 1; 1 3; 4 2],       'both',    {[1; 3; 5]; [2; 4]},    [5 2 3 3; 2 0 2 2]
%!   [7 9; 9 8],            'both',    {[7; 8; 9]},            [3 0 3 3]            % IDs that do not occur are no nodes
%!   [2.5 1.5; 0.5 4],      'direct',  {[1; 4]; 2; [2; 3]},    [4 2 2 2; 2 1 1 1; 1 0 1 2]  % halves round up: 3 -> 2, 1 -> 4
%! };
%! for k = 1:rows(cases)
%!   [C, S, counts] = groupsets(cases{k, 1}, cases{k, 2});
%!   assert(C, cases{k, 3});
%!   assert(S, cellfun(@numel, cases{k, 3}));
%!   assert(counts, cases{k, 4});
%! end

%!test  # the default direction is 'direct'; words in any letter case; one output, or none
%! G = nwtest_graph([5 1; 1 3; 4 2]);
%! warning('off', 'all', 'local');
%! C = nwGroupSets(G, 'direct');
%! assert(nwGroupSets(G), C);
%! assert(nwGroupSets(G, 'Direct'), C);
%! assert(nwGroupSets(G, 'BOTH'), nwGroupSets(G, 'both'));
%! assert(nwGroupSets(G, 'inVerse'), nwGroupSets(G, 'inverse'));
%! nwGroupSets(G);
%! assert(ans, C);

%!test  # no rows: a 0-by-1 cell and sizes, and no warning; only columns 1 and 2 are read
%! [C, S, counts] = groupsets([]);
%! assert(C, cell(0, 1));
%! assert(S, zeros(0, 1));
%! assert(counts, zeros(0, 4));
%! [C, S] = nwGroupSets(struct('Type', 'Graph', 'Data', zeros(0, 1)), 'both');
%! assert(C, cell(0, 1));
%! warning('off', 'all', 'local');
%! assert(nwGroupSets(struct('Type', 'Graph', 'Data', [1 2]), 'both'), {[1; 2]});
%! assert(nwGroupSets(nwtest_graph([1 2 NaN; 2 3 Inf]), 'both'), {[1; 2; 3]});

%!test  # IDs up to 2^32 - 2 and far apart: nothing wraps, no per-ID memory
%! [C, S, counts] = groupsets([4294967294 1; 4e9 3e9], 'both');
%! assert(C, {[1; 4294967294]; [3e9; 4e9]});
%! [C, S, counts] = groupsets([4294967294 1; 4e9 3e9], 'direct');
%! assert(C, {1; 3e9; [3e9; 4e9]; [1; 4294967294]});

%!test  # many small clusters: 2 -> 1, 4 -> 3, ..., 40 -> 39 under 'direct' gives {1}, {1, 2}, {3}, ...
%! [C, S, counts] = groupsets([(2:2:40)' (1:2:39)'], 'direct');
%! expected = cell(40, 1);
%! expected(1:2:end) = num2cell(1:2:39);
%! expected(2:2:end) = num2cell([1:2:39; 2:2:40], 1);
%! assert(C, expected);
%! assert(counts(end, :), [1 0 1 2]);

%!test  # deep searches: chains of 200,000 nodes in every direction give one cluster
%! n = 200000;
%! chain = [(1:n-1)' (2:n)'];                 % 1 -> 2 -> ... -> n
%! [C, S, counts] = groupsets(chain, 'direct');
%! assert(C, {(1:n)'});
%! assert(counts, [n 0 n n]);
%! [C, S, counts] = groupsets(chain, 'both');
%! assert(C, {(1:n)'});
%! [C, S, counts] = groupsets(fliplr(chain), 'inverse');
%! assert(C, {(1:n)'});

%!test  # a failed call leaves nothing behind: a large graph, a failed call, then a small graph
%! warning('off', 'all', 'local');
%! big = nwtest_graph([(1:1000)' [2:1000 1]']);
%! assert(nwGroupSets(big, 'both'), {(1:1000)'});
%! nwtest_error(@() nwGroupSets(big, 'sideways'));
%! nwtest_error(@() nwGroupSets(nwtest_graph([1 2; 2 NaN]), 'both'));
%! assert(nwGroupSets(nwtest_graph([1 2]), 'both'), {[1; 2]});
%! assert(nwGroupSets(nwtest_graph([3 2])), {2; [2; 3]});

%!test  # bad inputs
%! G = nwtest_graph([1 2; 2 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! not_text = '1 "Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! not_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwGroupSets', {
%!   {}, 'One or two input arguments required.'
%!   {G, 'both', 1}, 'One or two input arguments required.'
%!   {G, 'both', 1}, {'One or two input arguments required.', 3}
%!   {G}, {'Af most two output arguments allowed.', 3}
%!   {5}, kind
%!   {5, 7}, kind                                      % the type is checked before the direction
%!   {struct('Data', [1 2 1]), 'both'}, kind
%!   {G, []}, not_text                                 % an empty direction is no default
%!   {G, 7}, not_text
%!   {G, {'both'}}, not_text
%!   {G, ''}, not_word
%!   {G, ' both'}, not_word
%!   {G, 'sideways'}, not_word
%!   {G, 'both           '}, not_word                  % 15 characters
%!   {G, 'both            '}, not_word                 % 16 characters
%!   {G, 'inverseinverseinverse'}, not_word
%!   {nwtest_graph([1 0]), 'sideways'}, not_word       % the direction is read before "Data"
%!   {struct('Type', 'Graph', 'Data', {})}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph')}, 'Graph must have a field "Data".'
%!   {struct('Type', 'Graph', 'Data', int32([1 2]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', [1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {nwtest_graph([1 2; 1 0])}, [bad_id 'row 2 holds 0.']
%!   {nwtest_graph([1 2; 0.49 1])}, [bad_id 'row 2 holds 0.49.']
%!   {nwtest_graph([-0.5 2])}, [bad_id 'row 1 holds -0.5.']
%!   {nwtest_graph([-0.6 2])}, [bad_id 'row 1 holds -0.6.']
%!   {nwtest_graph([1 NaN])}, [bad_id 'row 1 holds NaN.']
%!   {nwtest_graph([-Inf 1])}, [bad_id 'row 1 holds -Inf.']
%!   {nwtest_graph([1 4294967295])}, [bad_id 'row 1 holds 4294967295.']
%!   {nwtest_graph([1 4294967294.5])}, [bad_id 'row 1 holds 4294967294.5.']
%!   {nwtest_graph([2^32 + 1 1])}, [bad_id 'row 1 holds 4294967297.']
%! });
%! warning('off', 'all', 'local');
%! assert(nwGroupSets(nwtest_graph([0.5 4294967293.5]), 'both'), {[1; 4294967294]});

%!test  # cross-check: 'both' gives networkx's connected components, ordered by smallest member
%! check_oracle('karate', 'both');
%! check_oracle('lesmis', 'both');
%! check_oracle('random_multi', 'both');

%!test  # cross-check: 'direct' and 'inverse' give the greedy cover by descendants (ancestors)
%! check_oracle('random_directed', 'direct');
%! check_oracle('random_multi', 'direct');
%! check_oracle('random_multi', 'inverse');

%!test  # overlapping clusters too large for the memory end with the memory error, and the session goes on
%! % Seeds 1..m each linked to a directed ring of 10^6 nodes: under 'direct' every seed's cluster
%! % holds the whole ring. 1000 seeds give 10^9 members; 20 seeds fit.
%! lines = {
%!   'warning(''off'', ''all'');'
%!   'c = 10^6; seeded = @(m) [(1:m)'' (m + 1) * ones(m, 1); (m+1:m+c)'' [m+2:m+c m+1]''];'
%!   'G = nwNewNetwork(seeded(1000)); T = nwNewNetwork(fliplr(seeded(1000)));'
%!   'try, nwGroupSets(G); disp(''no error''); catch err, disp(err.message); end'
%!   'try, C = nwGroupSets(G, ''direct''); disp(''no error''); catch err, disp(err.message); end'
%!   'try, [C, S] = nwGroupSets(T, ''inverse''); disp(''no error''); catch err, disp(err.message); end'
%!   'G = []; T = [];'
%!   '[C, S] = nwGroupSets(nwNewNetwork([3 2; 1 1]));'
%!   'printf(''small %d %d %d %s\n'', isequal(C, {1; 2; [2; 3]}), isequal(S, [1; 1; 2]), numel(C), mat2str(S));'
%!   '[C, S] = nwGroupSets(nwNewNetwork(seeded(20)), ''direct''); ring = (21:20+c)'';'
%!   'same = numel(C) == 20 && all(S == c + 1); for k = 1:20, same = same && isequal(C{k}, [k; ring]); end'
%!   'printf(''fits %d\n'', same);'
%! };
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   output = output{1};
%!   assert(numel(strfind(output, 'nwGroupSets: Not enough memory to complete the command.')), 3, output);
%!   assert(isempty(strfind(output, 'no error')), output);
%!   assert(~isempty(strfind(output, 'small 1 1 3 [1;1;2]')), output);
%!   assert(~isempty(strfind(output, 'fits 1')), output);
%! end

%!test  # Ctrl-C stops a long cover, and the next call is right
%! % Seeds 1..10^4 each linked to node 10001, whose list holds a million repeated self-loops: every
%! % cluster is {seed, 10001}, and every search runs through that list.
%! setup = 'warning(''off'', ''all''); m = 10^4; G = nwNewNetwork([(1:m)'' (m+1) * ones(m, 1); (m+1) * ones(10^6, 2)]);';
%! after = nwtest_interrupt(setup, 'nwGroupSets(G)', {
%!   '[C, S] = nwGroupSets(nwNewNetwork([1 5; 5 5; 2 5; 2 5]));'
%!   'printf(''%d %s\n'', isequal(C, {[1; 5]; [2; 5]}), mat2str(S));'
%! });
%! assert(strtrim(after), '1 [2;2]');
