% nwHopVicinity: nodes within a hop limit, by depth-first search with hop labels.

%!shared T, R, C3
%! T = nwtest_graph([1 2; 2 3; 1 3]);    % 1 -> 2 -> 3 and 1 -> 3
%! R = nwtest_graph([1 2; 2 3; 3 1]);    % the ring 1 -> 2 -> 3 -> 1
%! C3 = @(c) cellfun(@(x) double(x(:)'), c, 'UniformOutput', false);

%!test  # without Distance each cell holds its start node; classes and shapes
%! [C, IDs] = nwHopVicinity(R);
%! assert(size(C), [1 3]);
%! assert(C, {uint32(1), uint32(2), uint32(3)});
%! assert(IDs, uint32([1; 2; 3]));
%! nwHopVicinity(R);                        % the first output is set also without nlhs
%! assert(size(ans), [1 3]);

%!test  # a node reached again with more hops left is listed again; the start node never is
%! assert(C3(nwHopVicinity(T, 1, 2)), {[1 2 3 3]});
%! assert(C3(nwHopVicinity(R, 1, 5)), {[1 2 3]});
%! % the lists outgrow N: K4 with every link both ways, from node 1 with 3 hops
%! [s, t] = find(ones(4) - eye(4));
%! C = nwHopVicinity(nwtest_graph([s t]), 1, 3);
%! assert(double(C{1}'), [1 2 3 4 4 3 4]);

%!test  # directions: 'inverse' follows links backwards, 'both' either way
%! assert(C3(nwHopVicinity(T, 3, 1, 'inverse')), {[3 1 2]});
%! assert(C3(nwHopVicinity(T, 3, 1, 'BOTH')), {[3 1 2]});
%! assert(C3(nwHopVicinity(T, 3, 1, 'direct')), {3});

%!test  # start IDs: repeats kept, any numeric class or sparse, halves up; 0 and N+1 give []
%! [C, IDs] = nwHopVicinity(T, [2 2 0 3 4], 1);
%! assert(C3(C), {[2 3], [2 3], zeros(1, 0), 3, zeros(1, 0)});
%! assert(isempty(C{3}) && isempty(C{5}));
%! assert(IDs, uint32([2; 2; 0; 3; 4]));
%! for ids = {int32([2 1]), uint8([2 1]), single([2 1]), sparse([2 1]), [1.5 0.5]}
%!   assert(nwHopVicinity(T, ids{1}, 1), nwHopVicinity(T, [2 1], 1));
%! end
%! % a start ID of 2.5 is node 3, while 2.5 in "Data" is node 2 (halves down): 1 -> 2, N = 2
%! assert(C3(nwHopVicinity(T, 2.5)), {3});
%! [C, IDs] = nwHopVicinity(nwtest_graph([1 2.5]), [1 2.5 3], 1);
%! assert(C3(C), {[1 2], zeros(1, 0), zeros(1, 0)});
%! assert(IDs, uint32([1; 3; 3]));

%!test  # NodeIDs absent or empty of any class: all nodes; not numeric: no start nodes
%! every = nwHopVicinity(T, 1:3, 1);
%! for empty = {[], zeros(0, 3), int8([]), '', {}}
%!   assert(nwHopVicinity(T, empty{1}, 1), every);
%! end
%! for other = {'ab', {1, 2}, true}
%!   [C, IDs] = nwHopVicinity(T, other{1}, 1);
%!   assert(size(C), [1 0]);
%!   assert(IDs, uint32(zeros(0, 1)));
%! end

%!test  # Distance: rounded half up; 65537 is not 1; N and more give the same lists
%! assert(nwHopVicinity(T, [], 0.5), nwHopVicinity(T, [], 1));
%! assert(nwHopVicinity(T, [], 1.5), nwHopVicinity(T, [], 2));
%! assert(C3(nwHopVicinity(T, 1, 65537)), {[1 2 3 3]});
%! for d = [3 4 2^31 2^32 + 1 1e15]
%!   assert(nwHopVicinity(R, [], d), nwHopVicinity(R, [], 3));
%! end

%!test  # a path of 300000 nodes with a large Distance: the search needs no call stack
%! n = 300000;
%! C = nwHopVicinity(nwtest_graph([1:n-1; 2:n]'), 1, 1e9);
%! assert(C{1}, uint32(1:n)');

%!test  # a graph without nodes; a big graph before a small one changes nothing
%! assert(size(nwHopVicinity(nwtest_graph([]))), [1 0]);
%! [C, IDs] = nwHopVicinity(nwtest_graph([]), [1 2], 3);
%! assert(C, cell(1, 2));
%! small = nwHopVicinity(T, [], 2);
%! nwHopVicinity(nwtest_graph([1:999; 2:1000]'), [], 2);
%! assert(nwHopVicinity(T, [], 2), small);

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! nwtest_bad_inputs('nwHopVicinity', {
%!   {}, 'One to Four input arguments required.'
%!   {T, 1, 1, 'direct', 1}, 'One to Four input arguments required.'
%!   {T}, {'Up to two output arguments required.', 3}
%!   {T, 1, 1, []}, dir_word
%!   {T, 1, 1, ''}, [dir_word 'Got: ']
%!   {T, 1, 1, 'sideways'}, [dir_word 'Got: sideways']
%!   {T, 1, 1, 'directdirectdir'}, [dir_word 'Got: directdirectdir']
%!   {T, 1, 1, 'directdirectdire'}, [dir_word 'Got: directdirectdir']
%!   {T, 1, 1, 3}, dir_word
%!   {5, 1, 1, 'nope'}, [dir_word 'Got: nope']
%!   {5, 1, 0}, kind
%!   {struct('Data', [1 2 1]), 1, 1}, kind
%!   {nwtest_graph([1 2; NaN 1])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds NaN.'
%!   {nwtest_graph([1 2; 0.5 1])}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds 0.5.'
%!   {T, 1, [1 2]}, '"Distance" must be scalar'
%!   {T, 1, []}, '"Distance" must be scalar'
%!   {T, 1, int32(2)}, '"Distance" must be scalar'
%!   {T, 1, '2'}, '"Distance" must be scalar'
%!   {T, 1, {2}}, '"Distance" must be scalar'
%!   {T, 1, 0}, '"Distance" must be positive!'
%!   {T, 1, 0.4999}, '"Distance" must be positive!'
%!   {T, 1, -3}, '"Distance" must be positive!'
%!   {T, 1, NaN}, '"Distance" must be positive!'
%!   {T, 1, -Inf}, '"Distance" must be positive!'
%!   {T, 1, Inf}, '"Distance" must be positive!'
%! });
%! assert(C3(nwHopVicinity(T, 1, 2)), {[1 2 3 3]});

%!function check_against_networkx(name, direction, d)
%! G = nwtest_network(name);
%! C = nwHopVicinity(G, [], d, direction);
%! flat = nwtest_oracle('vicinity', 'hop', name, direction, num2str(d));
%! at = 1;
%! for s = 1:numel(C)
%!   count = flat(at);
%!   expected = flat(at + 1:at + count);
%!   at = at + count + 1;
%!   assert(isequal(unique(double(C{s}))', expected(:)'), 'nodes within %d hops of %d in %s (%s)', d, s, name, direction);
%! end
%! assert(at, numel(flat) + 1);
%!endfunction

%!test  # cross-check: the distinct listed nodes are networkx's nodes within Distance hops
%! check_against_networkx('karate', 'both', 2);
%! check_against_networkx('lesmis', 'both', 3);
%! for direction = {'direct', 'inverse', 'both'}
%!   check_against_networkx('random_multi', direction{1}, 3);
%! end

%!test  # Ctrl-C stops the searches from many start nodes; the next calls are right
%! %   every start node of the complete digraph on 3000 nodes passes its 9e6 links again and again
%! after = nwtest_interrupt('n = 3000; [s, t] = find(ones(n) - eye(n)); K = nwtest_graph([s t]); clear s t;', ...
%!   'C = nwHopVicinity(K, [], 2)', {
%!   'disp(mat2str(double(nwHopVicinity(nwtest_graph([1 2; 2 3; 1 3]), 1, 2){1}'')))'
%!   'C = nwHopVicinity(K, 5, 1); disp(isequal(C{1}, uint32([5, 1:4, 6:3000])''))'
%! });
%! assert(strtrim(after), sprintf('[1 2 3 3]\n1'));

%!test  # lists that outgrow the memory end in the memory error as they grow; the session goes on
%! for output = nwtest_memory_caps({
%!   '% every node of a ring of 10^5 reaches all of them: 4e10 bytes of lists'
%!   'n = 1e5; R = nwtest_graph([1:n; 2:n 1]'');'
%!   'try, C = nwHopVicinity(R, [], n); disp(''no error''); catch err, disp(err.message); end'
%!   'clear C R;'
%!   '% one list per node of 10^7: more host arrays than the cap holds'
%!   'try, C = nwHopVicinity(struct(''Type'', ''Graph'', ''Data'', [1 1e7 1])); disp(''no error''); catch err, disp(err.message); end'
%!   'clear C;'
%!   'disp(mat2str(double(nwHopVicinity(nwtest_graph([1 2; 2 3; 1 3]), 1, 2){1}'')))'
%! }, 4 * 2^30)
%!   output = output{1};
%!   assert(numel(strfind(output, 'nwHopVicinity: Not enough memory to complete the command.')) == 2, '%s', output);
%!   assert(isempty(strfind(output, 'no error')), '%s', output);
%!   assert(~isempty(strfind(output, '[1 2 3 3]')), '%s', output);
%! end
