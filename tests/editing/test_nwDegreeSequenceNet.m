% nwDegreeSequenceNet: random graph from a degree distribution, undirected or directed.

%!function check_undirected(G, degrees)
%! % No self-loops, no repeats, every link listed both ways, at most each node's degree.
%! D = G.Data;
%! assert(all(D(:, 3) == 1));
%! assert(all(D(:, 1) ~= D(:, 2)));
%! assert(size(unique(D(:, 1:2), 'rows'), 1), rows(D));
%! assert(sortrows(D(:, 1:2)), sortrows(D(:, [2 1])));
%! assert(D(:, 1:2), sortrows(D(:, 1:2)));                 % by source, then target
%! got = accumarray(D(:, 1), 1, [numel(degrees) 1]);
%! assert(all(got <= degrees(:)));
%!endfunction

%!function check_directed(G, degrees)
%! % No self-loops or repeats; each node has exactly its degree in out-links or none; in-links
%! % at most its degree.
%! D = G.Data;
%! assert(all(D(:, 1) ~= D(:, 2)));
%! assert(size(unique(D(:, 1:2), 'rows'), 1), rows(D));
%! assert(D(:, 1:2), sortrows(D(:, 1:2)));
%! out = accumarray(D(:, 1), 1, [numel(degrees) 1]);
%! in = accumarray(D(:, 2), 1, [numel(degrees) 1]);
%! assert(all(out == 0 | out == degrees(:)));
%! assert(all(in <= degrees(:)));
%!endfunction

%!test  # the Graph of nwNewNetwork, every link listed both ways; deterministic small cases
%! % nodes 1, 2 of degree 0 stay isolated; 3 and 4 of degree 1 can only pair with each other
%! G = nwDegreeSequenceNet(4, [0 1], [1 1], 0);
%! assert(G.Type, 'Graph');
%! assert(G.Name, 'nwDegreeSequenceNet');
%! assert(G.Data, [3 4 1; 4 3 1]);
%! assert(nwDegreeSequenceNet(2, 1, 1, 0).Data, [1 2 1; 2 1 1]);
%! % one node of degree 2, both builders: its two stubs never pair
%! assert(size(nwDegreeSequenceNet(1, 2, 1, 0).Data), [0 3]);
%! assert(size(nwDegreeSequenceNet(1, 2, 1).Data), [0 3]);

%!test  # node counts: C = floor(N * w / sum(w) + 0.5), nodes numbered entry by entry
%! % 9 nodes of degree 1 (not 10): four links, one stub left over
%! D = nwDegreeSequenceNet(10, [1 1 1], [1 1 1], 0).Data;
%! assert(rows(D), 8);
%! assert(all(all(D(:, 1:2) <= 9)));
%! % r = 0.75: C = [1 1 2], four nodes of degree 1, always two links over nodes 1..4
%! D = nwDegreeSequenceNet(3, [1 1 1], [1 1 2], 0).Data;
%! assert(unique(D(:, 1))', 1:4);
%! % N = 10, [1 2], [0.5 0.5]: nodes 1-5 of degree 1, 6-10 of degree 2
%! check_undirected(nwDegreeSequenceNet(10, [1 2], [0.5 0.5], 0), [1 1 1 1 1 2 2 2 2 2]);
%! check_directed(nwDegreeSequenceNet(10, [1 2], [0.5 0.5]), [1 1 1 1 1 2 2 2 2 2]);
%! % weights adding up to 0, or N = 0: no nodes
%! assert(size(nwDegreeSequenceNet(10, [1 2], [0 0], 0).Data), [0 3]);
%! assert(size(nwDegreeSequenceNet(10, [1 2], [0 0]).Data), [0 3]);
%! assert(size(nwDegreeSequenceNet(0, [1 2], [1 1]).Data), [0 3]);
%! assert(size(nwDegreeSequenceNet(10, [], []).Data), [0 3]);

%!test  # invariants of both builders on larger distributions
%! degrees = repelem((1:10)', 200);                         % 200 nodes of each degree 1..10
%! G = nwDegreeSequenceNet(2000, 1:10, ones(1, 10), 0);
%! check_undirected(G, degrees);
%! assert(rows(G.Data) > 0.95 * sum(degrees));              % nearly every stub pairs
%! G = nwDegreeSequenceNet(2000, 1:10, ones(1, 10));
%! check_directed(G, degrees);
%! A = sparse(G.Data(:, 1), G.Data(:, 2), 1, 2000, 2000);
%! assert(~isequal(A, A'));                                 % directed: not symmetric
%! % degree-0 nodes: isolated when undirected; without out-links when directed
%! deg = [zeros(50, 1); 3 * ones(150, 1)];
%! check_undirected(nwDegreeSequenceNet(200, [0 3], [1 3], 0), deg);
%! D = nwDegreeSequenceNet(200, [0 3], [1 3], 0).Data;
%! assert(all(all(D(:, 1:2) > 50)));
%! D = nwDegreeSequenceNet(200, [0 3], [1 3]).Data;
%! check_directed(struct('Data', D), deg);
%! assert(all(D(:, 1) > 50));

%!test  # one node holding most stubs: dropped at once, not after a turn of the queue per stub
%! assert(size(nwDegreeSequenceNet(1, 3e5, 1, 0).Data), [0 3]);
%! % a hub of degree 3000 among 3000 leaves: the hub gets at most one link per leaf
%! G = nwDegreeSequenceNet(3001, [3000 1], [1 3000], 0);
%! check_undirected(G, [3000; ones(3000, 1)]);
%! D = nwDegreeSequenceNet(3, [1e5 1], [1 2], 0).Data;       % a hub and two leaves
%! check_undirected(struct('Data', D), [1e5; 1; 1]);

%!test  # Directional: undirected only when round(value) is 0; 3 inputs and NaN are directed
%! f = @(d) nwDegreeSequenceNet(200, 3, 1, d);
%! sym = @(G) isequal(sortrows(G.Data(:, 1:2)), sortrows(G.Data(:, [2 1])));
%! for d = {0, -0.5, 0.49, false, int8(0), single(0.2)}
%!   assert(sym(f(d{1})));
%! end
%! for d = {0.5, -0.6, 1, NaN, 2^32, true}
%!   assert(~sym(f(d{1})));
%! end
%! assert(~sym(nwDegreeSequenceNet(200, 3, 1)));

%!test  # the same second gives the same graph; inputs of any numeric class are read by value
%! [A, B] = nwtest_same_second(@() nwDegreeSequenceNet(500, [1 2 3], [3 2 1], 0), ...
%!                      @() nwDegreeSequenceNet(500, [1 2 3], [3 2 1], 0));
%! assert(A, B);
%! [A, B] = nwtest_same_second(@() nwDegreeSequenceNet(500, [1 2 3], [3 2 1]), ...
%!                      @() nwDegreeSequenceNet(int32(500), int8([1 2 3]), single([3 2 1]), 1));
%! assert(A, B);
%! [A, B] = nwtest_same_second(@() nwDegreeSequenceNet(500, [1.4 2.5 3], [3 2 1]', 0), ...
%!                      @() nwDegreeSequenceNet(499.5, sparse([1 3 3]), uint8([3; 2; 1]), 0));
%! assert(A, B);

%!test  # a failed call leaves nothing behind; nlhs 0 still returns
%! nwDegreeSequenceNet(3000, 1:10, ones(1, 10), 0);
%! nwtest_error(@() nwDegreeSequenceNet(10, [1 2], [1 NaN], 0));
%! assert(nwDegreeSequenceNet(4, [0 1], [1 1], 0).Data, [3 4 1; 4 3 1]);
%! nwDegreeSequenceNet(2, 1, 1, 0);
%! assert(ans.Data, [1 2 1; 2 1 1]);

%!test  # bad inputs
%! counts = ' Three or four input arguments required.';
%! badN = 'N must round to a node count from 0 to 4294967295; got ';
%! badX = 'DegreeValues must round to degrees from 0 to 4294967295; element ';
%! badW = 'DegreeWeights must hold finite numbers of 0 or more; element ';
%! nwtest_bad_inputs('nwDegreeSequenceNet', {
%!   {}, counts
%!   {1, 1}, counts
%!   {1, 1, 1, 1, 1}, counts
%!   {1, 1, 1}, {'one output arguments allowed.', 2}
%!   {10, [1 2], 1}, '2''nd and 3''rd parameters sizes mismatch.'
%!   {10, [], 1}, '2''nd and 3''rd parameters sizes mismatch.'
%!   {[], 1, 1}, 'N must be a number; got an empty array.'
%!   {{10}, 1, 1}, 'N must be a number; got a cell array.'
%!   {-0.6, 1, 1}, [badN '-0.6.']
%!   {NaN, 1, 1}, [badN 'NaN.']
%!   {Inf, 1, 1}, [badN 'Inf.']
%!   {2^32 - 0.5, 1, 1}, [badN '4294967295.5.']
%!   {2^32, 1, 1}, [badN '4294967296.']
%!   {10, {1}, 1}, 'DegreeValues must be a numeric array; got a cell array.'
%!   {10, 1, struct()}, 'DegreeWeights must be a numeric array; got a struct array.'
%!   {10, [1 -0.6], [1 1]}, [badX '2 is -0.6.']
%!   {10, NaN, 1}, [badX '1 is NaN.']
%!   {10, -Inf, 1}, [badX '1 is -Inf.']
%!   {10, 2^32 - 0.5, 1}, [badX '1 is 4294967295.5.']
%!   {10, [1 2], [1 -1]}, [badW '2 is -1.']
%!   {10, [1 2], [NaN 1]}, [badW '1 is NaN.']
%!   {10, 1, Inf}, [badW '1 is Inf.']
%!   {2^32 - 1, [0 0], [1 1]}, 'N and DegreeWeights give more than 4294967295 nodes.'
%!   {3e9, 2, 1}, 'The degree distribution gives more than 4294967295 link ends.'
%!   {2, 2^32 - 1, 1}, 'The degree distribution gives more than 4294967295 link ends.'
%!   {10, 1, 1, []}, 'Directional must be a number; got an empty array.'
%!   {10, 1, 1, {0}}, 'Directional must be a number; got a cell array.'
%! });

%!test  # more nodes than the machine could hold: the memory error at once, not a killed session
%! assert(nwtest_error(@() nwDegreeSequenceNet(3e9, 0, 1)), 'nwDegreeSequenceNet: Not enough memory to complete the command.');
%! % sparse inputs of 10^10 elements, read by value at their full size
%! assert(nwtest_error(@() nwDegreeSequenceNet(10, sparse(1e5, 1e5), sparse(1e5, 1e5))), ...
%!        'nwDegreeSequenceNet: Not enough memory to complete the command.');
