% nwFractalCover and nwSharedAdjacency: greedy box covering for all box sizes (one code, two names).

%!shared G, W, kind, commands
%! % in-degrees 3, 2, 1, 0: 2 -> 1, 3 -> 1, 4 -> 1, 1 -> 2, 3 -> 2, 2 -> 3
%! G = nwtest_graph([2 1; 3 1; 4 1; 1 2; 3 2; 2 3]);
%! % the chain 4 -> 7 -> 5 -> 6, with leaves 1, 2, 3, 8 that order it 4, 7, 5, 6 by in-degree:
%! % 4 opens box 1, 7 joins it at level 1, 5 at level 2 and opens box 2
%! W = nwtest_graph([4 7; 7 5; 5 6; 1 4; 2 4; 3 4; 8 4; 1 7; 2 7; 1 5]);
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! commands = {@nwFractalCover, @nwSharedAdjacency};

%!function check_rows(R, NB, boxes, sizes)
%! m = numel(boxes);
%! assert(size(R), [m 1]);
%! assert(NB, boxes(:));
%! for k = 1:m
%!   assert(R(k).Distance, k);
%!   assert(R(k).NumberOfBoxes, boxes(k));
%!   assert(R(k).BoxSizes, sizes{k}(:));
%! end
%!endfunction

%!function [R, NB] = reference(rows, maxDistance)
%! % the plain step-by-step covering of tests/oracle/fractalcover.py
%! file = [tempname() '.json'];
%! fid = fopen(file, 'w');
%! fputs(fid, jsonencode(rows));
%! fclose(fid);
%! E = nwtest_oracle('fractalcover', ['@' file], sprintf('%d', maxDistance));
%! delete(file);
%! NB = E.boxes(:);
%! R = repmat(struct('Distance', 0, 'NumberOfBoxes', 0, 'BoxSizes', []), 0, 1);
%! sizes = E.sizes;
%! if ~iscell(sizes)
%!   sizes = num2cell(sizes, 2);
%! end
%! for k = 1:numel(NB)
%!   R(k, 1).Distance = k;
%!   R(k, 1).NumberOfBoxes = NB(k);
%!   R(k, 1).BoxSizes = sizes{k}(:);
%! end
%!endfunction

%!function rows = distinct_degrees(rows)
%! % adds links from new nodes of in-degree 0 until the nodes of in-degree 1 or more have
%! % distinct in-degrees, so that the order of the covering is fixed
%! rows = unique(rows(:, 1:2), 'rows');
%! n = max(rows(:));
%! degree = accumarray(rows(:, 2), 1, [n 1]);
%! [d, order] = sort(degree);
%! target = 0;
%! extra = zeros(n, 1);
%! for k = find(d > 0)'
%!   target = max(d(k), target + 1);
%!   extra(order(k)) = target - d(k);
%! end
%! for v = find(extra > 0)'
%!   rows = [rows; n + (1:extra(v))' repmat(v, extra(v), 1)];
%! end
%!endfunction

%!test  # the worked example, both commands: node 3 joins box 1 at level 2, then opens box 2
%! for c = commands
%!   [R, NB] = c{1}(G);
%!   assert(fieldnames(R), {'Distance'; 'NumberOfBoxes'; 'BoxSizes'});
%!   check_rows(R, NB, [2 1], {[2 1], 3});
%!   assert(class(NB), 'double');
%!   [R, NB] = c{1}(G, 2);                          % box 1 rejects node 3: L would reach f = 2
%!   check_rows(R, NB, 2, {[2 1]});
%! end

%!test  # the last member that sets L decides, not the largest distance
%! %   node 6 meets box 1 at level 1 {4 at distance 3, 7 at distance 2}: L is 3, then 2
%! for c = commands
%!   [R, NB] = c{1}(W, 5);
%!   check_rows(R, NB, [2 1], {[2 2], 4});
%! end

%!test  # the box rejects as soon as L reaches f, though a later member would set it back
%! %   MaxDistance 3: member 4 puts L at 3 = f for node 6; member 7 would have made it 2
%! for c = commands
%!   [R, NB] = c{1}(W, 3);
%!   check_rows(R, NB, [2 2], {[2 2], [3 1]});
%! end

%!test  # MaxDistance: rounded half up, its low 32 bits, above 255 read as 255
%! for c = commands
%!   f = c{1};
%!   full = f(G);
%!   for m = {255, 255.4, 256, 1000, 2^32 - 1, -0.6, -7, [], zeros(0, 3), {}, int8(-1)}
%!     assert(f(G, m{1}), full);
%!   end
%!   two = f(G, 2);
%!   for m = {1.5, 2^32 + 2, int32(2), single(2.4), uint8(2), [2 9], sparse(2)}
%!     assert(f(G, m{1}), two);
%!   end
%!   for m = {1, 0, 0.4, -0.5, NaN, Inf, -Inf, 2^32, false, int8(0)}   % no box joined: R is 0-by-1
%!     [R, NB] = f(G, m{1});
%!     assert(size(R), [0 1]);
%!     assert(fieldnames(R), {'Distance'; 'NumberOfBoxes'; 'BoxSizes'});
%!     assert(size(NB), [0 1]);
%!   end
%!   assert(f(W, 2^32 + 3), f(W, 3));
%!   assert(f(W, true), f(W, 0));                    % 1: no box at all
%! end

%!test  # in-degree 0 never covered; repeats and weights ignored
%! for c = commands
%!   f = c{1};
%!   [R, NB] = f(nwtest_graph([1 2]));              % node 2 opens a box, nobody joins: M = 0
%!   assert([size(R) size(NB)], [0 1 0 1]);
%!   same = f(nwtest_graph([2 1 5; 3 1 1; 4 1 1; 1 2 1; 3 2 7; 2 3 1; 2 1 1; 3 2 0]));
%!   assert(same, f(G));
%!   [R, NB] = f(nwtest_graph([2 2; 1 2; 2 1]));     % 2 (in-degree 2) opens, 1 joins at level 1
%!   check_rows(R, NB, 1, {2});
%!   [R, NB] = f(nwtest_graph([]));
%!   assert([size(R) size(NB)], [0 1 0 1]);
%! end

%!test  # outputs by nlhs: R always, NB only when asked for
%! R = nwFractalCover(G);
%! nwFractalCover(G);
%! assert(ans, R);
%! nwSharedAdjacency(G);
%! assert(ans, R);

%!test  # distances beyond 255 do not wrap: node 1 lies 257 links before node 258
%! %   the chain 1 -> 2 -> ... -> 258, leaves ordering it 1, 258, 2, 3, ..., 257 by in-degree
%! n = 258;
%! extra = [300, 296 - (0:255), 298];
%! rows = [(1:n - 1)' (2:n)'];
%! for v = 1:n
%!   rows = [rows; n + (1:extra(v))' repmat(v, extra(v), 1)];
%! end
%! [R, NB] = nwFractalCover(nwtest_graph(rows));
%! [E, EB] = reference(rows, 255);
%! assert(R, E);
%! assert(NB, EB);
%! %   the same chain given both ways: the box sizes reach 254, the most that MaxDistance 255 allows
%! P = nwtest_graph([(1:n - 1)' (2:n)'; (2:n)' (1:n - 1)']);
%! assert(numel(nwFractalCover(P)), 254);
%! assert(nwSharedAdjacency(P), nwFractalCover(P));

%!test  # the step-by-step reference on random graphs with distinct in-degrees
%! rand('state', 3);
%! for trial = 1:4
%!   core = 12 * trial;
%!   rows = distinct_degrees(randi(core, 4 * core, 2));
%!   for m = [255 5 3 2]
%!     [R, NB] = nwFractalCover(nwtest_graph(rows), m);
%!     [E, EB] = reference(rows, m);
%!     assert(R, E);
%!     assert(NB, EB);
%!   end
%! end
%! % node v draws v random sources (in-degrees 1 .. 60, no leaves): late nodes, of few in-links,
%! % meet many boxes, and only those opened near them are tested
%! rows = zeros(0, 2);
%! for v = 1:60
%!   rows = [rows; randperm(60, v)' repmat(v, v, 1)];
%! end
%! for m = [255 4 3 2]
%!   [R, NB] = nwFractalCover(nwtest_graph(rows), m);
%!   [E, EB] = reference(rows, m);
%!   assert(R, E);
%!   assert(NB, EB);
%! end

%!test  # the two commands agree on real networks, ties included
%! for name = {'karate', 'lesmis', 'random_multi'}
%!   N = nwtest_network(name{1});
%!   [R, NB] = nwFractalCover(N);
%!   [S, SB] = nwSharedAdjacency(N);
%!   assert(S, R);
%!   assert(SB, NB);
%!   assert(NB, arrayfun(@(r) r.NumberOfBoxes, R));
%! end

%!test  # progress: one line per placed node, never carried over to the next call
%! expected = sprintf(['Progress: Node 1 of 3, (33%%), Elapsed: 2.000000sec. Left: 4.000000.\n' ...
%!   'Progress: Node 2 of 3, (67%%), Elapsed: 2.000000sec. Left: 1.000000.\n' ...
%!   'Progress: Node 3 of 3, (100%%), Elapsed: 2.000000sec. Left: 0.000000.\n']);
%! assert(nwtest_fake_clock('nwFractalCover(G, [], 1);'), expected);
%! assert(nwtest_fake_clock('nwSharedAdjacency(G, 255, 1);'), expected);
%! assert(isempty(evalc('nwFractalCover(G);')));
%! assert(isempty(evalc('nwSharedAdjacency(G);')));
%! for on = {0.5, 2, -0.6, NaN, true, int8(-3)}
%!   assert(nwtest_fake_clock('nwFractalCover(G, 255, on{1});'), expected);
%! end
%! for off = {0, 0.49, -0.5, [], false}
%!   assert(isempty(evalc('nwFractalCover(G, 255, off{1});')));
%! end
%! [R, NB] = nwFractalCover(G);
%! evalc('[S, SB] = nwFractalCover(G, 255, 1);');
%! assert({S, SB}, {R, NB});
%! assert(nwtest_fake_clock('nwFractalCover(nwtest_graph([1 2]), 255, 1);'), ...
%!        sprintf('Progress: Node 1 of 1, (100%%), Elapsed: 2.000000sec. Left: 0.000000.\n'));
%! %   node 2, whose only in-link is a self-loop, is placed too: 1 <- 1, 1 <- 2, 2 <- 2
%! text = nwtest_fake_clock('nwFractalCover(nwtest_graph([1 1; 2 2; 2 1]), 255, 1);');
%! assert(numel(strfind(text, ' of 2,')), 2);

%!test  # the progress line is cut at 255 characters, at 254 by nwSharedAdjacency
%! long = nwtest_fake_clock('nwFractalCover(nwtest_graph([1 2]), 255, 1);', 1e250);
%! short = nwtest_fake_clock('nwSharedAdjacency(nwtest_graph([1 2]), 255, 1);', 1e250);
%! long = strtrim(long);
%! short = strtrim(short);
%! assert(numel(long), 255);
%! assert(numel(short), 254);
%! assert(short, long(1:254));
%! assert(strncmp(long, 'Progress: Node 1 of 1, (100%), Elapsed: ', 40));

%!test  # Ctrl-C stops a long covering without progress lines, and the next calls are right
%! % 5e4 nodes, 5e5 random links: minutes of box tests
%! after = nwtest_interrupt({'rand(''seed'', 1); n = 5e4; G = nwNewNetwork([randi(n, 10 * n, 1) randi(n, 10 * n, 1)], ''random'');'}, ...
%!                          'nwFractalCover(G)', ...
%!                          {'G = nwNewNetwork([2 1; 3 1; 4 1; 1 2; 3 2; 2 3], ''small'');', ...
%!                           '[R, NB] = nwFractalCover(G); printf(''%s %s\n'', mat2str(NB), mat2str(R(1).BoxSizes));', ...
%!                           '[R, NB] = nwSharedAdjacency(G, 2); printf(''%s %s\n'', mat2str(NB), mat2str(R(1).BoxSizes));'});
%! assert(strtrim(after), sprintf('[2;1] [2;1]\n2 [2;1]'));

%!test  # a failed or earlier call leaves nothing that changes a later result
%! for c = commands
%!   f = c{1};
%!   [R, NB] = f(W, 4);
%!   f(nwtest_network('lesmis'));
%!   nwtest_error(@() f(W, {4}));
%!   nwtest_error(@() f(5, 4, 1));
%!   [S, SB] = f(W, 4);
%!   assert({S, SB}, {R, NB});
%! end

%!test  # bad inputs, in the order of the tests, alike for both commands
%! for c = {'nwFractalCover', 'nwSharedAdjacency'}
%!   nwtest_bad_inputs(c{1}, {
%!     {}, 'One to three input arguments allowed.'
%!     {G, 255, 0, 1}, 'One to three input arguments allowed.'
%!     {G, 255, 0, 1}, {'One to three input arguments allowed.', 3}
%!     {G}, {'Up to 2  output arguments allowed.', 3}
%!     {5, {1}}, 'MaxDistance must be a number; got a cell array.'
%!     {G, struct('m', 1)}, 'MaxDistance must be a number; got a struct array.'
%!     {5, 3, {1}}, 'ShowProgress must be a number; got a cell array.'
%!     {G, [], struct()}, 'ShowProgress must be a number; got a struct array.'
%!     {5}, kind
%!     {5, 255, 0}, kind
%!     {struct('Data', [1 2 1])}, kind
%!     {nwtest_graph([1 0])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 1 holds 0.'
%!     {nwtest_graph([1 2; Inf 1]), 3}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds Inf.'
%!   });
%! end
