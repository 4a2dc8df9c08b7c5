% nwIslands: strongly connected components of two or more nodes, by two depth-first passes.

%!function C = islands(rows)
%!  C = nwIslands(nwtest_graph(rows));
%!endfunction

%!function check_oracle(name, scale)
%!  % The components of a network equal networkx's, with every ID multiplied by scale.
%!  net = nwtest_oracle('components', name);
%!  C = nwIslands(nwNewNetwork(scale * net.edges, name));
%!  assert(C, mat2cell(scale * net.members(:), net.sizes(:), 1));
%!endfunction

%!test  # small graphs: components of two or more nodes, ascending, ordered by smallest member
%! cases = {
%!   [1 2; 2 1],                      {[1; 2]}
%!   [1 2],                           cell(0, 1)
%!   [2 1],                           cell(0, 1)
%!   [1 2; 2 3; 3 1; 3 4],            {[1; 2; 3]}             % 4 is a component of one node
%!   [5 6; 6 5; 1 2; 2 1],            {[1; 2]; [5; 6]}        % 3 and 4 do not occur
%!   [4 1; 1 4; 3 2; 2 3],            {[1; 4]; [2; 3]}
%!   [3 3; 1 2],                      cell(0, 1)              % a self-loop alone is no component
%!   [3 3; 3 4; 4 3],                 {[3; 4]}
%!   [1 2; 1 2; 2 1; 2 1; 2 3],       {[1; 2]}                % repeated rows
%!   [1 2; 2 1; 3 4; 4 3; 4 1],       {[1; 2]; [3; 4]}        % 3 <-> 4 -> 1 <-> 2
%!   [2.5 1.5; 2 3],                  {[2; 3]}                % halves round up
%!   [0.5 2; 2 1.49],                 {[1; 2]}
%!   % a -> b, b -> c, b -> e, b -> f, c -> d, c -> g, d -> c, d -> h, e -> a, e -> f, f -> g,
%!   % g -> f, g -> h, h -> h, with a..h = 1..8: {a, b, e}, {c, d}, {f, g}, {h}
%!   [1 2; 2 3; 2 5; 2 6; 3 4; 3 7; 4 3; 4 8; 5 1; 5 6; 6 7; 7 6; 7 8; 8 8], {[1; 2; 5]; [3; 4]; [6; 7]}
%! };
%! for k = 1:rows(cases)
%!   assert(islands(cases{k, 1}), cases{k, 2});
%! end

%!test  # only columns 1 and 2 are read; no rows gives a 0-by-1 cell; nlhs 0 still returns
%! assert(nwIslands(struct('Type', 'Graph', 'Data', [1 2; 2 1])), {[1; 2]});
%! assert(nwIslands(nwtest_graph([1 2 NaN; 2 1 Inf])), {[1; 2]});
%! assert(islands([]), cell(0, 1));
%! assert(nwIslands(struct('Type', 'Graph', 'Data', [])), cell(0, 1));
%! nwIslands(nwtest_graph([7 9; 9 7]));
%! assert(ans, {[7; 9]});

%!test  # IDs up to 2^32 - 2 and far apart: no per-ID memory, nothing wraps
%! assert(islands([1 4294967294; 4294967294 1]), {[1; 4294967294]});
%! assert(islands([1 4e9; 4e9 1]), {[1; 4e9]});
%! assert(islands([4e9 3e9; 3e9 4e9; 2 1; 1 2; 3e9 5]), {[1; 2]; [3e9; 4e9]});

%!test  # deep searches: a directed ring, a chain stored both ways, a directed chain
%! n = 300000;
%! ring = [(1:n)' [2:n 1]'];                  % 1 -> 2 -> ... -> n -> 1
%! assert(islands(ring), {(1:n)'});
%! chain = [(1:n-1)' (2:n)'];                 % 1 -> 2 -> ... -> n
%! assert(islands([chain; fliplr(chain)]), {(1:n)'});
%! assert(islands(chain), cell(0, 1));

%!test  # a failed call leaves nothing behind
%! G = nwtest_graph([1 2; 2 1; 2 3]);
%! C = nwIslands(G);
%! nwtest_error(@() nwIslands(nwtest_graph([1 2; 2 NaN])));
%! assert(nwIslands(G), C);

%!test  # bad inputs
%! G = nwtest_graph([1 2; 2 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwIslands', {
%!   {}, 'One input arguments required.'
%!   {G, G}, 'One input arguments required.'
%!   {G, G}, {'One input arguments required.', 2}
%!   {G}, {'Af most one output arguments allowed.', 2}
%!   {5}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {struct('Type', 'Graph', 'Data', {})}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph')}, 'Graph must have a field "Data".'
%!   {struct('Type', 'Graph', 'Data', int32([1 2]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', sparse([1 2]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', [1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {nwtest_graph([1 2; 1 0])}, [bad_id 'row 2 holds 0.']
%!   {nwtest_graph([1 2; 0.49 1])}, [bad_id 'row 2 holds 0.49.']
%!   {nwtest_graph([-1 2])}, [bad_id 'row 1 holds -1.']
%!   {nwtest_graph([1 NaN])}, [bad_id 'row 1 holds NaN.']
%!   {nwtest_graph([Inf 1])}, [bad_id 'row 1 holds Inf.']
%!   {nwtest_graph([1 4294967295])}, [bad_id 'row 1 holds 4294967295.']
%!   {nwtest_graph([1 4294967294.5])}, [bad_id 'row 1 holds 4294967294.5.']
%!   {nwtest_graph([2^32 + 1 1])}, [bad_id 'row 1 holds 4294967297.']
%! });

%!test  # cross-check: ties stored both ways give networkx's connected components
%! check_oracle('karate', 1);
%! check_oracle('lesmis', 1);
%! check_oracle('florentine', 1);

%!test  # cross-check: networkx's strongly connected components of directed graphs
%! check_oracle('random_directed', 1);
%! check_oracle('sparse_directed', 1);
%! check_oracle('sparse_directed', 1e7);      % IDs up to 4e9, renumbered by sorting

%!test  # components whose output outgrows the memory end with the memory error, and the session goes on
%! % P pairs 2k - 1 <-> 2k: P components of two nodes, each a host array. 6 million do not fit
%! % beside their lists; a million do.
%! lines = {
%!   'pairs = @(P) struct(''Type'', ''Graph'', ''Data'', [(1:2:2*P)'' (2:2:2*P)'' ones(P, 1); (2:2:2*P)'' (1:2:2*P)'' ones(P, 1)]);'
%!   'G = pairs(6e6);'
%!   'try, C = nwIslands(G); disp(''no error''); catch err, disp(err.message); end'
%!   'G = [];'
%!   'disp(mat2str(cell2mat(nwIslands(nwNewNetwork([1 2; 2 1; 5 6; 6 5])))));'
%!   'C = nwIslands(pairs(1e6));'
%!   'printf(''fits %d %d\n'', numel(C), isequal(cell2mat(C), (1:2e6)'') && all(cellfun(@numel, C) == 2));'
%! };
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   output = output{1};
%!   assert(numel(strfind(output, 'nwIslands: Not enough memory to complete the command.')), 1, output);
%!   assert(isempty(strfind(output, 'no error')), output);
%!   assert(~isempty(strfind(output, '[1;2;5;6]')), output);
%!   assert(~isempty(strfind(output, 'fits 1000000 1')), output);
%! end
