% nwBrokerageScore: weighted structural-constraint score of chosen nodes (not Burt's constraint).

%!shared G, kind, direction
%! G = nwtest_graph([1 2 0.5; 1 3 0.25; 2 3 2]);   % 1 -> 2 (0.5), 1 -> 3 (0.25), 2 -> 3 (2)
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';

%!function c = reference_constraint(rows, ids, direction)
%! % The sums written out plainly, finding r in v's list by a linear search.
%! s = ceil(rows(:, 1) - 0.5); t = ceil(rows(:, 2) - 0.5); w = rows(:, 3);
%! switch direction
%!   case 'direct', owner = s; other = t; weight = w;
%!   case 'both',   owner = reshape([s t]', [], 1); other = reshape([t s]', [], 1); weight = reshape([w w]', [], 1);
%! end
%! n = max([s; t; 0]);
%! lists = cell(n, 1); weights = cell(n, 1);
%! for v = 1:n
%!   k = find(owner == v);
%!   [lists{v}, first] = unique(other(k), 'first');   % the first row of a link gives its weight
%!   weights{v} = weight(k(first));
%! end
%! c = zeros(numel(ids), 1);
%! for i = 1:numel(ids)
%!   v = ids(i); total = 0;
%!   for j = 1:numel(lists{v})
%!     q = lists{v}(j); a = weights{v}(j);
%!     for k = 1:numel(lists{q})
%!       if any(lists{v} == lists{q}(k))
%!         a = weights{v}(j) * weights{q}(k) + a;
%!       end
%!     end
%!     total = a * a + total;
%!   end
%!   c(i) = total;
%! end
%!endfunction

%!test  # the worked example: fields in order, one row per node
%! S = nwBrokerageScore(G);
%! assert(fieldnames(S), {'NodeIDs'; 'NodeDegrees'; 'NodeConstraint'});
%! assert([S.NodeIDs S.NodeDegrees S.NodeConstraint], [1 2 2.3125; 2 1 4; 3 0 0]);
%! nwBrokerageScore(G);                      % the output is returned with nlhs 0
%! assert(ans, S);

%!test  # defaults: no or empty NodeIDs is every node, no or empty Direction 'direct'
%! S = nwBrokerageScore(G);
%! for ids = {[], zeros(0, 3), {}, int32([]), ''}
%!   assert(nwBrokerageScore(G, ids{1}), S);
%!   assert(nwBrokerageScore(G, ids{1}, []), S);
%! end
%! assert(nwBrokerageScore(G, [1 2 3], 'Direct'), S);

%!test  # a triangle given both ways under 'both'; no neighbours; one neighbour sharing none
%! T = nwtest_graph([1 2; 2 1; 2 3; 3 2; 1 3; 3 1]);
%! assert(nwBrokerageScore(T, [], 'both').NodeConstraint, [8; 8; 8]);
%! S = nwBrokerageScore(nwtest_graph([1 2 3; 4 4 1]), [1 2 3]);
%! assert([S.NodeDegrees S.NodeConstraint], [1 9; 0 0; 0 0]);

%!test  # under 'both' the first row of a reciprocal pair gives the weight of both entries
%! S = nwBrokerageScore(nwtest_graph([1 2 0.5; 2 1 3]), [], 'both');
%! assert(S.NodeConstraint, [0.25; 0.25]);
%! S = nwBrokerageScore(nwtest_graph([2 1 3; 1 2 0.5]), [], 'both');
%! assert(S.NodeConstraint, [9; 9]);
%! S = nwBrokerageScore(nwtest_graph([1 2 0.5; 2 1 3]));
%! assert(S.NodeConstraint, [0.25; 9]);

%!test  # weights as they stand: self-loops count, zero and negative weights enter the sums
%! % 1 -> 1 (2), 1 -> 2 (3): q = 1 gives 2 + 2 * 2 + 2 * 3 = 12, q = 2 gives 3
%! assert(nwBrokerageScore(nwtest_graph([1 1 2; 1 2 3]), 1).NodeConstraint, 153);
%! S = nwBrokerageScore(nwtest_graph([1 2 -1; 1 3 0; 2 3 4]), 1);
%! assert(S.NodeConstraint, (-1 + -1 * 4)^2 + 0);

%!test  # NodeIDs: rounded half up to the low 32 bits, order and repeats kept; no list gives zeros
%! S = nwBrokerageScore(G, [2 1 0 4 -1 2.5 NaN Inf -Inf 0.49 -0.5 2^32 + 1 1]);
%! assert(S.NodeIDs, [2 1 0 4 4294967295 3 0 0 0 0 0 1 1]');
%! assert(S.NodeDegrees, [1 2 0 0 0 0 0 0 0 0 0 2 2]');
%! assert(S.NodeConstraint, [4 2.3125 0 0 0 0 0 0 0 0 0 2.3125 2.3125]');
%! S = nwBrokerageScore(G, [1 2; 3 1]);      % any shape, in storage order
%! assert(S.NodeIDs, [1; 3; 2; 1]);

%!test  # NodeIDs of any numeric class, or sparse, is read by value
%! ids = [3 1 0 2 2];
%! S = nwBrokerageScore(G, ids);
%! for c = {@int8, @uint8, @int16, @uint16, @int32, @uint32, @int64, @uint64, @single, @sparse}
%!   assert(nwBrokerageScore(G, c{1}(ids)), S);
%! end
%! assert(nwBrokerageScore(G, single(1.5)).NodeIDs, 2);
%! assert(nwBrokerageScore(G, int8(-1)).NodeIDs, 4294967295);

%!test  # a graph without nodes
%! S = nwBrokerageScore(nwtest_graph([]));
%! assert([size(S.NodeIDs); size(S.NodeDegrees); size(S.NodeConstraint)], repmat([0 1], 3, 1));
%! S = nwBrokerageScore(nwtest_graph([]), [1 2], 'both');
%! assert([S.NodeIDs S.NodeDegrees S.NodeConstraint], [1 0 0; 2 0 0]);

%!test  # equals the plain sums bit for bit: random weights, loops, repeats, a hub with a loop
%! rand('seed', 21);
%! rows = [floor(rand(400, 2) * 50) + 1, rand(400, 1) * 3 - 1];
%! rows(1:10, 2) = rows(1:10, 1);                      % self-loops
%! rows = [rows; rows(1:25, 1:2), rand(25, 1)];        % repeats with other weights
%! hub = [60 * ones(45, 1), (1:45)', rand(45, 1); 60 60 0.7; (1:5)', 60 * ones(5, 1), rand(5, 1)];
%! rows = [rows; hub];
%! ids = [1:60, 60, 7];
%! for d = {'direct', 'both'}
%!   S = nwBrokerageScore(nwtest_graph(rows), ids, d{1});
%!   assert(S.NodeConstraint, reference_constraint(rows, ids, d{1}));
%! end

%!test  # an earlier or failed call does not change a later result
%! big = nwtest_graph([1 2 1; 2 3 2; 3 1 3; 4 1 1; 1 4 5; 5 5 1]);
%! expected = nwBrokerageScore(G);
%! nwBrokerageScore(big, [], 'both');
%! nwtest_error(@() nwBrokerageScore(big, {1}));
%! nwtest_error(@() nwBrokerageScore(big, 1, 'sideways'));
%! assert(nwBrokerageScore(G), expected);

%!test  # bad inputs, in the order of the tests
%! nwtest_bad_inputs('nwBrokerageScore', {
%!   {}, 'One, two or three input arguments required.'
%!   {G, [], 'direct', 1}, {'One, two or three input arguments required.', 2}
%!   {G}, {'Up to one output arguments required.', 2}
%!   {G, {1}, 'sideways'}, [direction 'Got: sideways']
%!   {G, 1, 'directdirectdir'}, [direction 'Got: directdirectdir']
%!   {G, 1, 'directdirectdire'}, [direction 'Got: directdirectdir']
%!   {G, 1, 2}, direction
%!   {5, {1}, 'nope'}, [direction 'Got: nope']
%!   {5, {1}}, kind
%!   {struct('Data', [1 2 1]), 1, 'both'}, kind
%!   {struct('Type', 'Graph', 'Data', [1 2]), 1}, 'Graph.Data must have at least 3 columns; got 2.'
%!   {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, struct('a', 1)}, 'NodeIDs must be numeric; got a struct array.'
%!   {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, '1'}, 'NodeIDs must be numeric; got a char array.'
%! });

%!test  # Ctrl-C stops the scores; the next call is right
%! %   hub 1 over 10^5 leaves that link back: each of the 10^6 entries of node 1 walks 10^5 neighbours
%! after = nwtest_interrupt({'n = 10^5;', 'H = nwtest_graph([ones(n, 1) (2:n + 1)''; (2:n + 1)'' ones(n, 1)]);'}, ...
%!   'nwBrokerageScore(H, ones(1, 10^6))', ...
%!   {'S = nwBrokerageScore(nwtest_graph([1 2 0.5; 1 3 0.25; 2 3 2]));', 'disp(mat2str(S.NodeConstraint''));'});
%! assert(strtrim(after), '[2.3125 4 0]');

%!test  # a NodeIDs whose output cannot fit ends with the memory error, before the host makes it
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))    % ASan's address space has no cap
%!   return;
%! end
%! [status, output] = nwtest_child({
%!   'G = nwtest_graph([1 2 0.5; 1 3 0.25; 2 3 2]);'
%!   'try, nwBrokerageScore(G, ones(1, 4e7)); disp(''no error''); catch err, disp(err.message); end'
%!   'S = nwBrokerageScore(G, [2 1]); disp(mat2str(S.NodeConstraint''));'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status, 0, output);
%! assert(strtrim(output), sprintf('nwBrokerageScore: Not enough memory to complete the command.\n[4 2.3125]'));
