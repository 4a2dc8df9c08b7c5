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

%!function D = undirected_steps(degrees, draws)
%! % The undirected builder step by step: each node's stubs in ID order, shuffled with the draws
%! % (for k = 1 .. S - 1, j = draw mod (k + 1), positions k and j counted from 0 swap), then a
%! % first-in first-out queue: the front stub v takes the first of the q stubs after it that is
%! % neither v nor a neighbour of v, each stub passed over going to the back; v is dropped when
%! % none of the q is. Rows by source, then target, each link both ways.
%! n = numel(degrees);
%! stubs = repelem(1:n, degrees(:)');
%! for k = 1:numel(stubs) - 1
%!   j = mod(draws(k), k + 1);
%!   stubs([k j] + 1) = stubs([j k] + 1);
%! end
%! A = false(n);
%! queue = stubs;
%! while numel(queue) > 1
%!   v = queue(1);
%!   queue(1) = [];
%!   for e = 1:numel(queue)
%!     w = queue(1);
%!     if w ~= v && ~A(v, w)
%!       A(v, w) = true;
%!       A(w, v) = true;
%!       queue(1) = [];
%!       break;
%!     end
%!     queue = [queue(2:end) w];
%!   end
%! end
%! [t, s] = find(A);
%! D = [s t ones(numel(s), 1)];
%!endfunction

%!function D = directed_steps(degrees, draws)
%! % The directed builder step by step: the stubs on a stack, the last node's on top; each stub v
%! % popped goes to a candidate drawn as fix(draw / 2147483647 * m) among the m left, drawn again
%! % until it is one that takes v (not v itself, not yet linked to v), unless none does; a
%! % candidate whose targets reach its degree is done, the last candidate taking its place.
%! n = numel(degrees);
%! stack = repelem(1:n, degrees(:)');
%! ids = 1:n;
%! sets = cell(1, n);
%! out = cell(1, n);
%! used = 0;
%! while ~isempty(stack) && ~isempty(ids)
%!   v = stack(end);
%!   stack(end) = [];
%!   takes = ids ~= v & ~cellfun(@(set) any(set == v), sets);
%!   if ~any(takes)
%!     continue;
%!   end
%!   m = numel(ids);
%!   do
%!     used += 1;
%!     a = fix(draws(used) / 2147483647 * m) + 1;
%!   until a <= m && takes(a)
%!   sets{a}(end + 1) = v;
%!   if numel(sets{a}) == degrees(ids(a))
%!     out{ids(a)} = sort(sets{a});
%!     ids(a) = ids(m);
%!     sets{a} = sets{m};
%!     ids(m) = [];
%!     sets(m) = [];
%!   end
%! end
%! s = repelem(1:n, cellfun(@numel, out))';
%! t = [out{:}]';
%! D = [s t ones(numel(s), 1)];
%!endfunction

%!test  # both builders follow the C library's draws step by step
%! % each row: N, DegreeValues, DegreeWeights, the node degrees they give
%! cases = {
%!   40, [1 2 3 9], [4 3 2 1], repelem([1 2 3 9], [16 12 8 4])
%!   12, [1 8], [3 1], repelem([1 8], [9 3])              % hubs with more stubs than partners
%!   20, [0 2 5], [1 2 1], repelem([0 2 5], [5 10 5])     % nodes without stubs
%!   5, [1 9], [4 1], [1 1 1 1 9]                          % a degree above the other nodes
%!   30, [3 1 2], [1 1 1], repelem([3 1 2], [10 10 10])
%! };
%! for k = 1:rows(cases)
%!   [N, X, W, degrees] = cases{k, :};
%!   [G, draws] = nwtest_seeded_call(@() nwDegreeSequenceNet(N, X, W, 0), sum(degrees));
%!   assert(G.Data, undirected_steps(degrees, draws), 0);
%!   [G, draws] = nwtest_seeded_call(@() nwDegreeSequenceNet(N, X, W), 20000);
%!   assert(G.Data, directed_steps(degrees, draws), 0);
%! end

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

%!test  # Ctrl-C stops a long build as the host's interrupt; the next calls are right
%! % directed: 200 nodes of degree 10^6 (2 * 10^8 stubs that 200 nodes can never take), and
%! % undirected: 2000 nodes of degree 5 * 10^4, a shuffle of 10^8 stubs and a long queue
%! check = {
%!   'disp(mat2str(nwDegreeSequenceNet(4, [0 1], [1 1], 0).Data))'
%!   'D = nwDegreeSequenceNet(300, [1 2 3], [1 1 1]).Data; out = accumarray(D(:, 1), 1, [300 1]);'
%!   'printf(''directed %d\n'', rows(D) > 0 && all(out == 0 | out == repelem([1; 2; 3], 100)));'
%! };
%! for call = {'nwDegreeSequenceNet(200, 1e6, 1)', 'nwDegreeSequenceNet(2000, 5e4, 1, 0)'}
%!   after = nwtest_interrupt({}, call{1}, check);
%!   assert(after, sprintf('[3 4 1;4 3 1]\ndirected 1\n'));
%! end

%!test  # a graph whose rows the host could not hold beside ours: the memory error, then right calls
%! % undirected, 4 * 10^7 nodes of degree 1 take 1.6 GB to build, directed, 3.5 * 10^6 nodes of
%! % degree 10 about the same; the rows handed to nwNewNetwork, the host's copy of them and the
%! % Graph made of them take 64 bytes per link more, beyond the 2 GB that the child can get
%! lines = {
%!   'try, nwDegreeSequenceNet(4e7, 1, 1, 0); disp(''no error''); catch err, disp(err.message); end'
%!   'try, nwDegreeSequenceNet(3.5e6, 10, 1); disp(''no error''); catch err, disp(err.message); end'
%!   'disp(mat2str(nwDegreeSequenceNet(4, [0 1], [1 1], 0).Data))'
%! };
%! expected = sprintf('%s\n%s\n[3 4 1;4 3 1]\n', repmat({'nwDegreeSequenceNet: Not enough memory to complete the command.'}, 1, 2){:});
%! for output = nwtest_memory_caps(lines, 4 * 2^30)
%!   assert(output{1}, expected);
%! end
