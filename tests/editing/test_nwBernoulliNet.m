% nwBernoulliNet: random directed graph with a link probability.


%!function all_pairs = complete(n)
%! % Every ordered pair of distinct nodes 1..n, by source, then target, weight 1.
%! [t, s] = meshgrid(1:n, 1:n);
%! s = s'(:); t = t'(:);
%! keep = s ~= t;
%! all_pairs = [s(keep) t(keep) ones(nnz(keep), 1)];
%!endfunction

%!test  # the Graph of nwNewNetwork; p = 1 (and above) links every pair, in source-target order
%! G = nwBernoulliNet(30, 1);
%! assert(G.Type, 'Graph');
%! assert(G.Name, 'nwBernoulliNet');
%! assert(G.Data, complete(30));
%! assert(nwBernoulliNet(30, 1.5).Data, complete(30));
%! assert(nwBernoulliNet(30, Inf).Data, complete(30));
%! assert(nwBernoulliNet(2.5, 1).Data, complete(3));        % N rounds half up
%! assert(nwBernoulliNet(int8(4), true).Data, complete(4));

%!test  # every ordered pair takes one draw, source by source: linked when the draw is below T
%! for c = {{40, 0.3}, {25, 0.5}, {7, 1}, {30, 0.9}}
%!   [N, p] = c{1}{:};
%!   [G, draws] = nwtest_seeded_call(@() nwBernoulliNet(N, p), N^2);
%!   linked = reshape(draws, N, N) < floor(2147483647 * p + 0.5) & ~eye(N);   % (target, source)
%!   [t, s] = find(linked);
%!   assert(G.Data, [s t ones(numel(s), 1)], 0);
%! end

%!test  # p of 0 or below, or NaN, links nothing; N of 0 or 1 gives no links
%! for p = {0, -0.3, -Inf, NaN, 1e-12}
%!   assert(size(nwBernoulliNet(40, p{1}).Data), [0 3]);
%! end
%! for n = {0, 1, 0.49, -0.5}
%!   assert(size(nwBernoulliNet(n{1}, 1).Data), [0 3]);
%! end

%!test  # p = 0.1 on 2,000 nodes: ordered distinct pairs, a link count within 6 deviations
%! n = 2000;
%! D = nwBernoulliNet(n, 0.1).Data;
%! assert(all(D(:, 1) ~= D(:, 2)));
%! assert(all(D(:, 3) == 1));
%! assert(D(:, 1:2), unique(D(:, 1:2), 'rows'));           % sorted, no repeats
%! assert(all(D(:) >= 1 & D(:) <= n));
%! q = round(2147483647 * 0.1) / 2147483648;               % the chance of a draw below T
%! pairs = n * (n - 1);
%! assert(abs(rows(D) - pairs * q) < 6 * sqrt(pairs * q * (1 - q)));

%!test  # the same second gives the same graph; arguments of any numeric class by value
%! [A, B] = nwtest_same_second(@() nwBernoulliNet(300, 0.05), @() nwBernoulliNet(300, 0.05));
%! assert(A, B);
%! [A, B] = nwtest_same_second(@() nwBernoulliNet(300, 0.05), @() nwBernoulliNet(uint16(300), single(0.05)));
%! assert(A, B);

%!test  # a call leaves nothing behind; nlhs 0 still returns
%! nwBernoulliNet(200, 0.5);
%! nwtest_error(@() nwBernoulliNet(-1, 0.5));
%! assert(size(nwBernoulliNet(200, 0).Data), [0 3]);
%! nwBernoulliNet(3, 1);
%! assert(ans.Data, complete(3));

%!test  # bad inputs
%! badN = 'N must round to a node count from 0 to 4294967295; got ';
%! nwtest_bad_inputs('nwBernoulliNet', {
%!   {}, 'Two input arguments are required'
%!   {5}, 'Two input arguments are required'
%!   {5, 0.5, 1}, 'Two input arguments are required'
%!   {5, 0.5}, {'Up to one output arguments is allowed.', 2}
%!   {-0.6, 0.5}, [badN '-0.6.']
%!   {-1, 0.5}, [badN '-1.']
%!   {NaN, 0.5}, [badN 'NaN.']
%!   {Inf, 0.5}, [badN 'Inf.']
%!   {2^32 - 0.5, 0.5}, [badN '4294967295.5.']
%!   {2^32, 0.5}, [badN '4294967296.']
%!   {[], 0.5}, 'N must be a number; got an empty array.'
%!   {{5}, 0.5}, 'N must be a number; got a cell array.'
%!   {5, []}, 'p must be a number; got an empty array.'
%!   {5, struct()}, 'p must be a number; got a struct array.'
%! });

%!test  # more links to expect than the machine could hold: the memory error before any draw
%! assert(nwtest_error(@() nwBernoulliNet(1e5, 1)), 'nwBernoulliNet: Not enough memory to complete the command.');

%!test  # Ctrl-C stops the N^2 draws as the host's interrupt; the next calls are right
%! % 10^10 draws for about 10 links
%! after = nwtest_interrupt({}, 'nwBernoulliNet(1e5, 1e-9)', {
%!   'disp(mat2str(nwBernoulliNet(3, 1).Data))'
%!   'D = nwBernoulliNet(300, 0.05).Data; printf(''%d\n'', rows(D) > 0 && isequal(D(:, 1:2), unique(D(:, 1:2), ''rows'')) && all(D(:, 1) ~= D(:, 2)));'
%! });
%! assert(after, sprintf('[1 2 1;1 3 1;2 1 1;2 3 1;3 1 1;3 2 1]\n1\n'));

%!test  # links whose rows the host could not hold beside ours: the memory error, then right calls
%! % 5 * 10^7 links to expect: 0.4 GB of pairs, and 2.4 GB of rows for nwNewNetwork and its copy
%! lines = {
%!   'try, nwBernoulliNet(1e4, 0.5); disp(''no error''); catch err, disp(err.message); end'
%!   'disp(mat2str(nwBernoulliNet(3, 1).Data))'
%! };
%! expected = sprintf('nwBernoulliNet: Not enough memory to complete the command.\n[1 2 1;1 3 1;2 1 1;2 3 1;3 1 1;3 2 1]\n');
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   assert(output{1}, expected);
%! end
