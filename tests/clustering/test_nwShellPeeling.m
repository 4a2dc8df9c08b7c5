% nwShellPeeling: k-shells by peeling in- and out-degrees.

%!shared kind, direction
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';

%!function shell = reference_shells(rows, direction)
%! % Shell of v: the largest k such that v lies in the largest subgraph in which every node keeps
%! % k in-links and k out-links (distinct links, a self-loop counting in both), peeled plainly.
%! s = ceil(rows(:, 1) - 0.5); t = ceil(rows(:, 2) - 0.5);
%! n = max([s; t; 0]);
%! A = false(n);
%! A(sub2ind([n n], s, t)) = true;           % A(u, v): u -> v
%! if strcmp(direction, 'both'), A = A | A'; end
%! shell = zeros(n, 1);
%! alive = true(n, 1);
%! k = 0;
%! while any(alive)
%!   changed = true;
%!   while changed
%!     out = sum(A(:, alive), 2) .* alive; in = sum(A(alive, :), 1)' .* alive;
%!     drop = alive & (out < k | in < k);
%!     changed = any(drop);
%!     alive(drop) = false;
%!   end
%!   shell(alive) = k;
%!   k = k + 1;
%! end
%!endfunction

%!test  # the single link 1 -> 2: both nodes in shell 0; fields in order
%! S = nwShellPeeling(nwtest_graph([1 2]));
%! assert(fieldnames(S), {'NodeIDs'; 'NodeShell'; 'NodesInShell'; 'ShellNumber'});
%! assert([S.NodeIDs S.NodeShell], [1 0; 2 0]);
%! assert([S.NodesInShell S.ShellNumber], [2 0; 0 Inf]);
%! nwShellPeeling(nwtest_graph([1 2]));     % the output is returned with nlhs 0
%! assert(ans, S);

%!test  # a triangle seeded in pass 2; a path whose wave empties pass 1, leaving a row of 0
%! T = nwShellPeeling(nwtest_graph([1 2; 2 3; 3 1]), 'both');
%! assert(T.NodeShell, [2; 2; 2]);
%! assert([T.NodesInShell T.ShellNumber], [0 0; 0 1; 3 2; 0 Inf]);
%! P = nwShellPeeling(nwtest_graph([1 2; 2 3]), 'Both');   % 1 - 2 - 3
%! assert(P.NodeShell, [1; 1; 1]);
%! assert([P.NodesInShell P.ShellNumber], [0 0; 3 1; 0 2; 0 Inf]);

%!test  # defaults: no or empty Direction is 'direct'; 'inverse' gives the same shells
%! rows = [1 2; 2 3; 3 1; 3 4; 4 3; 4 1; 1 4; 5 1];
%! S = nwShellPeeling(nwtest_graph(rows));
%! assert(S.NodeShell, [1; 1; 1; 1; 0]);     % 5 has no in-link; node 2's single out-link undoes the rest
%! assert(nwShellPeeling(nwtest_graph(rows), []), S);
%! assert(nwShellPeeling(nwtest_graph(rows), 'DIRECT'), S);
%! assert(nwShellPeeling(nwtest_graph(rows), 'inverse'), S);

%!test  # a pass seeds the nodes whose in-degree or out-degree is k: one of them at k suffices
%! %   1, 2, 3 linked both ways; node 4 (in 1: 1 -> 4; out 2: 4 -> 1, 4 -> 2) and node 5 (in 2:
%! %   2 -> 5, 3 -> 5; out 1: 5 -> 3). Pass 1 seeds 4 by its in-degree and 5 by its out-degree; the
%! %   waves from them leave 1, 2 and 3 with in- and out-degree 2, which pass 2 seeds. A seeding
%! %   that waited for both degrees at k would peel 1, 2 and 3 in pass 3 and leave 4 and 5 unassigned.
%! rows = [1 2; 2 1; 2 3; 3 2; 1 3; 3 1; 1 4; 4 1; 4 2; 2 5; 3 5; 5 3];
%! for d = {'direct', 'inverse'}
%!   S = nwShellPeeling(nwtest_graph(rows), d{1});
%!   assert(S.NodeShell, [2; 2; 2; 1; 1]);
%!   assert([S.NodesInShell S.ShellNumber], [0 0; 2 1; 3 2; 0 Inf]);
%! end

%!test  # unlisted IDs get shell 0; self-loops count once and stay; repeats count once
%! S = nwShellPeeling(nwtest_graph([1 3; 3 1]), 'both');
%! assert(S.NodeShell, [1; 0; 1]);
%! S = nwShellPeeling(nwtest_graph([1 1]));  % in 1, out 1: seeded in pass 1, no pass after
%! assert([S.NodeShell; S.NodesInShell; S.ShellNumber], [1; 0; 1; 0; 0; 1; Inf]);
%! S = nwShellPeeling(nwtest_graph([1 1; 1 2; 2 1]));
%! assert(S.NodeShell, [1; 1]);
%! assert(nwShellPeeling(nwtest_graph([1 2; 1 2; 2 3; 3 1; 3 1])), nwShellPeeling(nwtest_graph([1 2; 2 3; 3 1])));

%!test  # a graph without nodes
%! S = nwShellPeeling(nwtest_graph([]), 'both');
%! assert([size(S.NodeIDs); size(S.NodeShell)], [0 1; 0 1]);
%! assert([S.NodesInShell S.ShellNumber], [0 0; 0 Inf]);

%!test  # long waves and deep shells: a path of 3000 nodes, a clique of 300
%! n = 3000;
%! S = nwShellPeeling(nwtest_graph([(1:n - 1)' (2:n)']), 'both');
%! assert(S.NodeShell, ones(n, 1));
%! assert(S.NodesInShell, [0; n; 0; 0]);
%! [u, v] = find(triu(true(300), 1));
%! S = nwShellPeeling(nwtest_graph([u v; 300 301]), 'both');
%! assert(S.NodeShell, [299 * ones(300, 1); 1]);
%! assert(S.ShellNumber(end - 1:end), [299; Inf]);
%! assert(S.NodesInShell([2 300 301]), [1; 300; 0]);

%!test  # equals the plain peeling in every direction, with loops and repeats
%! N = nwtest_network('random_multi');
%! rows = N.Data;
%! for d = {'direct', 'inverse', 'both'}
%!   S = nwShellPeeling(N, d{1});
%!   expected = reference_shells(rows, d{1});
%!   assert(S.NodeShell, expected);
%!   m = max(expected);
%!   assert(S.NodesInShell(1:m + 1), accumarray(expected + 1, 1));
%!   assert(S.NodesInShell(end), 0);
%! end
%! rand('seed', 9);
%! rows = [floor(rand(900, 2) * 60) + 1, ones(900, 1)];
%! for d = {'direct', 'both'}
%!   assert(nwShellPeeling(nwtest_graph(rows), d{1}).NodeShell, reference_shells(rows, d{1}));
%! end

%!test  # an earlier or failed call does not change a later result
%! [u, v] = find(triu(true(40), 1));
%! big = nwtest_graph([u v]);
%! small = nwtest_graph([1 2; 2 3]);
%! expected = nwShellPeeling(small, 'both');
%! nwShellPeeling(big, 'both');
%! nwtest_error(@() nwShellPeeling(big, 'sideways'));
%! nwtest_error(@() nwShellPeeling(5));
%! assert(nwShellPeeling(small, 'both'), expected);

%!test  # bad inputs, in the order of the tests
%! G = nwtest_graph([1 2]);
%! nwtest_bad_inputs('nwShellPeeling', {
%!   {}, '1 or 2 input parameters are allowed'
%!   {G, 'both', 1}, {'1 or 2 input parameters are allowed', 2}
%!   {G}, {'Up to one output arguments required.', 2}
%!   {G, 'sideways'}, [direction 'Got: sideways']
%!   {G, 'directdirectdir'}, [direction 'Got: directdirectdir']
%!   {G, 'directdirectdire'}, [direction 'Got: directdirectdir']
%!   {G, 7}, direction
%!   {G, {'both'}}, direction
%!   {5, 'nope'}, [direction 'Got: nope']
%!   {5}, kind
%!   {struct('Data', [1 2 1]), 'both'}, kind
%!   {nwtest_graph([1 2; 2^32 - 1 1])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds 4294967295.'
%! });

%!test  # cross-check: under 'both' the shells are networkx's core numbers
%! for name = {'karate', 'lesmis', 'florentine', 'random_directed'}
%!   [N, n] = nwtest_network(name{1});
%!   S = nwShellPeeling(N, 'both');
%!   assert(numel(S.NodeShell), n);
%!   assert(S.NodeShell, nwtest_oracle('coreness', name{1}));
%! end
%! N = nwtest_network('random_multi');      % self-loops left out on both sides
%! N.Data(N.Data(:, 1) == N.Data(:, 2), :) = [];
%! expected = nwtest_oracle('coreness', 'random_multi');
%! assert(nwShellPeeling(N, 'both').NodeShell, expected(1:max(max(N.Data(:, 1:2)))));
