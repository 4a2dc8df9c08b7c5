% nwCompactIds: renumbering the node IDs of "Data" and "Index" to 1..K.

%!function G = graph_with(data, index)
%!  G = struct('Type', 'Graph', 'Name', 'test', 'Data', data);
%!  if nargin > 1
%!    G.Index = index;
%!  end
%!endfunction

%!function G = literal_graph()
%!  % A graph built from literals inside a function: the host may share these arrays.
%!  G = struct('Type', 'Graph', 'Data', [10 20 1; 20 30 2], ...
%!             'Index', struct('Values', [30 40], 'Properties', struct('NodeIDs', [50 10])));
%!endfunction

%!function check_oracle(name)
%!  % A real network relabelled to random sparse IDs: numpy's unique(return_inverse) + 1.
%!  ref = nwtest_oracle('editing', 'compact', name);
%!  edges = double(ref.edges);
%!  G = nwNewNetwork(edges, name);
%!  [G2, Map] = nwCompactIds(G);
%!  assert(G2.Data, [double(ref.compact) G.Data(:, 3)]);
%!  assert(Map, double(ref.map));
%!endfunction

%!test  # "Data": the IDs of columns 1 and 2 become 1..K in their order; column 3 stays
%! % each row: Data, expected Data, expected Map
%! big = 4294967295;
%! cases = {
%!   [1 2 5; 2 3 6; 3 1 7],         [1 2 5; 2 3 6; 3 1 7],  [1 1; 2 2; 3 3]
%!   [10 20 1; 20 30 2; 30 10 3],   [1 2 1; 2 3 2; 3 1 3],  [10 1; 20 2; 30 3]
%!   [30 10 1; 10 30 2],            [2 1 1; 1 2 2],         [10 1; 30 2]
%!   [2.5 7 1; 3 2.49 1],           [2 3 1; 2 1 1],         [2 1; 3 2; 7 3]     % 2.5 is 3
%!   [0 5 1],                       [1 2 1],                [0 1; 5 2]          % 0 is ordinary
%!   [-1 5 1; 5 5 1],               [2 1 1; 1 1 1],         [5 1; big 2]        % -1 reads 2^32 - 1
%!   [NaN 3 1; Inf 3 1; -Inf 3 1],  [1 2 1; 1 2 1; 1 2 1],  [0 1; 3 2]          % NaN, Inf read 0
%!   [-0.5 -0.6 1],                 [1 2 1],                [0 1; big 2]        % floor(0), floor(-0.1)
%!   [big + 0.5 1 1],               [1 2 1],                [0 1; 1 2]          % 2^32 wraps to 0
%!   [2^32+1 2 1; 1e10 1 1],        [1 2 1; 3 1 1],         [1 1; 2 2; 1410065408 3]
%!   [4e9 1 9 8],                   [2 1 9 8],              [1 1; 4e9 2]        % extra columns kept
%!   zeros(0, 3),                   zeros(0, 3),            zeros(0, 2)
%!   zeros(0, 1),                   zeros(0, 1),            zeros(0, 2)
%! };
%! for k = 1:rows(cases)
%!   [G2, Map] = nwCompactIds(graph_with(cases{k, 1}));
%!   assert(isequal(G2, graph_with(cases{k, 2})) && isequal(Map, cases{k, 3}), 'case %d', k);
%! end

%!test  # "Index": Values first, then Properties element by element; IDs of "Data" keep theirs
%! props = struct('NodeIDs', {[10 50; 60 40], [], 70}, 'Label', {'a', 'b', 'c'});
%! G = graph_with([20 10 1; 30 20 1], struct('Values', [40 30 40], 'Properties', props, 'Note', 'n'));
%! [G2, Map] = nwCompactIds(G);
%! assert(G2.Data, [2 1 1; 3 2 1]);
%! assert(G2.Index.Values, [4 3 4]);
%! assert({G2.Index.Properties.NodeIDs}, {[1 6; 5 4], [], 7});     % storage order: 10, 60, 50, 40
%! assert({G2.Index.Properties.Label}, {'a', 'b', 'c'});
%! assert(G2.Index.Note, 'n');
%! assert(Map, [10 1; 20 2; 30 3; 40 4; 50 6; 60 5; 70 7]);
%! % "Index" without "Values", without "Properties", with no rows in "Data"
%! G2 = nwCompactIds(graph_with([5 6 1], struct('Properties', struct('NodeIDs', [6 9]))));
%! assert(G2.Index.Properties.NodeIDs, [2 3]);
%! G2 = nwCompactIds(graph_with([5 6 1], struct('Values', 7)));
%! assert(G2.Index, struct('Values', 3));
%! [G2, Map] = nwCompactIds(graph_with(zeros(0, 3), struct('Values', [9; 4; 9])));
%! assert(G2.Index.Values, [1; 2; 1]);
%! assert(Map, [4 2; 9 1]);
%! % an "Index" that is not a struct, or empty, or a "Properties" that is not a struct: kept
%! for index = {'text', [5 6], struct('Values', {}), struct('Properties', 5)}
%!   G2 = nwCompactIds(graph_with([5 6 1], index{1}));
%!   assert(G2, graph_with([1 2 1], index{1}));
%! end

%!test  # the caller's arrays are never written, literals included
%! G = literal_graph();
%! keep = G;
%! copy = G;
%! [G2, Map] = nwCompactIds(G);
%! assert(G, keep);
%! assert(copy, keep);
%! assert(literal_graph(), keep);
%! assert(G2.Data, [1 2 1; 2 3 2]);
%! assert(G2.Index.Values, [3 4]);
%! assert(G2.Index.Properties.NodeIDs, [5 1]);
%! assert(Map, [10 1; 20 2; 30 3; 40 4; 50 5]);
%! % every element of a struct array is copied; only the first is rewritten
%! S = struct('Type', {'Graph', 'Graph'}, 'Data', {[7 8 1], [7 8 1]});
%! S2 = nwCompactIds(S);
%! assert({S2.Data}, {[1 2 1], [7 8 1]});
%! assert(S, struct('Type', {'Graph', 'Graph'}, 'Data', {[7 8 1], [7 8 1]}));

%!test  # outputs: G2 always set, the map only when asked for; a call leaves nothing behind
%! nwCompactIds(graph_with([3 4 1]));
%! assert(ans.Data, [1 2 1]);
%! small = graph_with([7 3 1], struct('Values', 9));
%! [expected, map] = nwCompactIds(small);
%! nwCompactIds(graph_with([(1:2:20000)' (2:2:20000)' ones(10000, 1)], struct('Values', 1:5e4)));
%! nwtest_error(@() nwCompactIds(graph_with([1 2 1], struct('Values', int32(5)))));
%! [G2, Map] = nwCompactIds(small);
%! assert(G2, expected);
%! assert(Map, map);
%! assert(Map, [3 1; 7 2; 9 3]);

%!test  # bad inputs
%! G = graph_with([1 2 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! nwtest_bad_inputs('nwCompactIds', {
%!   {}, 'One input arguments required.'
%!   {G, G}, 'One input arguments required.'
%!   {G}, {'Up to two output arguments are allowed.', 3}
%!   {5}, kind
%!   {[1 2 1]}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {struct('Type', 'Graph', 'Data', {})}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph')}, 'Graph must have a field "Data".'
%!   {graph_with(int32([1 2 1]))}, 'Graph.Data must be a real full double matrix.'
%!   {graph_with(sparse([1 2 1]))}, 'Graph.Data must be a real full double matrix.'
%!   {graph_with([1 2 1] + 1i)}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', {{1, 2}})}, 'Graph.Data must be a real full double matrix.'
%!   {graph_with([1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {graph_with(5)}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {graph_with([1 2 1], struct('Values', int32(1)))}, 'Graph.Index.Values must be a real full double array.'
%!   {graph_with([1 2 1], struct('Values', sparse(1)))}, 'Graph.Index.Values must be a real full double array.'
%!   {graph_with([1 2 1], struct('Values', {{1}}))}, 'Graph.Index.Values must be a real full double array.'
%!   {graph_with([1 2 1], struct('Values', 'ab'))}, 'Graph.Index.Values must be a real full double array.'
%!   {graph_with([1 2 1], struct('Properties', struct('NodeIDs', {1, single(2)})))}, ...
%!       'Graph.Index.Properties(2).NodeIDs must be a real full double array.'
%!   {graph_with([1 2 1], struct('Properties', struct('NodeIDs', {uint32(3)})))}, ...
%!       'Graph.Index.Properties(1).NodeIDs must be a real full double array.'
%! });

%!test  # cross-check: numpy's unique(return_inverse=True) + 1 on relabelled real networks
%! check_oracle('karate');
%! check_oracle('lesmis');
%! check_oracle('random_multi');

%!test  # IDs met only in "Index" beyond the memory the child can get: the memory error, then a right call
%! % 2 * 10^7 IDs only in "Index": 160 MB of doubles, its copies, and a table of about 1 GB
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))        % ASan's address space has no cap
%!   return;
%! end
%! [status, output] = nwtest_child({
%!   'G = struct(''Type'', ''Graph'', ''Data'', [1 2 1], ''Index'', struct(''Values'', (3:2e7 + 2)''));'
%!   'try, [G2, Map] = nwCompactIds(G); disp(''no error''); catch err, disp(err.message); end'
%!   'clear G; [G2, Map] = nwCompactIds(struct(''Type'', ''Graph'', ''Data'', [7 3 1], ''Index'', struct(''Values'', 9)));'
%!   'disp(mat2str([G2.Data; G2.Index.Values 0 0; Map zeros(3, 1)]))'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status, 0, output);
%! assert(output, sprintf('nwCompactIds: Not enough memory to complete the command.\n[2 1 1;3 0 0;3 1 0;7 2 0;9 3 0]\n'));
