% nwDropVertices: removing nodes and their links.

%!function G = graph_with(data)
%!  G = struct('Type', 'Graph', 'Name', 'test', 'Data', data, ...
%!             'Index', struct('Values', [1 2 3], 'Properties', struct('NodeIDs', 3)));
%!endfunction

%!function check_oracle(name)
%!  % The rows left equal networkx's MultiDiGraph after remove_nodes_from, as a multiset, and
%!  % keep their order.
%!  ref = nwtest_oracle('editing', 'drop', name);
%!  G = nwNewNetwork(double(ref.edges), name);
%!  G2 = nwDropVertices(G, ref.drop);
%!  assert(sortrows(G2.Data), double(ref.kept));
%!  assert(G2.Data, G.Data(~any(ismember(G.Data(:, 1:2), ref.drop), 2), :));
%!endfunction

%!test  # the rows of listed nodes go; the others keep their order and values
%! % 1 -> 2 -> 3 -> 1, 3 -> 4, 4 -> 4, 2 -> 3 again
%! data = [1 2 0.5; 2 3 2; 3 1 NaN; 3 4 -7; 4 4 1; 2 3 3];
%! cases = {
%!   [],          data
%!   zeros(0, 3), data
%!   9,           data                            % in no link
%!   4,           data([1 2 3 6], :)              % its self-loop too
%!   [3 2],       data(5, :)                      % links between two listed nodes go
%!   [1; 1; 4],   data([2 6], :)                  % repeats do not matter
%!   [1 2 3 4],   zeros(0, 3)
%!   2.6,         data([1 5], :)                  % 2.6 names node 3
%! };
%! for k = 1:rows(cases)
%!   G2 = nwDropVertices(graph_with(data), cases{k, 1});
%!   assert(isequaln(G2, graph_with(cases{k, 2})), 'case %d', k);
%! end

%!test  # listed IDs round half up, link ends are truncated; both wrap to 32 bits
%! big = 4294967295;
%! cases = {
%!   [1 3.9 1; 1 2.6 1; 2.6 1 1],  2.6,    [1 2.6 1; 2.6 1 1]   % 3.9 is node 3, 2.6 is node 2
%!   [1 2.5 1; 1 3 1],             2.5,    [1 2.5 1]            % listed 2.5 names 3
%!   [0 1 1; 1 2 1],               0,      [1 2 1]              % 0 is an ordinary ID
%!   [-0.9 1 1; 1 2 1],            -0.4,   [1 2 1]              % -0.9 truncates to 0
%!   [big 1 1; 1 2 1],             -1,     [1 2 1]              % -1 names 2^32 - 1
%!   [big 1 1; 0 2 1],             -0.6,   [0 2 1]              % floor(-0.1) is -1
%!   [big 1 1; 0 2 1],             -0.5,   [big 1 1]            % floor(0) is 0
%!   [big 1 1; 0 2 1],             big + 0.5, [big 1 1]         % 2^32 wraps to 0
%!   [2^32+1 5 1; 7 5 1],          1,      [7 5 1]              % 2^32 + 1 is node 1
%!   [NaN 5 1; 7 5 1],             NaN,    [7 5 1]              % NaN reads 0
%!   [Inf 5 1; 7 5 1],             0,      [7 5 1]
%!   [5 6 1; 7 5 1],               2^32 + 5, zeros(0, 3)        % listed 2^32 + 5 names 5
%! };
%! for k = 1:rows(cases)
%!   G2 = nwDropVertices(graph_with(cases{k, 1}), cases{k, 2});
%!   assert(isequaln(G2.Data, cases{k, 3}), 'case %d', k);
%! end

%!test  # NodeIDs of any numeric class, sparse or complex are read by value; more inputs ignored
%! G = graph_with([1 2 1; 2 3 1; 3 4 1]);
%! expected = [1 2 1];
%! for cls = {'int32', 'uint32', 'int8', 'uint16', 'single', 'int64', 'double'}
%!   assert(nwDropVertices(G, cast([3 9], cls{1})).Data, expected, 0);
%! end
%! assert(nwDropVertices(G, sparse([0 3 0 9])).Data, expected);   % its zeros name node 0
%! assert(nwtest_error(@() nwDropVertices(G, sparse(1e5, 1e5))), ...  % 10^10 IDs
%!        'nwDropVertices: Not enough memory to complete the command.');
%! assert(nwDropVertices(G, 3 + 2i).Data, expected);
%! assert(nwDropVertices(G, true).Data, [2 3 1; 3 4 1]);
%! assert(nwDropVertices(G, {}).Data, G.Data);
%! assert(nwDropVertices(G, 3, 'ignored', {}).Data, expected);
%! assert(nwDropVertices(G, int32(-1)).Data, G.Data);

%!test  # a copy: other fields, extra columns and the caller's arrays stay as they were
%! G = graph_with([1 2 1 9; 2 3 1 9; 3 1 5 9]);
%! keep = G;
%! G2 = nwDropVertices(G, 3);
%! assert(G2.Data, [1 2 1]);
%! assert(G2.Index, G.Index);
%! assert(G2.Name, 'test');
%! assert(fieldnames(G2), fieldnames(G));
%! assert(G, keep);
%! S = struct('Type', {'Graph', 'Graph'}, 'Data', {[1 2 1; 2 3 1], [1 2 1]});
%! S2 = nwDropVertices(S, 1);
%! assert({S2.Data}, {[2 3 1], [1 2 1]});
%! assert(S(1).Data, [1 2 1; 2 3 1]);
%! nwDropVertices(nwtest_graph([1 2; 2 3]), 1);
%! assert(ans.Data, [2 3 1]);
%! assert(nwDropVertices(struct('Type', 'Graph', 'Data', zeros(0, 2)), 1).Data, zeros(0, 3));

%!test  # a call leaves nothing behind
%! G = graph_with([1 2 1; 2 3 1]);
%! expected = nwDropVertices(G, 1);
%! nwDropVertices(graph_with([(1:1e5)' (2:1e5+1)' ones(1e5, 1)]), 1:2:1e5);
%! nwtest_error(@() nwDropVertices(G, {1}));
%! assert(nwDropVertices(G, []), G);
%! assert(nwDropVertices(G, 1), expected);

%!test  # bad inputs
%! G = graph_with([1 2 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! nwtest_bad_inputs('nwDropVertices', {
%!   {}, 'Two input arguments required.'
%!   {G}, 'Two input arguments required.'
%!   {G, 1}, {'Up to one output arguments required.', 2}
%!   {5, 1}, kind
%!   {struct('Data', [1 2 1]), 1}, kind
%!   {struct('Type', 'Graph', 'Data', {}), 1}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph'), 1}, 'Graph must have a field "Data".'
%!   {graph_with(int32([1 2 1])), 1}, 'Graph.Data must be a real full double matrix.'
%!   {graph_with(sparse([1 2 1])), 1}, 'Graph.Data must be a real full double matrix.'
%!   {graph_with(single([1 2 1])), 1}, 'Graph.Data must be a real full double matrix.'
%!   {graph_with([1 2]), 1}, 'Graph.Data must have at least 3 columns; got 2.'
%!   {graph_with([1; 2]), 1}, 'Graph.Data must have at least 3 columns; got 1.'
%!   {G, {1}}, 'NodeIDs must be a numeric array; got a cell array.'
%!   {G, struct('a', 1)}, 'NodeIDs must be a numeric array; got a struct array.'
%!   {G, 'a'}, 'NodeIDs must be a numeric array; got a char array.'
%! });

%!test  # cross-check: networkx's remove_nodes_from on a MultiDiGraph
%! check_oracle('random_multi');
%! check_oracle('karate');
%! check_oracle('random_directed');
