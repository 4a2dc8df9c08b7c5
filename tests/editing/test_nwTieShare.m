% nwTieShare: mutual link weight shares.

%!function check_oracle(name)
%!  % Rows i ~= j equal networkx's normalized_mutual_weight(norm=sum); the rows i == j are 0.
%!  ref = nwtest_oracle('editing', 'share', name);
%!  P = nwTieShare(nwNewNetwork(double(ref.edges), name));
%!  off = P(:, 1) ~= P(:, 2);
%!  assert(P(~off, 3), zeros(nnz(~off), 1));
%!  assert(P(off, :), double(ref.shares), 1e-12);
%!endfunction

%!test  # shares of small graphs
%! cases = {
%!   [1 2 3],                    [1 2 1; 2 1 1]
%!   [1 2 1; 2 1 3; 1 3 4],      [1 2 0.5; 1 3 0.5; 2 1 1; 3 1 1]     % s = 8, 4, 4
%!   [1 2 1; 1 1 2],             [1 1 0; 1 2 0.2; 2 1 1]              % a self-loop counts twice in s(1)
%!   [1 3 2; 1 3 7; 3 1 2],      [1 3 1; 3 1 1]                       % a repeat counts once
%!   [1 3 7; 1 3 2; 1 2 2],      [1 2 2/9; 1 3 7/9; 2 1 1; 3 1 1]     % its first row's weight: s(1) = 9
%!   [3 1 2; 2 1 6],             [1 2 0.75; 1 3 0.25; 2 1 1; 3 1 1]   % node 1 has only in-links
%!   [1 4 1],                    [1 4 1; 4 1 1]                       % nodes 2 and 3 have no rows
%!   [1 2 0; 2 3 1],             [1 2 NaN; 2 1 0; 2 3 1; 3 2 1]       % 0 / 0 for node 1
%!   zeros(0, 3),                zeros(0, 3)
%! };
%! for k = 1:rows(cases)
%!   P = nwTieShare(nwtest_graph(cases{k, 1}));
%!   assert(isequaln(P, cases{k, 2}), 'case %d', k);
%! end

%!test  # one to three inputs (only the first is read); nlhs 0 sets ans; the caller's graph stays
%! G = nwtest_graph([1 2 1; 2 3 3]);
%! keep = G;
%! expected = [1 2 1; 2 1 0.25; 2 3 0.75; 3 2 1];
%! assert(nwTieShare(G), expected);
%! assert(nwTieShare(G, 'x'), expected);
%! assert(nwTieShare(G, {}, 5), expected);
%! nwTieShare(G);
%! assert(ans, expected);
%! assert(G, keep);

%!test  # a call leaves nothing behind: a large graph, a failed call, then a small one
%! G = nwtest_graph([2 1 5]);
%! expected = nwTieShare(G);
%! nwTieShare(nwtest_graph([(1:5e4)' [2:5e4 1]' (1:5e4)']));
%! nwtest_error(@() nwTieShare(nwtest_graph([1 NaN 1])));
%! assert(nwTieShare(G), expected);
%! assert(expected, [1 2 1; 2 1 1]);

%!test  # bad inputs
%! G = nwtest_graph([1 2 1]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwTieShare', {
%!   {}, 'One, two or three input arguments required.'
%!   {G, G, G, G}, 'One, two or three input arguments required.'
%!   {G}, {'Up to one output arguments required.', 2}
%!   {5}, kind
%!   {struct('Data', [1 2 1])}, kind
%!   {struct('Type', 'Graph', 'Data', {})}, 'Graph must be a struct with at least one element.'
%!   {struct('Type', 'Graph')}, 'Graph must have a field "Data".'
%!   {struct('Type', 'Graph', 'Data', int32([1 2 1]))}, 'Graph.Data must be a real full double matrix.'
%!   {struct('Type', 'Graph', 'Data', [1 2])}, 'Graph.Data must have at least 3 columns; got 2.'
%!   {nwtest_graph([1 0 1])}, [bad_id 'row 1 holds 0.']
%!   {nwtest_graph([1 2 1; 0.5 1 1])}, [bad_id 'row 2 holds 0.5.']
%!   {nwtest_graph([1 -1 1])}, [bad_id 'row 1 holds -1.']
%!   {nwtest_graph([1 4294967295 1])}, [bad_id 'row 1 holds 4294967295.']
%! });

%!test  # cross-check: networkx's normalized_mutual_weight(norm=sum) with random weights
%! check_oracle('karate');
%! check_oracle('random_directed');
%! check_oracle('lesmis');
