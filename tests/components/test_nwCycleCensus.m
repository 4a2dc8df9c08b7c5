% nwCycleCensus: simple cycles of the undirected graph up to a length, each from its smallest node.

%!function cycles = listed(rows, varargin)
%!  % Every cycle found, one row each (padded with zeros), in the order of ByLength.
%!  [S, B] = nwCycleCensus(nwtest_graph(rows), varargin{:});
%!  assert(S.CircleSize, 1:numel(B));
%!  assert(S.NumberOfCircles, reshape([B.NumberOfCircles], 1, []));
%!  cycles = zeros(0, numel(B));
%!  for k = 1:numel(B)
%!    assert(B(k).CircleLength, k);
%!    assert(size(B(k).Circles), [B(k).NumberOfCircles k]);
%!    cycles = [cycles; B(k).Circles zeros(B(k).NumberOfCircles, numel(B) - k)];
%!  end
%!endfunction

%!function check_oracle(name, bound)
%!  % The counts and the cycles, in order, equal those of the networkx reference.
%!  ref = nwtest_oracle('cycles', 'census', name, num2str(bound));
%!  [S, B] = nwCycleCensus(nwtest_network(name), bound);
%!  assert(S.NumberOfCircles, ref.counts(:)');
%!  flat = ref.flat(:);
%!  for k = 1:numel(B)
%!    c = ref.counts(k);
%!    assert(B(k).Circles, reshape(flat(1:c * k), k, c)');
%!    flat = flat(c * k + 1:end);
%!  end
%!endfunction

%!test  # a triangle: the field order, the shapes, and lengths 1 and 2 always present and empty
%! [S, B] = nwCycleCensus(nwtest_graph([1 2; 2 3; 3 1]));
%! assert(fieldnames(S), {'CircleSize'; 'NumberOfCircles'});
%! assert(fieldnames(B), {'CircleLength'; 'NumberOfCircles'; 'Circles'});
%! assert(S.CircleSize, [1 2 3]);
%! assert(S.NumberOfCircles, [0 0 1]);
%! assert(size(B), [1 3]);
%! assert(B(3).Circles, [1 2 3]);
%! assert([B.NumberOfCircles], [0 0 1]);
%! assert(size(B(1).Circles), [0 1]);
%! assert(size(B(2).Circles), [0 2]);

%!test  # small graphs: the cycles in canonical order, by smallest node, then along the paths
%! cases = {
%!   [1 3; 3 2; 2 1],                         [1 2 3]             % directions do not matter
%!   [1 2; 2 3; 3 4; 4 1],                    [1 2 3 4]
%!   [1 2; 1 3; 1 4; 2 3; 2 4; 3 4],          [1 2 3; 1 2 4; 1 3 4; 2 3 4]   % K4: no 4-cycle
%!   % 1 - 2 - 3 - 4 - 1 with the chord 2 - 4: the chord is not at the smallest node
%!   [1 2; 2 3; 3 4; 4 1; 2 4],               [1 2 4 0; 2 3 4 0; 1 2 3 4]
%!   % the same square with the chord 1 - 3 at its smallest node: the square is not reported
%!   [1 2; 2 3; 3 4; 4 1; 1 3],               [1 2 3; 1 3 4]
%!   [4 2; 2 3; 3 4; 6 1; 5 6; 1 5],          [1 5 6; 2 3 4]      % the order of the rows does not matter
%!   % 1 - 5 - 2 - 4 - 3 - 1: the second node is the smaller neighbour of the first
%!   [1 5; 5 2; 2 4; 4 3; 3 1],               [1 3 4 2 5]
%!   [1 2; 2 1; 3 3; 1 2; 4 5; 5 4],          zeros(0, 0)         % no cycle: pairs, self-loops, repeats
%!   [1 2; 2 3; 3 1; 1 1; 2 2; 3 1; 1 3],     [1 2 3]
%!   [],                                      zeros(0, 0)
%! };
%! for k = 1:rows(cases)
%!   assert(listed(cases{k, 1}), cases{k, 2});
%! end

%!test  # the bound: default 10 (also when empty), rounded half up, low 32 bits, Inf is no bound
%! ring = @(n) [(1:n)' [2:n 1]'];
%! count = @(rows, varargin) sum(nwCycleCensus(nwtest_graph(rows), varargin{:}).NumberOfCircles);
%! cases = {
%!   % rows      bound args              cycles
%!   ring(10),   {},                     1
%!   ring(11),   {},                     0
%!   ring(11),   {[]},                   0
%!   ring(11),   {''},                   0
%!   ring(11),   {11},                   1
%!   ring(4),    {3},                    0
%!   ring(4),    {3.5},                  1
%!   ring(3),    {2.5},                  1
%!   ring(3),    {2.49},                 0
%!   ring(3),    {0},                    0
%!   ring(3),    {1},                    0
%!   ring(3),    {2},                    0
%!   ring(3),    {NaN},                  0
%!   ring(4),    {2^32 + 4},             1                  % the low 32 bits: 4
%!   ring(5),    {2^32 + 4},             0
%!   ring(60),   {-1},                   1                  % 2^32 - 1: no bound
%!   ring(60),   {-0.6},                 1                  % rounds to -1: no bound
%!   ring(3),    {-0.5},                 0                  % rounds to 0
%!   ring(12),   {2^32 + 11.5},          1                  % 2^32 + 12: the low 32 bits, 12
%!   ring(3),    {2^32 - 0.5},           0                  % rounds to 2^32: the low 32 bits, 0
%!   ring(60),   {Inf},                  1
%!   ring(60),   {-Inf},                 1
%!   ring(60),   {2^32 - 1},             1
%!   ring(60),   {2^32},                 0                  % the low 32 bits: 0
%!   ring(4),    {int8(4)},              1
%!   ring(4),    {single(3.5)},          1
%!   ring(4),    {[4 3]},                1                  % the first element
%!   ring(60),   {'A'},                  1                  % a character reads as its code, 65
%! };
%! for k = 1:rows(cases)
%!   assert(count(cases{k, 1}, cases{k, 2}{:}), cases{k, 3});
%! end
%! [S, B] = nwCycleCensus(nwtest_graph(ring(4)), 3);
%! assert(S.CircleSize, zeros(1, 0));
%! assert(S.NumberOfCircles, zeros(1, 0));
%! assert(size(B), [1 0]);
%! assert(fieldnames(B), {'CircleLength'; 'NumberOfCircles'; 'Circles'});

%!test  # every call without a bound takes 10, whatever an earlier call set
%! G = nwtest_graph([(1:12)' [2:12 1]']);
%! assert(nwCycleCensus(G, Inf).NumberOfCircles(12), 1);
%! assert(nwCycleCensus(G).NumberOfCircles, zeros(1, 0));
%! nwtest_error(@() nwCycleCensus(G, {Inf}));
%! assert(nwCycleCensus(G).NumberOfCircles, zeros(1, 0));

%!test  # with one output or none only Summary is returned
%! G = nwtest_graph([1 2; 2 3; 3 1]);
%! S = nwCycleCensus(G);
%! nwCycleCensus(G);
%! assert(ans, S);
%! assert(S.NumberOfCircles, [0 0 1]);

%!test  # no bound on a ring of 50,000 nodes: one cycle, without deep recursion or path copies
%! n = 50000;
%! [S, B] = nwCycleCensus(nwtest_graph([(1:n)' [2:n 1]']), Inf);
%! assert(size(S.NumberOfCircles), [1 n]);
%! assert(find(S.NumberOfCircles), n);
%! assert(B(n).Circles, 1:n);
%! % a chain of 50,000 nodes closed by one link at each end into a triangle with node 1
%! [S, B] = nwCycleCensus(nwtest_graph([(2:n)' (3:n+1)'; 1 2; n+1 1]), -1);
%! assert(B(n + 1).Circles, 1:n+1);

%!test  # a failed call leaves nothing behind: a large result, failed calls, then a small graph
%! big = nwtest_graph([(1:2000)' [2:2000 1]']);
%! assert(nwCycleCensus(big, Inf).NumberOfCircles(2000), 1);
%! nwtest_error(@() nwCycleCensus(nwtest_graph([1 2; 2 NaN])));
%! nwtest_error(@() nwCycleCensus(big, struct()));
%! [S, B] = nwCycleCensus(nwtest_graph([1 2; 2 3; 3 1]), Inf);
%! assert(S.NumberOfCircles, [0 0 1]);
%! assert(B(3).Circles, [1 2 3]);

%!test  # bad inputs
%! G = nwtest_graph([1 2; 2 3; 3 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwCycleCensus', {
%!   {}, ' one or two input arguments required.'
%!   {G, 3, 1}, ' one or two input arguments required.'
%!   {G, 3, 1}, {' one or two input arguments required.', 3}
%!   {G}, {'one or two output arguments allowed.', 3}
%!   {5}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {5, {3}}, kind                                    % the graph is checked before the bound
%!   {G, {3}}, 'MaxCircleLength must be a number; got a cell array.'
%!   {G, {}}, 'MaxCircleLength must be a number; got a cell array.'
%!   {G, struct('n', 3)}, 'MaxCircleLength must be a number; got a struct array.'
%!   {nwtest_graph([1 2; 2 NaN]), {3}}, [bad_id 'row 2 holds NaN.']
%!   {struct('Type', 'Graph', 'Data', {})}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph')}, 'Graph must have a field "Data".'
%!   {struct('Type', 'Graph', 'Data', int32([1 2]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', [1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {nwtest_graph([1 2; 1 0])}, [bad_id 'row 2 holds 0.']
%!   {nwtest_graph([1 2; 0.5 1])}, [bad_id 'row 2 holds 0.5.']                 % halves round down
%!   {nwtest_graph([-1 2])}, [bad_id 'row 1 holds -1.']
%!   {nwtest_graph([Inf 1])}, [bad_id 'row 1 holds Inf.']
%!   {nwtest_graph([1 4294967295])}, [bad_id 'row 1 holds 4294967295.']
%!   {nwtest_graph([1 4294967295.5])}, [bad_id 'row 1 holds 4294967295.5.']
%! });
%! assert(nwCycleCensus(nwtest_graph([1.5 2.5; 2.5 3.49; 3.49 1.5])).NumberOfCircles, [0 0 1]);

%!test  # cross-check: bound 3 gives the triangles of the karate club, in order
%! check_oracle('karate', 3);

%!test  # cross-check: bounds 4 to 8 and none give the cycles without a chord at their smallest node
%! check_oracle('karate', 6);
%! check_oracle('karate', 8);
%! check_oracle('lesmis', 4);
%! check_oracle('lesmis', 5);
%! check_oracle('lesmis', 6);
%! check_oracle('florentine', Inf);

%!test  # a census too large for the memory ends with the memory error, and the session goes on
%! % 50 nodes of mean degree 12: the cycles up to 8 nodes (and up to the default 10) take many GB;
%! % 40 nodes without a bound take more. Each call fails with and without the listing asked for;
%! % then a small census, and bound 7 (10.6 million cycles) that fits and stays as it was.
%! lines = {
%!   'G = nwNewNetwork([mod((1:600)''*7, 50)+1 mod((1:600)''*11, 49)+1 ones(600, 1)]);'
%!   'G40 = nwNewNetwork([mod((1:300)''*7, 40)+1 mod((1:300)''*11, 39)+1 ones(300, 1)]);'
%!   'calls = {@() nwCycleCensus(G, 8), @() nwCycleCensus(G), @() nwCycleCensus(G40, -1)};'
%!   'for k = 1:numel(calls)'
%!   '  try, calls{k}(); disp(''no error''); catch err, disp(err.message); end'
%!   '  try, [S, B] = calls{k}(); disp(''no error''); catch err, disp(err.message); end'
%!   'end'
%!   '[S, B] = nwCycleCensus(nwNewNetwork([1 2; 2 3; 3 1]), Inf);'
%!   'printf(''small %s %s\n'', mat2str(S.NumberOfCircles), mat2str(B(3).Circles));'
%!   '[S, B] = nwCycleCensus(G, 7);'
%!   'C = B(7).Circles;'
%!   'printf(''fits %s %d %d\n'', mat2str(S.NumberOfCircles), sum(mod((1:rows(C))'', 1009) .* (C * (1:7)'')), sum(C(:)));'
%!   'B7 = B(1:6); C = []; B = [];'
%!   '[S, B] = nwCycleCensus(G, 6);'
%!   'printf(''same below 7 %d\n'', isequal(B, B7));'
%! };
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   output = output{1};
%!   assert(numel(strfind(output, 'nwCycleCensus: Not enough memory to complete the command.')), 6, output);
%!   assert(isempty(strfind(output, 'no error')), output);
%!   assert(~isempty(strfind(output, 'small [0 0 1] [1 2 3]')), output);
%!   assert(~isempty(strfind(output, 'fits [0 0 1412 13675 102656 989355 9494879] 3837531015236 1659944522')), output);
%!   assert(~isempty(strfind(output, 'same below 7 1')), output);
%! end

%!test  # Ctrl-C stops a long census, and the next census is right
%! % 1 - 2, 1 - 3, 2 - 4, 3 - 4, 4 linked with every node of the complete graph on 5..34: from node 1
%! % the search runs through the paths of the complete graph, which can close only through 4, already
%! % on the path. Bound 10 takes seconds, 12 much longer; the cycles are the 4495 triangles and 1 2 4 3.
%! setup = {
%!   'D = 5:34; [a, b] = meshgrid(D);'
%!   'G = nwNewNetwork([1 2; 1 3; 2 4; 3 4; 4 * ones(30, 1) D''; a(a < b) b(a < b)]);'
%! };
%! after = nwtest_interrupt(setup, 'nwCycleCensus(G, 12)', {
%!   '[S, B] = nwCycleCensus(G, 8); printf(''%s %s\n'', mat2str(S.NumberOfCircles), mat2str(B(4).Circles));'
%!   'disp(mat2str(nwCycleCensus(nwNewNetwork([1 2; 2 3; 3 4; 4 1])).NumberOfCircles))'
%! });
%! assert(strtrim(after), sprintf('[0 0 4495 1] [1 2 4 3]\n[0 0 0 1]'));
