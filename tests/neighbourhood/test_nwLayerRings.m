% nwLayerRings: breadth-first layers around given nodes, following links backwards by default.

%!shared R, P, L, F
%! R = nwtest_graph([1 2; 2 3; 3 1]);             % the ring 1 -> 2 -> 3 -> 1
%! P = nwtest_graph([1 2; 2 3; 2 4; 4 4]);        % 1 -> 2 -> {3, 4}, 4 -> 4
%! L = @(c) cellfun(@(x) double(x(:)'), c, 'UniformOutput', false);   % layers as rows
%! F = @(C) L(C{1});                                                   % of the first start node

%!test  # the start node comes back at its cycle length; 'direct' follows links backwards
%! C = nwLayerRings(R, 1, 3, 'inverse');
%! assert(size(C), [1 1]);
%! assert(size(C{1}), [4 1]);
%! assert(L(C{1}), {1; 2; 3; 1});
%! assert(class(C{1}{1}), 'int32');
%! assert(F(nwLayerRings(R, 1, 3)), {1; 3; 2; 1});
%! assert(nwLayerRings(R, 1, 3, 'Direct'), nwLayerRings(R, 1, 3));
%! assert(F(nwLayerRings(P, 1, 3, 'inverse')), {1; 2; [3 4]; zeros(1, 0)});
%! assert(F(nwLayerRings(P, 4, 2, 'inverse')), {4; 4; zeros(1, 0)});   % self-loop

%!test  # no neighbours: the start node, then empty cells; repeats and shapes of NodeIDs
%! C = nwLayerRings(P, 1, 3);
%! assert(C{1}{1}, int32(1));
%! assert(all(cellfun(@isempty, C{1}(2:4))));
%! C = nwLayerRings(R, [2 2], 2);
%! assert(size(C), [1 2]);
%! assert(C{1}, C{2});
%! C = nwLayerRings(R, [1 2 3; 3 2 1], 1);
%! assert(size(C), [2 3]);
%! assert(C{2, 1}, C{1, 3});
%! assert(size(nwLayerRings(R, [1; 2], 1)), [2 1]);

%!test  # start IDs: rounded half up, sparse read by value; 2.5 in "Data" is node 2
%! assert(nwLayerRings(R, 2.5, 2), nwLayerRings(R, 3, 2));
%! assert(nwLayerRings(R, sparse([3 2]), 1), nwLayerRings(R, [3 2], 1));
%! assert(nwLayerRings(R, 2^32 + 1, 1), nwLayerRings(R, 1, 1));    % the low 32 bits
%! C = nwLayerRings(nwtest_graph([1 2.5]), 2, 1, 'direct');    % 1 -> 2
%! assert(L(C{1}), {2; 1});

%!test  # an empty NodeIDs of any class selects every node: C is N-by-1, Sizes N-by-(D+1)
%! warning('off', 'all');
%! [C, S] = nwLayerRings(P, [], 2);
%! assert(size(C), [4 1]);
%! assert(C, nwLayerRings(P, (1:4)', 2));
%! assert(S, [1 0 0; 1 1 0; 1 1 1; 1 2 1]);
%! assert(nwLayerRings(P, zeros(1, 0), 2), C);
%! assert(nwLayerRings(P, int32([]), 2), C);
%! assert(nwLayerRings(P, {}, 2), C);
%! [C, S] = nwLayerRings(nwtest_graph([]), [], 2);
%! assert(size(C), [0 1]);
%! assert(size(S), [0 3]);

%!test  # Sizes: the shape of C followed by Distance + 1, singleton dimensions removed
%! warning('off', 'all');
%! [~, S] = nwLayerRings(R, 1, 2);
%! assert(S, [1 1 1]);
%! [~, S] = nwLayerRings(P, [1 2], 3, 'inverse');
%! assert(S, [1 1 2 0; 1 2 0 0]);
%! [~, S] = nwLayerRings(P, [1; 2], 3, 'inverse');
%! assert(S, [1 1 2 0; 1 2 0 0]);
%! [~, S] = nwLayerRings(P, [1 2; 3 4], 1, 'inverse');
%! assert(size(S), [2 2 2]);
%! assert(S(:, :, 2), [1 2; 0 1]);
%! [~, S] = nwLayerRings(P, ones(1, 1, 2), 1, 'inverse');
%! assert(size(S), [1 2 2]);

%!test  # with two outputs: one warning per non-empty layer, in this text
%! warning('off', 'backtrace');
%! text = evalc('[C, S] = nwLayerRings(R, [1 2], 2);');
%! lines = strsplit(strtrim(text), "\n");
%! assert(numel(lines), 6);
%! assert(lines{1}, 'warning: 1 i = 0 j=0  i + j*NFactor=0');
%! assert(lines{2}, 'warning: 1 i = 0 j=1  i + j*NFactor=2');
%! assert(lines{6}, 'warning: 1 i = 1 j=2  i + j*NFactor=5');
%! assert(size(S), [2 3]);
%! assert(evalc('C = nwLayerRings(R, [1 2], 2);'), '');

%!test  # no inputs: nothing happens at all
%! clear ans;
%! assert(evalc('nwLayerRings()'), '');
%! assert(! exist('ans', 'var'));

%!test  # the largest Distance is accepted; a big graph before a small one changes nothing
%! warning('off', 'all');
%! [C, S] = nwLayerRings(nwtest_graph([]), [], 2^31 - 1);
%! assert(size(C), [0 1]);
%! assert(size(S), [0 2^31]);
%! small = nwLayerRings(R, [], 2);
%! n = 2000;
%! nwLayerRings(nwtest_graph([1:n-1; 2:n]'), [1 n], n);
%! assert(nwLayerRings(R, [], 2), small);
%! % one search's marks are cleared for the next: the chain gives each start its full path
%! C = nwLayerRings(nwtest_graph([1:n-1; 2:n]'), [n n], n);
%! assert(C{1}, C{2});
%! assert(double(cell2mat(C{2}(1:n)))', n:-1:1);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse''.';
%! nwtest_bad_inputs('nwLayerRings', {
%!   {R}, 'Four input arguments required.'
%!   {R, 1}, 'Four input arguments required.'
%!   {R, 1, 1, 'direct', 1}, 'Four input arguments required.'
%!   {R, 1, 1}, {'Up to two output arguments required.', 3}
%!   {5, int32(1), 0, 'both'}, kind
%!   {struct('Data', [1 2 1]), 1, 1}, kind
%!   {R, int32(1), 0}, '"NodeIDs" must be numerical'
%!   {R, single(1), 0}, '"NodeIDs" must be numerical'
%!   {R, 'a', 0}, '"NodeIDs" must be numerical'
%!   {R, true, 0}, '"NodeIDs" must be numerical'
%!   {R, {1}, 0}, '"NodeIDs" must be numerical'
%!   {R, 1, [1 2]}, '"Distance" must be scalar'
%!   {R, 1, []}, '"Distance" must be scalar'
%!   {R, 1, int8(1)}, '"Distance" must be scalar'
%!   {R, 1, 0}, '"Distance" must be positive!'
%!   {R, 1, 0.4999}, '"Distance" must be positive!'
%!   {R, 1, -2}, '"Distance" must be positive!'
%!   {R, 1, NaN}, '"Distance" must be positive!'
%!   {R, 1, Inf}, '"Distance" must be positive!'
%!   {R, 1, 2^31 - 0.5}, 'Distance must be at most 2147483647; got 2147483647.5.'
%!   {R, 1, 2^32 + 1}, 'Distance must be at most 2147483647; got 4294967297.'
%!   {R, 1, 1, 'both'}, dir_word
%!   {R, 1, 1, 'DIRECTED'}, dir_word
%!   {R, 1, 1, 'inversesinverse'}, dir_word
%!   {R, 1, 1, 'inversesinverses'}, dir_word
%!   {R, 1, 1, ''}, dir_word
%!   {R, 1, 1, 1}, dir_word
%!   {R, 1, 1, {'direct'}}, dir_word
%!   {nwtest_graph([1 2; 0.5 1]), 1, 1}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds 0.5.'
%!   {R, 0, 1}, 'NodeIDs must hold node IDs from 1 to 3; got 0.'
%!   {R, 0.4, 1}, 'NodeIDs must hold node IDs from 1 to 3; got 0.4.'
%!   {R, [1 3.5], 1}, 'NodeIDs must hold node IDs from 1 to 3; got 3.5.'
%!   {R, -1, 1}, 'NodeIDs must hold node IDs from 1 to 3; got -1.'
%!   {R, NaN, 1}, 'NodeIDs must hold node IDs from 1 to 3; got NaN.'
%!   {R, [3 4], 1}, 'NodeIDs must hold node IDs from 1 to 3; got 4.'
%!   {R, 2^31, 1}, 'NodeIDs must hold node IDs from 1 to 3; got 2147483648.'
%!   {R, 2^32, 1}, 'NodeIDs must hold node IDs from 1 to 3; got 4294967296.'
%!   {nwtest_graph([]), 1, 1}, 'NodeIDs must be empty for a graph without nodes; got 1.'
%! });
%! assert(F(nwLayerRings(R, 1, 3, 'inverse')), {1; 2; 3; 1});

%!function check_against_networkx(name, direction, d)
%! G = nwtest_network(name);
%! % 'direct' follows links backwards, so its layers are networkx's on the reversed links
%! followed = struct('direct', 'inverse', 'inverse', 'direct', 'both', 'both').(direction);
%! if strcmp(direction, 'both')   % not a word of nwLayerRings: every link is given both ways
%!   G.Data = [G.Data; G.Data(:, [2 1 3])];
%!   C = nwLayerRings(G, [], d, 'direct');
%! else
%!   C = nwLayerRings(G, [], d, direction);
%! end
%! flat = nwtest_oracle('vicinity', 'layers', name, followed, num2str(d));
%! at = 1;
%! for s = 1:numel(C)
%!   for j = 0:d
%!     count = flat(at);
%!     expected = flat(at + 1:at + count);
%!     at = at + count + 1;
%!     got = double(C{s}{j + 1});
%!     if j > 0
%!       got(got == s) = [];    % the start node's return, which breadth-first layers leave out
%!     end
%!     assert(isequal(sort(got(:))', expected(:)'), 'layer %d of node %d in %s (%s)', j, s, name, direction);
%!   end
%! end
%!endfunction

%!test  # cross-check: the layer sets are networkx's bfs_layers along the followed links
%! check_against_networkx('karate', 'both', 3);
%! check_against_networkx('lesmis', 'both', 4);
%! check_against_networkx('random_multi', 'direct', 3);
%! check_against_networkx('random_multi', 'inverse', 3);

%!test  # layers for more cells than the machine could hold: the memory error at once
%! G = nwtest_graph([1 2; 2 3]);
%! assert(nwtest_error(@() nwLayerRings(G, [1 2 3], 2^31 - 1)), 'nwLayerRings: Not enough memory to complete the command.');

%!test  # Ctrl-C stops the layers of many start nodes; the next calls are right
%! %   every start node of the complete digraph on 3000 nodes passes its 9e6 links
%! after = nwtest_interrupt('n = 3000; [s, t] = find(ones(n) - eye(n)); K = nwtest_graph([s t]); clear s t;', ...
%!   'C = nwLayerRings(K, [], 3)', {
%!   'C = nwLayerRings(nwtest_graph([1 2; 2 3; 3 1]), 1, 3, ''inverse''); disp(mat2str(cellfun(@double, C{1})''))'
%!   'C = nwLayerRings(K, 7, 3); disp(mat2str(cellfun(@numel, C{1})''))'
%! });
%! assert(strtrim(after), sprintf('[1 2 3 1]\n[1 2999 1 0]'));

%!function lines = memory_calls()
%!  % A child's lines: calls whose cells, or layers, outgrow a cap of a few GiB, then a small call.
%!  lines = {
%!    '% our cells of 3e6 start nodes fit under a cap of 4 GiB, but not together with the host''s copy'
%!    'try, C = nwLayerRings(struct(''Type'', ''Graph'', ''Data'', [1 3e6 1]), [], 1); disp(''no error''); catch err, disp(err.message); end'
%!    'clear C;'
%!    '% the issue''s call: one entry per node of a graph whose largest ID is 10^7'
%!    'try, C = nwLayerRings(struct(''Type'', ''Graph'', ''Data'', [1 1e7 1]), [], 1); disp(''no error''); catch err, disp(err.message); end'
%!    'clear C;'
%!    '% 20 start nodes at the end of a chain of 10^6: 2e7 layers, made one by one'
%!    'n = 1e6; P = nwtest_graph([1:n-1; 2:n]'');'
%!    'try, C = nwLayerRings(P, n * ones(1, 20), n); disp(''no error''); catch err, disp(err.message); end'
%!    'clear C P;'
%!    'C = nwLayerRings(nwtest_graph([1 2; 2 3; 3 1]), 1, 3, ''inverse''); disp(mat2str(cellfun(@double, C{1})''))'
%!  };
%!endfunction

%!test  # cells and layers that outgrow an address-space cap or a 2 GiB memory cgroup: the memory error; the session goes on
%! for output = nwtest_memory_caps(memory_calls(), 4 * 2^30)
%!   output = output{1};
%!   assert(numel(strfind(output, 'nwLayerRings: Not enough memory to complete the command.')) == 3, '%s', output);
%!   assert(isempty(strfind(output, 'no error')), '%s', output);
%!   assert(~isempty(strfind(output, '[1 2 3 1]')), '%s', output);
%! end
