% nwPeerValencyMeans: mean in- and out-degree of the neighbours of chosen nodes, and per degree.

%!shared G, kind, direction, fields
%! G = nwtest_graph([1 2; 1 3; 2 3]);   % 1 -> 2 -> 3 and 1 -> 3
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! direction = '"Direction" must be string: either ''direct'', ''inverse'' or ''both''.';
%! fields = {'NodeIDs'; 'NodeDegree'; 'NodeInDegree'; 'NodeOutDegree'; ...
%!   'NodeAverageNeiborsInDegree'; 'NodeAverageNeiborsOutDegree'; 'AverageNeiborsInDegree'; ...
%!   'AverageNeiborsOutDegree'; 'Degree'; 'DegreeHistogram'};

%!function M = node_rows(S)
%!  M = [S.NodeIDs S.NodeDegree S.NodeInDegree S.NodeOutDegree ...
%!       S.NodeAverageNeiborsInDegree S.NodeAverageNeiborsOutDegree];
%!endfunction

%!function M = degree_rows(S)
%!  M = [S.Degree S.DegreeHistogram S.AverageNeiborsInDegree S.AverageNeiborsOutDegree];
%!endfunction

%!function dir = use_fake_table()
%!  % Puts first on the path an nwValencyTable that returns G.FakeTable, or raises it as an error
%!  % when it is text.
%!  dir = tempname();
%!  mkdir(dir);
%!  fid = fopen(fullfile(dir, 'nwValencyTable.m'), 'w');
%!  fputs(fid, "function T = nwValencyTable(G)\n  T = G.FakeTable;\n  if ischar(T)\n    error('%s', T);\n  end\nend\n");
%!  fclose(fid);
%!  addpath(dir);
%!endfunction

%!function drop_fake_table(dir)
%!  rmpath(dir);
%!  confirm_recursive_rmdir(false, 'local');
%!  rmdir(dir, 's');
%!endfunction

%!function G = with_table(G, T)
%!  G.FakeTable = T;
%!endfunction

%!test  # the worked example: fields in order, degrees looked up by ID, grouped by entry count
%! S = nwPeerValencyMeans(G);
%! assert(fieldnames(S), fields);
%! assert(node_rows(S), [1 2 0 2 1.5 0.5; 2 1 1 1 2 0; 3 0 2 0 0 0]);
%! assert(degree_rows(S), [0 1 0 0; 1 1 2 0; 2 1 1.5 0.5]);
%! for f = fields'
%!   assert(isa(S.(f{1}), 'double') && iscolumn(S.(f{1})));
%! end
%! S = nwPeerValencyMeans(G, 2);
%! assert(node_rows(S), [2 1 1 1 2 0]);
%! assert(degree_rows(S), [1 1 2 0]);
%! nwPeerValencyMeans(G);                % the output is returned with nlhs 0
%! assert(ans, nwPeerValencyMeans(G));

%!test  # NodeIDs: distinct, ascending, halves up; empty of any class lists the IDs of "Data"
%! S = nwPeerValencyMeans(G);
%! for ids = {[], zeros(0, 3), '', {}, int32([])}
%!   assert(nwPeerValencyMeans(G, ids{1}), S);
%! end
%! assert(nwPeerValencyMeans(G, [3 1 2 1], 'direct'), S);
%! assert(nwPeerValencyMeans(G, [5 2 5 2.5]).NodeIDs, [2; 3; 5]);
%! assert(nwPeerValencyMeans(G, [1.5 0.5]).NodeIDs, [1; 2]);
%! assert(nwPeerValencyMeans(nwtest_graph([4 6; 6 9])).NodeIDs, [4; 6; 9]);   % only IDs that occur
%! assert(nwPeerValencyMeans(nwtest_graph([1 2.5; 0.5 1.5])).NodeIDs, [1; 2; 3]);   % halves up in "Data" too
%! % any numeric class and sparse, read by value
%! for ids = {int32([3 1 2]), uint8([1 2 3]), single([1 2 3]), sparse([1 0 2 3]), int8([-1 2; 1 1])}
%!   assert(nwPeerValencyMeans(G, ids{1}), nwPeerValencyMeans(G, double(full(ids{1}))));
%! end
%! assert(nwPeerValencyMeans(G, sparse([1 0 2 3])).NodeIDs, [0; 1; 2; 3]);

%!test  # directions: 'inverse' takes the in-links, 'both' both; repeats and self-loops count each time
%! S = nwPeerValencyMeans(G, [], 'Inverse');
%! assert(node_rows(S), [1 0 0 2 0 0; 2 1 1 1 0 2; 3 2 2 0 0.5 1.5]);
%! assert(degree_rows(S), [0 1 0 0; 1 1 0 2; 2 1 0.5 1.5]);
%! S = nwPeerValencyMeans(G, [], 'BoTh');
%! assert(node_rows(S), [1 2 0 2 1.5 0.5; 2 2 1 1 1 1; 3 2 2 0 0.5 1.5]);
%! assert(degree_rows(S), [2 3 1 1]);
%! assert(nwPeerValencyMeans(G, [], 'DIRECT'), nwPeerValencyMeans(G));
%! %   1 <-> 2 and a self-loop at 3, under 'both': 2 is twice a neighbour of 1, 3 twice its own
%! S = nwPeerValencyMeans(nwtest_graph([1 2; 2 1; 3 3]), [], 'both');
%! assert(node_rows(S), [1 2 1 1 1 1; 2 2 1 1 1 1; 3 2 1 1 1 1]);
%! %   two rows 1 -> 2: two entries, degrees 2
%! S = nwPeerValencyMeans(nwtest_graph([1 2; 1 2]));
%! assert(node_rows(S), [1 2 0 2 2 0; 2 0 2 0 0 0]);

%!test  # IDs without a row in the degree table have degrees 0, whatever they convert to
%! S = nwPeerValencyMeans(G, 7);
%! assert(node_rows(S), [7 0 0 0 0 0]);
%! assert(degree_rows(S), [0 1 0 0]);
%! % 0, -0.5, NaN, Inf and 2^32 convert to 0; -0.6 and 2^32 - 1 to 4294967295; 2^32 + 1 to 1
%! S = nwPeerValencyMeans(G, [0 -0.5 -0.6 NaN Inf 2^32 2^32-1 2^32+1]);
%! assert(node_rows(S), [0 0 0 0 0 0; 1 2 0 2 1.5 0.5; 4294967295 0 0 0 0 0]);
%! assert(degree_rows(S), [0 2 0 0; 2 1 1.5 0.5]);
%! S = nwPeerValencyMeans(nwtest_graph([]), [2 1]);
%! assert(node_rows(S), [1 0 0 0 0 0; 2 0 0 0 0 0]);
%! assert(degree_rows(S), [0 2 0 0]);

%!test  # a degree table shorter than the IDs: ends and nodes beyond it count 0, nothing is read past it
%! dir = use_fake_table();
%! unwind_protect
%!   S = nwPeerValencyMeans(with_table(G, [1 5 6]), [1 2 3 9]);   % only node 1 has degrees: 5 in, 6 out
%!   assert(node_rows(S), [1 2 5 6 0 0; 2 1 0 0 0 0; 3 0 0 0 0 0; 9 0 0 0 0 0]);
%!   S = nwPeerValencyMeans(with_table(G, [1 5 6]), [], 'inverse');
%!   assert(node_rows(S), [1 0 5 6 0 0; 2 1 0 0 5 6; 3 2 0 0 2.5 3]);
%!   S = nwPeerValencyMeans(with_table(G, zeros(0, 3)), 1);
%!   assert(node_rows(S), [1 2 0 0 0 0]);
%!   % more columns are fine, and the values are rounded half up
%!   S = nwPeerValencyMeans(with_table(G, [1 0 2 9; 2 0.5 1.49 9; 3 1.5 -0.2 9]));
%!   assert(node_rows(S), [1 2 0 2 1.5 0.5; 2 1 1 1 2 0; 3 0 2 0 0 0]);
%! unwind_protect_cleanup
%!   drop_fake_table(dir);
%! end_unwind_protect

%!test  # the neighbour-degree sums do not wrap in 32 bits: 70,000 rows 1 -> 2 sum to 4.9e9
%! S = nwPeerValencyMeans(nwtest_graph(repmat([1 2], 70000, 1)));
%! assert(node_rows(S), [1 70000 0 70000 70000 0; 2 0 70000 0 0 0]);
%! S = nwPeerValencyMeans(nwtest_graph(repmat([1 2], 70000, 1)), [], 'both');
%! assert(node_rows(S), [1 70000 0 70000 70000 0; 2 70000 70000 0 0 70000]);

%!test  # no rows and no NodeIDs: ten 0-by-1 fields; the call-back is still made
%! S = nwPeerValencyMeans(nwtest_graph([]));
%! assert(fieldnames(S), fields);
%! for f = fields'
%!   assert(size(S.(f{1})), [0 1]);
%! end
%! dir = use_fake_table();
%! unwind_protect
%!   message = nwtest_error(@() nwPeerValencyMeans(with_table(nwtest_graph([]), 'called back')));
%!   assert(message, 'called back');
%! unwind_protect_cleanup
%!   drop_fake_table(dir);
%! end_unwind_protect

%!test  # a failed call, also one whose call-back failed, leaves nothing that changes the next result
%! H = nwtest_graph([1 2; 2 3; 3 1; 3 4; 1 4; 4 4]);
%! S = nwPeerValencyMeans(H, [4 1], 'both');
%! dir = use_fake_table();
%! unwind_protect
%!   nwtest_error(@() nwPeerValencyMeans(with_table(nwtest_graph(repmat([1 2], 100, 1)), 'failed')));
%!   nwtest_error(@() nwPeerValencyMeans(with_table(H, [1 2])));
%! unwind_protect_cleanup
%!   drop_fake_table(dir);
%! end_unwind_protect
%! nwtest_error(@() nwPeerValencyMeans(H, {1}));
%! nwtest_error(@() nwPeerValencyMeans(H, 1, 'sideways'));
%! assert(nwPeerValencyMeans(H, [4 1], 'both'), S);

%!test  # bad inputs, in the order of the tests
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! table = 'nwValencyTable must return a real full double matrix of at least 3 columns.';
%! dir = use_fake_table();
%! unwind_protect
%!   nwtest_bad_inputs('nwPeerValencyMeans', {
%!     {}, 'One, two or three input arguments required.'
%!     {G, [], 'direct', 1}, {'One, two or three input arguments required.', 2}
%!     {G}, {'Up to one output arguments required.', 2}
%!     {5}, kind
%!     {struct('Data', [1 2 1])}, kind
%!     {5, {1}, 'sideways'}, kind
%!     {G, [], 2}, direction
%!     {G, [], []}, direction
%!     {G, [], ''}, direction
%!     {G, [], 'both '}, direction
%!     {G, [], 'sideways'}, direction
%!     {G, [], 'directdirectdir'}, direction            % 15 characters, the most the buffer holds
%!     {G, [], 'directdirectdire'}, direction           % 16: cut to 15
%!     {G, [], {'direct'}}, direction
%!     {nwtest_graph([1 2; NaN 1]), [], 'both'}, [bad_id 'row 2 holds NaN.']
%!     {nwtest_graph([1 0.49])}, [bad_id 'row 1 holds 0.49.']
%!     {nwtest_graph([1 4294967294.5])}, [bad_id 'row 1 holds 4294967294.5.']
%!     {struct('Type', 'Graph', 'Data', [1; 2])}, 'Graph.Data must have at least 2 columns; got 1.'
%!     {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!     {G, 'ab'}, 'NodeIDs must be numeric; got a char array.'
%!     {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!     {with_table(G, int32([1 0 2])), 1}, table
%!     {with_table(G, [1 0 2] * 1i), 1}, table
%!     {with_table(G, sparse([1 0 2])), 1}, table
%!     {with_table(G, [1 0]), 1}, table
%!     {with_table(G, zeros(0, 2)), 1}, table
%!     {with_table(G, ones(1, 3, 2)), 1}, table
%!     {with_table(G, {1, 0, 2}), 1}, table
%!     {with_table(G, 'failed'), 1}, '=failed'
%!   });
%! unwind_protect_cleanup
%!   drop_fake_table(dir);
%! end_unwind_protect

%!test  # cross-check with networkx's average_neighbor_degree and average_degree_connectivity
%! for name = {'karate', 'lesmis', 'random_directed', 'random_loops'}
%!   net = nwtest_oracle('degrees', name{1});
%!   N = nwNewNetwork(double(net.edges), name{1});
%!   present = unique(net.edges(:));
%!   for dir = {'direct', 'inverse'}
%!     S = nwPeerValencyMeans(N, [], dir{1});
%!     assert(S.NodeIDs, present);
%!     assert(S.NodeInDegree, net.in_degree(present)(:));
%!     assert(S.NodeOutDegree, net.out_degree(present)(:));
%!     assert(S.NodeAverageNeiborsInDegree, net.([dir{1} '_in'])(present)(:), 1e-12);
%!     assert(S.NodeAverageNeiborsOutDegree, net.([dir{1} '_out'])(present)(:), 1e-12);
%!     % per entry count k > 0 (the out-degree under 'direct', the in-degree under 'inverse')
%!     source = 1 + strcmp(dir{1}, 'direct');
%!     for target = 1:2
%!       rows = net.connectivity(net.connectivity(:, 1) == source & net.connectivity(:, 2) == target, 3:4);
%!       rows = rows(rows(:, 1) > 0, :);
%!       group = {S.AverageNeiborsInDegree, S.AverageNeiborsOutDegree}{target};
%!       assert([S.Degree(S.Degree > 0) group(S.Degree > 0)], rows, 1e-12);
%!     end
%!   end
%!   if isfield(net, 'undirected')
%!     S = nwPeerValencyMeans(N, [], 'both');
%!     assert(S.NodeAverageNeiborsInDegree + S.NodeAverageNeiborsOutDegree, net.undirected(:), 1e-12);
%!     assert([S.Degree S.AverageNeiborsInDegree + S.AverageNeiborsOutDegree], ...
%!            net.undirected_connectivity, 1e-12);
%!   end
%! end

%!test  # an ID near the largest asks for more than the machine holds: the memory error, at once
%! G = nwtest_graph([1 4294967294; 2 1]);
%! assert(nwtest_error(@() nwPeerValencyMeans(G)), 'nwPeerValencyMeans: Not enough memory to complete the command.');

%!test  # a NodeIDs of more than 65536 elements, in any order with repeats, lists them distinct, ascending
%! rand('seed', 3);
%! ids = floor(rand(1, 2e5) * 1e6) + 1;
%! ids(1:3) = [3 2 1];
%! S = nwPeerValencyMeans(nwtest_graph([1 2; 1 3; 2 3]), ids);
%! assert(S.NodeIDs, unique(ids)');
%! assert(node_rows(S)(1:3, :), [1 2 0 2 1.5 0.5; 2 1 1 1 2 0; 3 0 2 0 0 0]);
%! assert(S.DegreeHistogram, [numel(S.NodeIDs) - 2; 1; 1]);

%!test  # fields that fit once but not again for the host's copy: the memory error, in a child
%! for output = nwtest_memory_caps({
%!   'G = nwtest_graph([1 2; 1 3; 2 3]);'
%!   'try, S = nwPeerValencyMeans(G, 1:2e7); disp(''no error''); catch err, disp(err.message); end'   % 0.96 GB of fields
%!   'clear S;'
%!   'disp(mat2str(nwPeerValencyMeans(G).NodeAverageNeiborsInDegree))'
%! }, 4 * 2^30)
%!   output = output{1};
%!   assert(strtrim(output), sprintf('nwPeerValencyMeans: Not enough memory to complete the command.\n[1.5;2;0]'));
%! end
