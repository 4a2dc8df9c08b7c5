% nwCyclesByLength: directed cycles that close a shortest path, one per column, grouped by length.

%!function [B, c] = bylength(rows, varargin)
%!  [B, c] = nwCyclesByLength(nwtest_graph(rows), varargin{:});
%!endfunction

%!function R = diamonds(k)
%!  % k diamonds in series: hub 3i+1 -> 3i+2, 3i+3 -> hub 3i+4 for i = 0..k-1 (2^k shortest paths).
%!  hubs = 3 * (0:k-1)' + 1;
%!  R = [hubs hubs+1; hubs hubs+2; hubs+1 hubs+3; hubs+2 hubs+3];
%!endfunction

%!function check_oracle(name)
%!  % The cycles of the network's rows as listed equal those of the reference built on networkx's
%!  % all_shortest_paths; with the flag set, the same without the lengths 1 and 2.
%!  ref = nwtest_oracle('cycles', 'bylength', name);
%!  G = nwNewNetwork(double(ref.edges), name);
%!  for skip = [0 1]
%!    [B, c] = nwCyclesByLength(G, skip);
%!    keep = ref.lengths(:) > 2 * skip;
%!    assert([B.CircleLength], ref.lengths(keep)');
%!    assert(c, [ref.counts(keep)' 0]);
%!    flat = ref.flat(:);
%!    for n = 1:numel(ref.lengths)
%!      k = ref.lengths(n);
%!      m = ref.counts(n);
%!      if keep(n)
%!        assert(B([B.CircleLength] == k).Circles, reshape(flat(1:k * m), k, m));
%!      end
%!      flat = flat(k * m + 1:end);
%!    end
%!  end
%!endfunction

%!test  # a directed triangle: the field order, the shapes, Counts ending in 0
%! [B, c] = bylength([1 2; 2 3; 3 1]);
%! assert(fieldnames(B), {'CircleLength'; 'NumberOfCircles'; 'Circles'});
%! assert(size(B), [1 1]);
%! assert(B.CircleLength, 3);
%! assert(B.NumberOfCircles, 1);
%! assert(B.Circles, [1; 2; 3]);
%! assert(c, [1 0]);

%!test  # small graphs: the cycles of each length, one per column, from their smallest node
%! cases = {
%!   % rows                                      lengths   cycles of each length
%!   [2 3; 3 1; 1 2],                            3,        {[1; 2; 3]}
%!   [1 3; 3 2; 2 1],                            3,        {[1; 3; 2]}
%!   [1 2; 2 3; 3 4; 4 1],                       4,        {[1; 2; 3; 4]}
%!   [1 2; 2 1; 2 3; 3 2; 1 3; 3 1],             2,        {[1 1 2; 2 3 3]}       % only pairs close shortest paths
%!   [1 1],                                      1,        {1}
%!   % 1 -> 2 -> 3 -> 4 -> 1 with 1 <-> 3: the square closes no shortest path from any of its nodes
%!   [1 2; 2 3; 3 4; 4 1; 1 3; 3 1],             [2 3],    {[1; 3], [1 1; 2 3; 3 4]}
%!   % 1 -> 2 -> 4, 1 -> 3 -> 4, 4 -> 1: both shortest paths close a cycle
%!   [1 2; 2 4; 1 3; 3 4; 4 1],                  3,        {[1 1; 2 3; 4 4]}
%!   % 5 -> 7 -> 6 -> 5 and 2 -> 9 -> 2: lengths ascending, each cycle rotated to its smallest node
%!   [5 7; 7 6; 6 5; 9 2; 2 9; 4 4],             [1 2 3],  {4, [2; 9], [5; 7; 6]}
%!   [1 2; 1 2; 2 1; 2 1],                       2,        {[1; 2]}               % repeated rows
%! };
%! for k = 1:rows(cases)
%!   [B, c] = bylength(cases{k, 1});
%!   assert([B.CircleLength], cases{k, 2});
%!   assert([B.NumberOfCircles], cellfun(@columns, cases{k, 3}));
%!   assert({B.Circles}, cases{k, 3});
%!   assert(c, [cellfun(@columns, cases{k, 3}) 0]);
%! end

%!test  # no cycle: a 0-by-1 struct array and Counts [0]; with one output or none only ByLength
%! [B, c] = bylength([1 2; 2 3]);
%! assert(size(B), [0 1]);
%! assert(fieldnames(B), {'CircleLength'; 'NumberOfCircles'; 'Circles'});
%! assert(c, 0);
%! [B, c] = bylength([]);
%! assert(size(B), [0 1]);
%! assert(c, 0);
%! G = nwtest_graph([1 2; 2 1]);
%! B = nwCyclesByLength(G);
%! nwCyclesByLength(G);
%! assert(ans, B);
%! assert(B.Circles, [1; 2]);

%!test  # SkipTrivialCircles: true when floor(x) is not 0; absent or empty is false
%! R = [1 1; 1 2; 2 1; 2 3; 3 4; 4 2];        % [1], [1 2] and [2 3 4]
%! cases = {
%!   {},          [1 2 3]
%!   {[]},        [1 2 3]
%!   {zeros(0, 3)}, [1 2 3]
%!   {0},         [1 2 3]
%!   {0.9},       [1 2 3]
%!   {false},     [1 2 3]
%!   {[0 1]},     [1 2 3]                     % the first element
%!   {1},         3
%!   {-0.2},      3
%!   {NaN},       3
%!   {Inf},       3
%!   {true},      3
%!   {int8(-1)},  3
%!   {'a'},       3
%! };
%! for k = 1:rows(cases)
%!   [B, c] = bylength(R, cases{k, 1}{:});
%!   assert([B.CircleLength], cases{k, 2});
%!   assert(c, [ones(size(cases{k, 2})) 0]);
%! end
%! [B, c] = bylength([1 2; 2 1; 2 3; 3 2; 1 3; 3 1], 1);
%! assert(size(B), [0 1]);
%! assert(c, 0);

%!test  # many shortest paths are enumerated, not stored: 25 diamonds in series, 2^25 paths
%! R = [diamonds(25); 10 1; 77 1];           % 10 -> 1 closes the first three diamonds
%! [B, c] = bylength(R);
%! assert(c, [8 0]);
%! x = dec2bin(0:7) - '0';
%! assert(B.Circles, [ones(1, 8); 2 + x(:, 1)'; 4 * ones(1, 8); 5 + x(:, 2)'; 7 * ones(1, 8); 8 + x(:, 3)'; 10 * ones(1, 8)]);
%! % 1 -> 2, 3 -> 4 -> 1: the two shortest paths of the first diamond close two cycles
%! [B, c] = bylength([diamonds(25); 4 1]);
%! assert(B.Circles, [1 1; 2 3; 4 4]);

%!test  # the 15-by-15 grid given both ways: every tie is a cycle of two nodes
%! [x, y] = meshgrid(1:15);
%! id = (y - 1) * 15 + x;
%! ties = [reshape(id(:, 1:14), [], 1) reshape(id(:, 2:15), [], 1); reshape(id(1:14, :), [], 1) reshape(id(2:15, :), [], 1)];
%! [B, c] = bylength([ties; fliplr(ties)]);
%! assert(c, [420 0]);
%! assert(B.Circles, sortrows(sort(ties, 2))');
%! [B, c] = bylength([ties; fliplr(ties)], true);
%! assert(c, 0);

%!test  # a failed call leaves nothing behind: a large result, failed calls, then a small graph
%! big = nwtest_graph([(1:500)' [2:500 1]'; (2:500)' (1:499)']);
%! [B, c] = nwCyclesByLength(big);
%! assert(c, [499 1 0]);                      % the pairs and the ring of 500
%! nwtest_error(@() nwCyclesByLength(nwtest_graph([1 2; 2 NaN])));
%! nwtest_error(@() nwCyclesByLength(big, {1}));
%! [B, c] = bylength([1 2; 2 3; 3 1]);
%! assert(B.Circles, [1; 2; 3]);
%! assert(c, [1 0]);

%!test  # bad inputs
%! G = nwtest_graph([1 2; 2 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwCyclesByLength', {
%!   {}, ' one or two input arguments required.'
%!   {G, 1, 1}, ' one or two input arguments required.'
%!   {G, 1, 1}, {' one or two input arguments required.', 3}
%!   {G}, {'one or two output arguments allowed.', 3}
%!   {5}, kind
%!   {5, {1}}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {G, {1}}, 'SkipTrivialCircles must be a number; got a cell array.'
%!   {G, struct()}, 'SkipTrivialCircles must be a number; got a struct array.'
%!   {nwtest_graph([1 2; 2 NaN]), {1}}, [bad_id 'row 2 holds NaN.']    % the graph comes first
%!   {struct('Type', 'Graph', 'Data', {})}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph')}, 'Graph must have a field "Data".'
%!   {struct('Type', 'Graph', 'Data', sparse([1 2]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', [1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {nwtest_graph([1 2; 1 0])}, [bad_id 'row 2 holds 0.']
%!   {nwtest_graph([1 2; 0.5 1])}, [bad_id 'row 2 holds 0.5.']
%!   {nwtest_graph([-1 2])}, [bad_id 'row 1 holds -1.']
%!   {nwtest_graph([-Inf 1])}, [bad_id 'row 1 holds -Inf.']
%!   {nwtest_graph([1 4294967295])}, [bad_id 'row 1 holds 4294967295.']
%!   {nwtest_graph([1 4294967295.5])}, [bad_id 'row 1 holds 4294967295.5.']
%! });

%!test  # cross-check: the karate club oriented from low to high IDs, some ties reversed
%! check_oracle('karate_oriented');

%!test  # cross-check: a seeded random digraph of 200 nodes with self-loops and repeated rows
%! check_oracle('random_multi');

%!test  # a search never leaves its source's component: a long chain with one pair costs little
%! % 2 -> 1 -> 2 -> 3 -> ... -> 300000
%! n = 300000;
%! [C, Counts] = nwCyclesByLength(nwtest_graph([(1:n - 1)' (2:n)'; 2 1]));
%! assert(numel(C), 1);
%! assert(C.Circles, [1; 2]);
%! assert(Counts(:)', [1 0]);

%!test  # more cycles than the memory holds end with the memory error, and the session goes on
%! % k diamonds in series closed by a link from the last hub back to 1: 2^k shortest paths from 1,
%! % each closing a cycle of 2k + 1 nodes. 2^30 of them do not fit; 2^16 do, in lexicographic
%! % order: each column the hubs and, between hubs 3i + 1 and 3i + 4, 3i + 2 or 3i + 3 as bit i + 1
%! % (from the highest) of the column's number less 1.
%! lines = {
%!   'hubs = @(k) 3 * (0:k-1)'' + 1;'
%!   'ring = @(k) nwNewNetwork([hubs(k) hubs(k)+1; hubs(k) hubs(k)+2; hubs(k)+1 hubs(k)+3; hubs(k)+2 hubs(k)+3; 3*k+1 1]);'
%!   'G = ring(30);'
%!   'try, nwCyclesByLength(G); disp(''no error''); catch err, disp(err.message); end'
%!   'try, [B, c] = nwCyclesByLength(G); disp(''no error''); catch err, disp(err.message); end'
%!   '[B, c] = nwCyclesByLength(nwNewNetwork([1 2; 2 3; 3 1]));'
%!   'printf(''small %s %s\n'', mat2str(B.Circles), mat2str(c));'
%!   '[B, c] = nwCyclesByLength(ring(16));'
%!   'bits = dec2bin(0:2^16-1, 16)'' - ''0'';'
%!   'expected = zeros(33, 2^16); expected(1:2:33, :) = repmat(hubs(17), 1, 2^16); expected(2:2:32, :) = 3 * (0:15)'' + 2 + bits;'
%!   'printf(''fits %s %d %d\n'', mat2str(c), B.CircleLength, isequal(B.Circles, expected));'
%! };
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   output = output{1};
%!   assert(numel(strfind(output, 'nwCyclesByLength: Not enough memory to complete the command.')), 2, output);
%!   assert(isempty(strfind(output, 'no error')), output);
%!   assert(~isempty(strfind(output, 'small [1;2;3] [1 0]')), output);
%!   assert(~isempty(strfind(output, 'fits [65536 0] 33 1')), output);
%! end

%!test  # Ctrl-C stops a long search, and the next call is right
%! % A directed ring of 100,000 nodes: every source's search goes all the way round.
%! after = nwtest_interrupt('G = nwNewNetwork([(1:100000)'' [2:100000 1]'']);', 'nwCyclesByLength(G)', {
%!   '[B, c] = nwCyclesByLength(nwNewNetwork([(1:100)'' [2:100 1]''; 7 7]));'
%!   'printf(''%s %d %d\n'', mat2str(c), isequal(B(1).Circles, 7), isequal(B(2).Circles, (1:100)''));'
%! });
%! assert(strtrim(after), '[1 1 0] 1 1');
