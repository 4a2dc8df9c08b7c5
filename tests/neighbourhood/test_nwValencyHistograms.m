% nwValencyHistograms: in- and out-degree histograms with the neighbours' mean degrees per degree.

%!shared G, kind
%! G = nwtest_graph([1 2; 1 3; 2 3]);   % 1 -> 2 -> 3 and 1 -> 3
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';

%!function [H, NDH] = hist_of(rows, varargin)
%!  [H, NDH] = nwValencyHistograms(nwtest_graph(rows), varargin{:});
%!endfunction

%!test  # the worked example: one row per degree 0..N-1, means over links
%! [H, NDH] = nwValencyHistograms(G);
%! assert(H, [1 1; 1 1; 1 1]);
%! assert(NDH, [0 0 0 0; 0 2 2 0; 0.5 1.5 1.5 0.5]);
%! assert(isa(H, 'double') && isa(NDH, 'double'));
%! for ids = {[], zeros(0, 3), '', {}, int32([])}     % empty of any class: 1..N
%!   [H1, NDH1] = nwValencyHistograms(G, ids{1});
%!   assert({H1, NDH1}, {H, NDH});
%! end
%! [H1, NDH1] = nwValencyHistograms(G, [1 2 3]);
%! assert({H1, NDH1}, {H, NDH});

%!test  # listed entries: storage order, repeats count again, halves up, any numeric class
%! [H, NDH] = nwValencyHistograms(G, [1 2 3 3]);       % node 3 twice: counted twice, same means
%! assert(H, [1 2; 1 1; 2 1; 0 0]);
%! assert(NDH, [0 0 0 0; 0 2 2 0; 0.5 1.5 1.5 0.5; 0 0 0 0]);
%! [H, NDH] = nwValencyHistograms(G, [1 2; 2.5 3]);     % 2.5 is node 3
%! assert(H, [1 2; 1 1; 2 1; 0 0]);
%! [H, NDH] = hist_of([1 2.5; 2.5 0.5]);                % 1 -> 3 -> 1: N = 3, node 2 has no links
%! assert(H, [1 1; 2 2; 0 0]);
%! assert(NDH, [0 0 0 0; 1 1 1 1; 0 0 0 0]);
%! for ids = {int32([1 2 3 3]), uint16([1 2 3 3]), single([1 2 3 3]), sparse([1 2 3 3])}
%!   [H1, NDH1] = nwValencyHistograms(G, ids{1});
%!   [H2, NDH2] = nwValencyHistograms(G, [1 2 3 3]);
%!   assert({H1, NDH1}, {H2, NDH2});
%! end

%!test  # only listed nodes have their degrees recorded; the tables reach the largest ID seen
%! %   1 -> 2 -> 3, listing 3 and 2: node 1 is an unlisted end of degree 0
%! [H, NDH] = hist_of([1 2; 2 3], [3 2]);
%! assert(H, [0 1; 2 1]);
%! assert(NDH, [0 0 0 0; 0.5 0.5 1 0]);
%! % IDs that do not occur in "Data" (0, beyond, 2^32 - 1 from -1) have degree 0
%! [H, NDH] = hist_of([1 2; 2 3], [0 7 -1 -0.5 NaN 2]);
%! assert(H, [5 5; 1 1; 0 0; 0 0; 0 0; 0 0]);
%! assert(NDH, [0 0 0 0; 0 0 0 0; zeros(4, 4)]);
%! [H, NDH] = hist_of([], [1 5]);                        % no rows: every listed node has degree 0
%! assert(H, [2 2; 0 0]);
%! assert(NDH, zeros(2, 4));

%!test  # degrees of N or more grow the rows to the largest degree + 1
%! [H, NDH] = hist_of([1 1]);                           % a self-loop: in and out once
%! assert(H, [0 0; 1 1]);
%! assert(NDH, [0 0 0 0; 1 1 1 1]);
%! [H, NDH] = hist_of([1 2; 1 2]);                      % a repeated row: two links
%! assert(H, [1 1; 0 0; 1 1]);
%! assert(NDH, [0 0 0 0; 0 0 0 0; 0 2 2 0]);
%! [H, NDH] = hist_of([1 2; 1 3], 1);                   % one listed node with two links
%! assert(H, [1 0; 0 0; 0 1]);
%! assert(NDH, zeros(3, 4));
%! [H, NDH] = hist_of(repmat([1 2], 5, 1), [2 1 2]);
%! assert(H, [1 2; 0 0; 0 0; 0 0; 0 0; 2 1]);
%! assert(NDH, [zeros(5, 4); 0 5 5 0]);

%!test  # no rows and no NodeIDs: 0-by-2 and 0-by-4
%! [H, NDH] = hist_of([]);
%! assert(size(H), [0 2]);
%! assert(size(NDH), [0 4]);

%!test  # IDs far above the number of rows give the same result as small ones
%! [H, NDH] = hist_of([1 2; 2 1; 2 3], [1 2 3 7 3]);
%! [H1, NDH1] = hist_of([1 4e9; 4e9 1; 4e9 4294967294], [1 4e9 4294967294 7 4294967294]);
%! assert({H1, NDH1}, {H, NDH});

%!test  # a failed call leaves nothing that changes the next result
%! [H, NDH] = hist_of([1 2; 2 3; 3 1; 1 1], [3 1]);
%! nwtest_error(@() hist_of([1 2; 2 NaN]));
%! nwtest_error(@() hist_of(repmat([1 2], 10, 1), {1}));
%! [H1, NDH1] = hist_of([1 2; 2 3; 3 1; 1 1], [3 1]);
%! assert({H1, NDH1}, {H, NDH});

%!test  # bad inputs, in the order of the tests
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwValencyHistograms', {
%!   {}, {'One, two or three input arguments required.', 2}
%!   {G, [], []}, {'One, two or three input arguments required.', 2}
%!   {G}, {'Two output arguments are required.', 1}
%!   {G}, {'Two output arguments are required.', 0}
%!   {G}, {'Two output arguments are required.', 3}
%!   {5}, {kind, 2}
%!   {struct('Data', [1 2 1])}, {kind, 2}
%!   {5, {1}}, {kind, 2}
%!   {nwtest_graph([1 2; 1 NaN])}, {[bad_id 'row 2 holds NaN.'], 2}
%!   {nwtest_graph([0.49 1])}, {[bad_id 'row 1 holds 0.49.'], 2}
%!   {nwtest_graph([1 4294967294.5])}, {[bad_id 'row 1 holds 4294967294.5.'], 2}
%!   {struct('Type', 'Graph', 'Data', int32([1 2]))}, {'Graph.Data must be a real full double matrix.', 2}
%!   {G, {1}}, {'NodeIDs must be numeric; got a cell array.', 2}
%!   {G, 'a'}, {'NodeIDs must be numeric; got a char array.', 2}
%!   {G, true}, {'NodeIDs must be numeric; got a logical array.', 2}
%! });

%!test  # cross-check with networkx: degree counts and average_degree_connectivity of every node
%! for name = {'karate', 'lesmis', 'random_directed', 'random_loops'}
%!   net = nwtest_oracle('degrees', name{1});
%!   [H, NDH] = nwValencyHistograms(nwNewNetwork(double(net.edges), name{1}));
%!   n = net.n;
%!   assert(rows(H), max([n; net.in_degree(:) + 1; net.out_degree(:) + 1]));
%!   assert(H(:, 1), accumarray(net.in_degree(:) + 1, 1, [rows(H) 1]));
%!   assert(H(:, 2), accumarray(net.out_degree(:) + 1, 1, [rows(H) 1]));
%!   % columns: (source 'in', target 'in'), ('in', 'out'), ('out', 'in'), ('out', 'out')
%!   expected = zeros(rows(H), 4);
%!   c = net.connectivity;
%!   expected(sub2ind(size(expected), c(:, 3) + 1, 2 * (c(:, 1) - 1) + c(:, 2))) = c(:, 4);
%!   assert(NDH, expected, 1e-12);
%! end

%!test  # every ID up to one near the largest asks for more than the machine holds: the memory error
%! G = nwtest_graph([1 4294967294; 2 1]);
%! nwtest_bad_inputs('nwValencyHistograms', {{G}, {'Not enough memory to complete the command.', 2}});

%!test  # histograms that fit once but not again for the host's copy: the memory error, in a child
%! for output = nwtest_memory_caps({
%!   'G = nwtest_graph([1 2; 1 3; 2 3]);'
%!   'try, [H, NDH] = nwValencyHistograms(G, 1:2e7); disp(''no error''); catch err, disp(err.message); end'   % 0.96 GB
%!   'clear H NDH;'
%!   '[H, NDH] = nwValencyHistograms(G); disp(mat2str(NDH))'
%! }, 4 * 2^30)
%!   output = output{1};
%!   assert(strtrim(output), sprintf('nwValencyHistograms: Not enough memory to complete the command.\n[0 0 0 0;0 2 2 0;0.5 1.5 1.5 0.5]'));
%! end
