% nwTriangleDensity: local clustering coefficient per node, its means and its mean per degree.

%!shared G, kind
%! G = nwtest_graph([1 2; 2 3; 1 3]);   % 1 -> 2 -> 3 and 1 -> 3
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';

%!test  # the worked example: fields in order, one row per node, degrees 0 and 1 left out of C and Ck
%! S = nwTriangleDensity(G);
%! assert(fieldnames(S), {'NodeIDs'; 'NodeDegrees'; 'NodeNeighboursLinks'; ...
%!   'NodeClusteringCoefficient'; 'Ck'; 'k'; 'C'; 'Cave'});
%! assert(S.NodeIDs, [1; 2; 3]);
%! assert(S.NodeDegrees, [2; 1; 0]);
%! assert(S.NodeNeighboursLinks, [1; 0; 0]);
%! assert(S.NodeClusteringCoefficient, [0.5; 0; 0]);
%! assert(S.Ck, [0; 0; 0.5]);
%! assert(S.k, [0; 0; 2]);
%! assert(S.C, 0.5);
%! assert(S.Cave, 0.5 / 3);

%!test  # defaults: no or empty NodeIDs (of any class) is every node, no or empty Direction 'direct'
%! S = nwTriangleDensity(G);
%! for ids = {[], zeros(0, 3), '', {}, int32([])}
%!   assert(nwTriangleDensity(G, ids{1}), S);
%! end
%! assert(nwTriangleDensity(G, [1 2 3], 'direct'), S);
%! assert(nwTriangleDensity(G, [], []), S);
%! assert(nwTriangleDensity(G, [], {}), S);
%! nwTriangleDensity(G);                  % the output is returned with nlhs 0
%! assert(ans, S);

%!test  # directions: 'inverse' lists the sources, 'both' both ends, in any letter case
%! S = nwTriangleDensity(G, [], 'Inverse');   % lists {}, {1}, {1, 2}: the link 2 -> 1 among node 3's
%! assert(S.NodeDegrees, [0; 1; 2]);
%! assert(S.NodeNeighboursLinks, [0; 0; 1]);
%! assert(S.NodeClusteringCoefficient, [0; 0; 0.5]);
%! S = nwTriangleDensity(G, [], 'BOTH');      % each link between two neighbours counts from each end
%! assert(S.NodeDegrees, [2; 2; 2]);
%! assert(S.NodeNeighboursLinks, [2; 2; 2]);
%! assert([S.Ck S.k S.C S.Cave], [1 2 1 1]);

%!test  # NodeIDs: rounded half up to the low 32 bits, order and repeats kept; no list gives zeros
%! S = nwTriangleDensity(G, [3 1 0 4 -1 2.5 NaN -Inf 0.49 -0.5 2^32+1 1]);
%! assert(S.NodeIDs, [3 1 0 4 4294967295 3 0 0 0 0 1 1]');
%! assert(S.NodeDegrees, [0 2 0 0 0 0 0 0 0 0 2 2]');
%! assert(S.NodeNeighboursLinks, [0 1 0 0 0 0 0 0 0 0 1 1]');
%! assert(S.NodeClusteringCoefficient, [0 0.5 0 0 0 0 0 0 0 0 0.5 0.5]');
%! assert([S.Ck S.k], [0 0; 0.5 2]);
%! assert(S.C, 0.5);
%! assert(S.Cave, 1.5 / 12);
%! S = nwTriangleDensity(G, [2 2; 3 2]);      % any shape, in storage order
%! assert(S.NodeIDs, [2; 3; 2; 2]);
%! assert([S.Ck S.k], zeros(2));            % degrees 0 and 1 only
%! assert([S.C S.Cave], [0 0]);

%!test  # a sparse NodeIDs is read by its full value
%! ids = sparse([0 3 0 0 1 0]);
%! assert(nwTriangleDensity(G, ids), nwTriangleDensity(G, full(ids)));
%! assert(nwTriangleDensity(G, sparse(zeros(1, 4))).NodeIDs, zeros(4, 1));

%!test  # graphs without nodes, and IDs asked of one
%! S = nwTriangleDensity(nwtest_graph([]));
%! for f = {'NodeIDs', 'NodeDegrees', 'NodeNeighboursLinks', 'NodeClusteringCoefficient', 'Ck', 'k'}
%!   assert(size(S.(f{1})), [0 1]);
%! end
%! assert(S.C, 0);
%! assert(S.Cave, NaN);
%! S = nwTriangleDensity(nwtest_graph([]), [1 2], 'both');
%! assert([S.NodeIDs S.NodeDegrees S.NodeClusteringCoefficient], [1 0 0; 2 0 0]);
%! assert([S.Ck S.k S.C S.Cave], [0 0 0 0]);

%!test  # self-loops: the node lists itself, and its own list meets all its entries
%! S = nwTriangleDensity(nwtest_graph([1 1; 1 2]));            % lists {1, 2}, {}
%! assert([S.NodeDegrees S.NodeNeighboursLinks S.NodeClusteringCoefficient], [2 2 1; 0 0 0]);
%! S = nwTriangleDensity(nwtest_graph([1 1; 1 2]), [], 'both'); % lists {1, 2}, {1}
%! assert([S.NodeDegrees S.NodeNeighboursLinks S.NodeClusteringCoefficient], [2 3 1.5; 1 0 0]);

%!test  # 'both' equals 'direct' on the rows given both ways: loops, repeats, triangles, a hub
%! %   1 - 2 - 3 - 1 triangle, 3 - 4 - 2, loops at 1, 4 and 6, hub 6 over 1..5, 7 alone with a loop
%! rows = [1 1; 1 2; 2 3; 3 1; 3 4; 4 2; 2 1; 4 4; 6 6; 6 1; 6 2; 6 3; 6 4; 6 5; 2 6; 7 7];
%! B = nwTriangleDensity(nwtest_graph(rows), [], 'both');
%! D = nwTriangleDensity(nwtest_graph([rows; rows(:, [2 1])]), [], 'direct');
%! assert(B, D);
%! assert(B.NodeNeighboursLinks', [14 13 13 14 0 23 0]);

%!test  # a hub of 70,000 neighbours: (d - 1) d does not wrap in 32 bits
%! %   hub 1 over the ring 2 - 3 - ... - 70001 - 2
%! n = 70000;
%! ring = (2:n + 1)';
%! rows = [ones(n, 1) ring; ring [ring(2:end); 2]];
%! hub = 2 * n / ((n - 1) * n);
%! S = nwTriangleDensity(nwtest_graph(rows), [], 'both');
%! assert([S.NodeDegrees(1) S.NodeNeighboursLinks(1)], [n 2 * n]);
%! assert(S.NodeClusteringCoefficient(1), hub);
%! assert(S.NodeClusteringCoefficient(2:end), repmat(2 / 3, n, 1));
%! assert(S.k, [3; n]);
%! assert(S.Ck, [2 / 3; hub], -1e-12);     % the mean of 70,000 sums
%! S = nwTriangleDensity(nwtest_graph([rows; rows(:, [2 1])]), [1 5], 'direct');
%! assert(S.NodeClusteringCoefficient, [hub; 2 / 3]);

%!test  # a failed call leaves nothing that changes the next result
%! S = nwTriangleDensity(G, [1 3 1], 'both');
%! nwtest_error(@() nwTriangleDensity(5, [1 2]));
%! nwtest_error(@() nwTriangleDensity(nwtest_graph([1 2; 2 3; 3 1; 3 4]), 4, 'sideways'));
%! assert(nwTriangleDensity(G, [1 3 1], 'both'), S);

%!test  # bad inputs, in the order of the tests
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! nodeIds = 'Second parameter must be vector of doubles or empty';
%! nwtest_bad_inputs('nwTriangleDensity', {
%!   {}, 'One, two or three input arguments required.'
%!   {G, [], 'direct', 1}, {'One, two or three input arguments required.', 2}
%!   {G}, {'Up to one output arguments required.', 2}
%!   {G, int32(1)}, nodeIds
%!   {G, single([1 2])}, nodeIds
%!   {G, true}, nodeIds
%!   {G, '1'}, nodeIds
%!   {G, {1}}, nodeIds
%!   {5, uint8(1)}, nodeIds
%!   {G, 1, 'sideways'}, [direction 'Got: sideways']
%!   {G, 1, 'direct '}, [direction 'Got: direct ']
%!   {G, 1, 2}, direction
%!   {5, 1, 'nope'}, [direction 'Got: nope']
%!   {5}, kind
%!   {struct('Data', [1 2 1]), [1 2], 'both'}, kind
%!   {nwtest_graph([1 0])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 1 holds 0.'
%! });

%!test  # cross-check with networkx on simple undirected networks, under 'both'
%! for name = {'karate', 'lesmis', 'florentine'}
%!   [N, n] = nwtest_network(name{1});
%!   S = nwTriangleDensity(N, [], 'both');
%!   expected = nwtest_oracle('clustering', name{1});
%!   assert(numel(S.NodeClusteringCoefficient), n);
%!   assert(S.NodeClusteringCoefficient, expected.clustering(:), 1e-12);
%!   assert(S.Cave, expected.average, 1e-12);
%!   % one node at a time: most take the walk through their own neighbourhood, hubs the triangles
%!   for v = 1:n
%!     assert(nwTriangleDensity(N, v, 'both').NodeNeighboursLinks, S.NodeNeighboursLinks(v));
%!   end
%! end

%!test  # NodeIDs of an earlier call is never read again: the next call without it takes all nodes
%! for k = 1:3
%!   S = nwTriangleDensity(G, [3 3 1] + 0);   % a temporary, freed after the call
%!   assert(S.NodeIDs, [3; 3; 1]);
%!   S = nwTriangleDensity(G);
%!   assert(S.NodeIDs, [1; 2; 3]);
%!   assert(S.NodeClusteringCoefficient, [0.5; 0; 0]);
%!   assert(nwTriangleDensity(G, [], 'direct').NodeIDs, [1; 2; 3]);
%! end

%!test  # Ctrl-C stops the count; the next call is right
%! %   hub 1 over 10^5 leaves that link back: each of the 10^6 entries of node 1 scans 10^5 lists
%! after = nwtest_interrupt({'n = 10^5;', 'H = nwtest_graph([ones(n, 1) (2:n + 1)''; (2:n + 1)'' ones(n, 1)]);'}, ...
%!   'nwTriangleDensity(H, ones(1, 10^6))', ...
%!   {'S = nwTriangleDensity(nwtest_graph([1 2; 2 3; 1 3]));', ...
%!    'disp(mat2str([S.NodeClusteringCoefficient'' S.C S.Cave]));'});
%! assert(strtrim(after), mat2str([0.5 0 0 0.5 0.5 / 3]));

%!test  # a NodeIDs whose output cannot fit ends with the memory error, before the host makes it
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))    % ASan's address space has no cap
%!   return;
%! end
%! [status, output] = nwtest_child({
%!   'G = nwtest_graph([1 2; 2 3; 1 3]);'
%!   'try, nwTriangleDensity(G, ones(1, 4e7)); disp(''no error''); catch err, disp(err.message); end'
%!   'S = nwTriangleDensity(G, [1 3 1]); disp(mat2str(S.NodeClusteringCoefficient''));'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status, 0, output);
%! assert(strtrim(output), sprintf('nwTriangleDensity: Not enough memory to complete the command.\n[0.5 0 0.5]'));
