% nwSinkDepthLevels: flow-hierarchy levels, the longest path down to a node without out-links.

%!shared C, fields
%! C = nwtest_graph([1 2; 2 3]);    % the chain 1 -> 2 -> 3
%! fields = {'NodeIDs'; 'NodeScores'; 'Hist'; 'k'; 'Average'};

%!function out = with_roster(body, f)
%! % Runs f() with an nwVertexRoster that returns the expression body.
%! dir = tempname();
%! mkdir(dir);
%! fid = fopen(fullfile(dir, 'nwVertexRoster.m'), 'w');
%! fprintf(fid, 'function IDs = nwVertexRoster(G)\n  IDs = %s;\nend\n', body);
%! fclose(fid);
%! addpath(dir);
%! unwind_protect
%!   out = f();
%! unwind_protect_cleanup
%!   rmpath(dir);
%!   delete(fullfile(dir, 'nwVertexRoster.m'));
%!   rmdir(dir);
%! end_unwind_protect
%!endfunction

%!function check_levels(S, ids, scores, hist, average)
%! assert(S.NodeIDs, ids(:));
%! assert(S.NodeScores, scores(:));
%! assert(S.Hist, hist(:));
%! assert(S.k, (0:numel(hist) - 1)');
%! assert(S.Average, average, 1e-12);
%!endfunction

%!test  # the chain: levels, fields in order, classes and shapes
%! S = nwSinkDepthLevels(C);
%! assert(fieldnames(S), fields);
%! assert(size(S), [1 1]);
%! assert(structfun(@(x) class(x), S, 'UniformOutput', false), cell2struct(repmat({'double'}, 5, 1), fields));
%! check_levels(S, 1:3, [2 1 0], [1 1 1 0], 1);
%! nwSinkDepthLevels(C);
%! assert(ans, S);

%!test  # debug lines through disp, only with a flag above 0.5; no flag carries over
%! text = evalc('S = nwSinkDepthLevels(C, [], 1);');
%! assert(text, "Oups...3\nNodes Left=0. Last Value= 1 .Deapth=3\nNumber of scored nodes: 3\n");
%! assert(S, nwSinkDepthLevels(C));
%! assert(evalc('nwSinkDepthLevels(C, 1, true);'), "Oups...3\nNodes Left=1. Last Value= 1 .Deapth=2\nNumber of scored nodes: 2\n");
%! assert(evalc('S = nwSinkDepthLevels(C);'), '');
%! for off = {0.5, NaN, 0, [], -1}
%!   assert(evalc('S = nwSinkDepthLevels(C, [], off{1});'), '');
%! end
%! % the sinks print in ascending ID: 5 -> 3, 5 -> 1, 4 -> 5
%! text = evalc('nwSinkDepthLevels(nwtest_graph([5 3; 5 1; 4 5]), [], 1);');
%! assert(text, "Oups...1\nOups...3\nNodes Left=0. Last Value= 1 .Deapth=3\nNumber of scored nodes: 4\n");

%!test  # MaxDepth: rounded half up; NaN is 0; empty, Inf, -Inf and above N are N
%! cases = {
%!   1,    [NaN 1 0], [1 1 0], 0.5
%!   0,    [NaN NaN 0], [1 0], 0
%!   NaN,  [NaN NaN 0], [1 0], 0
%!   -0.5, [NaN NaN 0], [1 0], 0
%!   0.5,  [NaN 1 0], [1 1 0], 0.5
%!   1.4,  [NaN 1 0], [1 1 0], 0.5
%!   1.5,  [2 1 0], [1 1 1 0], 1
%!   [],   [2 1 0], [1 1 1 0], 1
%!   Inf,  [2 1 0], [1 1 1 0], 1
%!   -Inf, [2 1 0], [1 1 1 0], 1
%!   4,    [2 1 0], [1 1 1 0], 1
%!   2^32, [2 1 0], [1 1 1 0], 1
%!   int8(1), [NaN 1 0], [1 1 0], 0.5
%!   true, [NaN 1 0], [1 1 0], 0.5
%! };
%! for r = 1:rows(cases)
%!   check_levels(nwSinkDepthLevels(C, cases{r, 1}), 1:3, cases{r, 2:4});
%! end

%!test  # cycles, self-loops and repeated rows
%! % 1 -> 2 -> 1 and 2 -> 3: the last pass finds no leaf, so Hist ends in two zeros
%! check_levels(nwSinkDepthLevels(nwtest_graph([1 2; 2 1; 2 3])), 1:3, [NaN NaN 0], [1 0 0], 0);
%! % 4 -> 4, 1 -> 4, 1 -> 2, 2 -> 3, with repeats: only 2 and 3 get levels
%! S = nwSinkDepthLevels(nwtest_graph([4 4; 1 4; 1 2; 2 3; 2 3; 1 2]));
%! check_levels(S, 1:4, [NaN 1 0 NaN], [1 1 0 0], 0.5);
%! % repeats of a row whose target gets its level after the node's other target: 1 -> 2 (three
%! % times), 1 -> 3, 2 -> 3; and repeats of a row into an unlisted ID (the roster [1; 2])
%! check_levels(nwSinkDepthLevels(nwtest_graph([1 2; 1 3; 1 2; 2 3; 1 2])), 1:3, [2 1 0], [1 1 1 0], 1);
%! check_levels(with_roster('[1; 2]', @() nwSinkDepthLevels(nwtest_graph([1 2; 2 3; 2 3]))), [1 2], [NaN NaN], [0 0], NaN);
%! % a diamond with a longer side: 1 -> 2 -> 4, 1 -> 3 -> 5 -> 4
%! S = nwSinkDepthLevels(nwtest_graph([1 2; 2 4; 1 3; 3 5; 5 4]));
%! check_levels(S, 1:5, [3 1 2 0 1], [1 2 1 1 0], 7 / 5);

%!test  # the nodes are nwVertexRoster's: truncated, once each, in any order
%! % a listed node in no row gets level 0; a node that links to an unlisted one gets none
%! check_levels(with_roster('[3; 1; 7; 3; 2]', @() nwSinkDepthLevels(C)), [1 2 3 7], [2 1 0 0], [2 1 1 0], 0.75);
%! check_levels(with_roster('[1; 2]', @() nwSinkDepthLevels(C)), [1 2], [NaN NaN], [0 0], NaN);
%! check_levels(with_roster('[1; 2.9; 3.99; 2^32 + 3]', @() nwSinkDepthLevels(C)), 1:3, [2 1 0], [1 1 1 0], 1);
%! check_levels(with_roster('[1 2 3]', @() nwSinkDepthLevels(C)), 1:3, [2 1 0], [1 1 1 0], 1);
%! check_levels(with_roster('[NaN; 1; 2; 3]', @() nwSinkDepthLevels(C)), 0:3, [0 2 1 0], [2 1 1 0], 0.75);
%! check_levels(with_roster('zeros(0, 1)', @() nwSinkDepthLevels(C)), [], [], [0 0], NaN);
%! % 2.5 in "Data" is node 3 (halves up), the roster's 2.5 is node 2: 1 -> 3 leaves 1 unscored
%! check_levels(nwSinkDepthLevels(nwtest_graph([1 2.5])), [1 2], [NaN 0], [1 0 0], 0);

%!test  # a graph without rows; a long chain
%! check_levels(nwSinkDepthLevels(nwtest_graph([])), zeros(0, 1), zeros(0, 1), [0 0], NaN);
%! assert(evalc('nwSinkDepthLevels(nwtest_graph([]), [], 1);'), "Nodes Left=0. Last Value= 0 .Deapth=1\nNumber of scored nodes: 0\n");
%! n = 20000;
%! S = nwSinkDepthLevels(nwtest_graph([1:n-1; 2:n]'));
%! assert(S.NodeScores, (n - 1:-1:0)');
%! assert(S.Hist, [ones(n, 1); 0]);

%!test  # a failed call, before or after the roster, leaves nothing for the next call
%! n = 300;
%! big = nwtest_graph([1:n-1; 2:n]');
%! expected = nwSinkDepthLevels(C);
%! nwSinkDepthLevels(big);
%! assert(nwSinkDepthLevels(C), expected);
%! nwtest_error(@() nwSinkDepthLevels(big, -1));
%! assert(nwSinkDepthLevels(C, []), expected);
%! nwtest_error(@() nwSinkDepthLevels(big, [], {1}));
%! assert(nwSinkDepthLevels(C), expected);
%! with_roster('{1}', @() nwtest_error(@() nwSinkDepthLevels(big)));
%! assert(nwSinkDepthLevels(C), expected);
%! with_roster('error(''roster failed'')', @() nwtest_error(@() nwSinkDepthLevels(big, [], 1)));
%! assert(evalc('S = nwSinkDepthLevels(C);'), '');
%! assert(S, expected);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! ids = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row ';
%! nwtest_bad_inputs('nwSinkDepthLevels', {
%!   {}, 'One, two or three input arguments required.'
%!   {C, 1, 1, 1}, 'One, two or three input arguments required.'
%!   {C}, {'Up to one output arguments required.', 2}
%!   {5, -1, {}}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {struct('Type', 'Graph'), -1}, 'Graph must have a field "Data".'
%!   {struct('Type', {}), -1}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph', 'Data', int32([1 2 1]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', sparse([1 2 1]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', {{1 2 1}})}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', [1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {nwtest_graph([1 2; 2 NaN]), -1}, [ids '2 holds NaN.']
%!   {nwtest_graph([1 2; 0.4999 1])}, [ids '2 holds 0.4999.']
%!   {nwtest_graph([1 2; 2^32 - 1.5 1])}, [ids '2 holds 4294967294.5.']
%!   {C, -0.5000001}, 'MaxDepth must be at least 0; got -0.5000001.'
%!   {C, -0.6}, 'MaxDepth must be at least 0; got -0.6.'
%!   {C, -1}, 'MaxDepth must be at least 0; got -1.'
%!   {C, -2^32}, 'MaxDepth must be at least 0; got -4294967296.'
%!   {C, int8(-1)}, 'MaxDepth must be at least 0; got -1.'
%!   {C, {1}}, 'MaxDepth must be a number; got a cell array.'
%!   {C, struct()}, 'MaxDepth must be a number; got a struct array.'
%!   {C, [], {1}}, 'DisplayDebugInfo must be a number; got a cell array.'
%! });
%! roster = 'nwVertexRoster must return a real full double vector of node IDs.';
%! for body = {'{1; 2}', 'int32([1; 2])', 'sparse([1; 2])', '[1 2; 3 4]', 'single([1 2])', '[1; 2] * 1i', 'ones(1, 1, 2)'}
%!   assert(with_roster(body{1}, @() nwtest_error(@() nwSinkDepthLevels(C))), ['nwSinkDepthLevels: ' roster]);
%! end
%! assert(with_roster('error(''no roster'')', @() nwtest_error(@() nwSinkDepthLevels(C))), 'no roster');
%! check_levels(nwSinkDepthLevels(C), 1:3, [2 1 0], [1 1 1 0], 1);

%!function check_against_networkx(kind)
%! net = nwtest_oracle('sinkdepth', kind);
%! S = nwSinkDepthLevels(nwtest_graph(net.rows));
%! expected = net.levels(S.NodeIDs);
%! assert(isequaln(S.NodeScores, expected), 'levels of the %s graph differ from networkx''s', kind);
%! scored = expected(! isnan(expected));
%! assert(S.Hist(1:end - 1), accumarray(scored + 1, 1, [numel(S.Hist) - 1, 1]));
%! assert(S.Average, mean(scored), 1e-12);
%!endfunction

%!test  # cross-check: a level exactly where the descendants are acyclic, their longest path
%! check_against_networkx('dag');
%! check_against_networkx('cyclic');
