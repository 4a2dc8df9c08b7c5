% nwRingTieProfile: the records of nwRingCohesion plus per-link ring counts over all roots.

%!shared G, D, kind
%! G = nwtest_graph([1 2; 2 3; 1 3]);           % 1 -> 2 -> 3 and 1 -> 3
%! D = nwtest_graph([1 2; 1 3; 2 4; 3 4]);      % the diamond 1 -> 2 -> 4, 1 -> 3 -> 4
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';

%!function M = fields(K)
%! % the numeric fields of a column of records, one row per record
%! M = [[K.NodeID]' [K.R]' [K.NodesIn]' [K.NodesAt]' [K.NodesOut]' [K.LinksIn]' [K.LinksAt]' ...
%!      [K.LinksOut]' [K.CCAt]'];
%!endfunction

%!test  # the worked examples: the fields of nwRingCohesion, then "LinksData" [u v In At Out]
%! S = nwRingTieProfile(G);
%! assert(fieldnames(S), {'KCCData'; 'KCCDataAverage'; 'Summary'; 'LinksData'});
%! C = nwRingCohesion(G);
%! assert(S.KCCData, C.KCCData);
%! assert(S.KCCDataAverage, C.KCCDataAverage);
%! assert(S.Summary, C.Summary);
%! assert(S.LinksData, [1 2 0 0 1; 1 3 0 0 1; 2 3 0 1 1]);   % 2 -> 3 within ring 1 of root 1
%! assert(nwRingTieProfile(D).LinksData, [1 2 0 0 1; 1 3 0 0 1; 2 4 0 0 2; 3 4 1 0 1]);
%! assert(nwRingTieProfile(nwtest_graph([1 1; 1 2])).LinksData, [1 1 0 1 0; 1 2 0 0 1]);
%! nwRingTieProfile(G);                             % the output is returned with nlhs 0
%! assert(ans, S);

%!test  # 'both': six examined links for three rows, all kept in six rows
%! S = nwRingTieProfile(G, [], 'both');
%! assert(S.LinksData, [1 2 1 1 1; 1 3 1 1 1; 2 1 1 1 1; 2 3 1 1 1; 3 1 1 1 1; 3 2 1 1 1]);
%! assert(S.Summary, nwRingCohesion(G, [], 'both').Summary);
%! % 'direct' and 'inverse' never need more rows than "Data" has
%! assert(nwRingTieProfile(G, [], 'inverse').LinksData, [2 1 0 1 1; 3 1 0 0 1; 3 2 0 0 1]);
%! %   a star 1 - 2, 1 - 3, 1 - 4 under 'both' with only root 1: three links of root 1, three back
%! S = nwRingTieProfile(nwtest_graph([1 2; 1 3; 1 4]), 1, 'both');
%! assert(S.LinksData, [1 2 0 0 1; 1 3 0 0 1; 1 4 0 0 1; 2 1 1 0 0; 3 1 1 0 0; 4 1 1 0 0]);

%!test  # which links are listed: unexamined links and repeated rows leave rows of zeros
%! assert(nwRingTieProfile(G, 3).LinksData, zeros(3, 5));
%! S = nwRingTieProfile(nwtest_graph([1 2; 2 3; 1 2]));     % 1 -> 2 given twice
%! assert(S.LinksData, [1 2 0 0 1; 2 3 0 0 2; 0 0 0 0 0]);
%! S = nwRingTieProfile(D, [1 1 2], 'direct', 0);           % only the roots' own links
%! assert(S.LinksData, [1 2 0 0 2; 1 3 0 0 2; 2 4 0 0 1; 0 0 0 0 0]);
%! assert(nwRingTieProfile(nwtest_graph([1 1; 1 2]), 1, 'direct', 0).LinksData, [1 1 0 1 0; 1 2 0 0 1]);
%! assert(nwRingTieProfile(D, [], 'direct', -1).LinksData, zeros(4, 5));
%! assert(nwRingTieProfile(D, [0 5 -1]).LinksData, zeros(4, 5));
%! S = nwRingTieProfile(nwtest_graph([]));
%! assert(size(S.LinksData), [0 5]);
%! assert(size(S.KCCData), [0 1]);

%!test  # In + At + Out of a link is the number of roots whose expansion examined its source
%! [N, n] = nwtest_network('random_multi');
%! for direction = {'direct', 'inverse', 'both'}
%!   S = nwRingTieProfile(N, [], direction{1});
%!   L = S.LinksData(any(S.LinksData, 2), :);
%!   C = nwRingCohesion(N, [], direction{1});
%!   assert(cellfun(@numel, S.KCCData), cellfun(@numel, C.KCCData));
%!   assert(fields(vertcat(S.KCCData{:})), fields(vertcat(C.KCCData{:})));
%!   assert(S.Summary, C.Summary);
%!   % every link of a source u counts once per root that reaches u: the sums agree per source
%!   total = accumarray(L(:, 1), sum(L(:, 3:5), 2), [n 1]);
%!   degree = accumarray(L(:, 1), 1, [n 1]);
%!   perLink = total ./ max(degree, 1);
%!   assert(sum(L(:, 3:5), 2), perLink(L(:, 1)));
%!   % the column sums are the sums of the record counters over all roots and radii
%!   records = vertcat(C.KCCData{:});
%!   assert(sum(L(:, 3:5)), [sum([records.LinksIn]) sum([records.LinksAt]) sum([records.LinksOut])]);
%!   assert(issorted(L(:, 1) * 1e6 + L(:, 2)));
%! end

%!test  # a failed or earlier call leaves nothing that changes a later result
%! S = nwRingTieProfile(D, [4 1], 'inverse');
%! nwRingTieProfile(nwtest_graph([1 2; 2 3; 3 4; 4 5; 5 1; 5 6]), [], 'both');
%! nwtest_error(@() nwRingTieProfile(D, {1}));
%! nwtest_error(@() nwRingTieProfile(D, 1, 'direct', {1}));
%! assert(nwRingTieProfile(D, [4 1], 'inverse'), S);

%!test  # bad inputs, in the order of the tests
%! direction = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! nwtest_bad_inputs('nwRingTieProfile', {
%!   {}, 'One, two, three or four input arguments required.'
%!   {G, [], 'direct', 1, 1}, 'One, two, three or four input arguments required.'
%!   {G}, {'Up to one output arguments required.', 2}
%!   {G, 1, 'sideways'}, [direction 'Got: sideways']
%!   {G, 1, 'directdirectdir'}, [direction 'Got: directdirectdir']
%!   {G, 1, 'directdirectdire'}, [direction 'Got: directdirectdir']
%!   {G, 1, 2}, direction
%!   {5, 1, 'nope'}, [direction 'Got: nope']
%!   {5}, kind
%!   {5, {1}, 'direct', {1}}, kind
%!   {nwtest_graph([1 0])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 1 holds 0.'
%!   {G, 1, 'direct', {1}}, 'MaxRadius must be a number; got a cell array.'
%!   {G, {1}, 'direct', {1}}, 'MaxRadius must be a number; got a cell array.'
%!   {G, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, 'a'}, 'NodeIDs must be numeric; got a char array.'
%! });

%!test  # Ctrl-C stops the expansions from every root; the next call is right
%! after = nwtest_interrupt({'rand(''seed'', 1);', 'G = nwtest_graph(floor(rand(10^6, 2) * 10^5) + 1);'}, ...
%!   'nwRingTieProfile(G)', ...
%!   {'S = nwRingTieProfile(nwtest_graph([1 2; 1 3; 2 4; 3 4]));', 'disp(mat2str(S.LinksData));'});
%! assert(strtrim(after), '[1 2 0 0 1;1 3 0 0 1;2 4 0 0 2;3 4 1 0 1]');

%!test  # rings that cannot fit end with the memory error, before the host builds them
%! %   all roots of a path of 3000 nodes under 'both': 6.75 million records, about 4 GB in the host
%! lines = {'G = nwtest_graph([(1:2999)'' (2:3000)'']);'
%!          'try, nwRingTieProfile(G, [], ''both''); disp(''no error''); catch err, disp(err.message); end'
%!          'S = nwRingTieProfile(nwtest_graph([1 2; 2 3; 1 3]), [], ''both'');'
%!          'disp(mat2str(S.LinksData)); disp(mat2str(S.Summary.CCAt));'};
%! expected = sprintf(['nwRingTieProfile: Not enough memory to complete the command.\n' ...
%!                     '[1 2 1 1 1;1 3 1 1 1;2 1 1 1 1;2 3 1 1 1;3 1 1 1 1;3 2 1 1 1]\n[NaN 1 NaN]']);
%! for output = nwtest_memory_caps(lines, 3 * 2^30)
%!   assert(strtrim(output{1}), expected);
%! end
