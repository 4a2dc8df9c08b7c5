% nwWalkShells: walk counts of each length from given nodes, modulo 2^32 as int32.

%!shared G, T, F
%! G = nwtest_graph([1 2; 2 3; 1 3]);           % 1 -> 2 -> 3 and 1 -> 3
%! T = nwtest_graph([1 2; 2 1]);                % 1 <-> 2
%! F = nwtest_graph([1 1; 1 2; 2 1; 2 2]);      % every link between 1 and 2, self-loops included

%!function check(R, source, shells)
%! assert(R.SourceNodeID, source);
%! assert(size(R.Shell), [numel(shells) 1]);
%! for k = 1:numel(shells)
%!   assert(R.Shell{k}, int32(reshape(shells{k}, [], 2)));
%! end
%!endfunction

%!test  # fields, shape and classes; walks die out after the longest path
%! R = nwWalkShells(G, 3, 1);
%! assert(fieldnames(R), {'SourceNodeID'; 'Shell'});
%! assert(size(R), [1 1]);
%! assert(class(R.SourceNodeID), 'double');
%! assert(iscell(R.Shell));
%! assert(all(cellfun(@(m) isa(m, 'int32') && columns(m) == 2, R.Shell)));
%! check(R, 1, {[1 1], [2 3 1 1], [3 1], zeros(0, 2)});

%!test  # walks may return; 'both' walks either way; all nodes by default
%! check(nwWalkShells(T, 4, 1), 1, {[1 1], [2 1], [1 1], [2 1], [1 1]});
%! R = nwWalkShells(nwtest_graph([1 2]), 2, [], 'both');
%! assert(size(R), [1 2]);
%! check(R(1), 1, {[1 1], [2 1], [1 1]});
%! check(R(2), 2, {[2 1], [1 1], [2 1]});
%! check(nwWalkShells(G, 2, 3, 'inverse'), 3, {[3 1], [1 2 1 1], [1 1]});
%! check(nwWalkShells(G, 2, 3, 'INVERSE'), 3, {[3 1], [1 2 1 1], [1 1]});

%!test  # counts wrap modulo 2^32 and are kept bit for bit; a row whose count wrapped to 0 stays
%! R = nwWalkShells(F, 34, 1);
%! for k = 1:31
%!   assert(R.Shell{k + 1}, int32([1 2^(k - 1); 2 2^(k - 1)]));
%! end
%! assert(R.Shell{33}, int32([1 -2147483648; 2 -2147483648]));
%! assert(R.Shell{34}, int32([1 0; 2 0]));
%! assert(R.Shell{35}, int32([1 0; 2 0]));

%!test  # repeated rows are one link; a self-loop adds a node's own count to itself
%! check(nwWalkShells(nwtest_graph([1 2; 1 2; 2 3; 1 3; 1 3]), 3, 1), 1, {[1 1], [2 3 1 1], [3 1], zeros(0, 2)});
%! check(nwWalkShells(nwtest_graph([1 1; 1 2]), 3, 1), 1, {[1 1], [1 2 1 1], [1 2 1 1], [1 2 1 1]});

%!test  # sources in the given order with repeats, rounded half up, of any numeric class or sparse
%! R = nwWalkShells(G, 2, [3 1 3]);
%! assert([R.SourceNodeID], [3 1 3]);
%! assert(R(1), R(3));
%! every = nwWalkShells(G, 2);
%! assert(R(2), every(1));
%! for ids = {[2.5 0.5], int32([3 1]), uint8([3; 1]), single([3 1]), sparse([3 1]), [2^32 + 3, 1]}
%!   assert(nwWalkShells(G, 2, ids{1}), every([3 1]));
%! end

%!test  # defaults: all nodes for absent or empty NodeIDs of any class, 'direct' for absent or empty Direction
%! R = nwWalkShells(G, 2, 1:3, 'direct');
%! assert(size(R), [1 3]);
%! assert(nwWalkShells(G, 2), R);
%! for empty = {[], '', {}, zeros(0, 3), int8([]), false(0, 1), struct([])}
%!   assert(nwWalkShells(G, 2, empty{1}), R);
%!   assert(nwWalkShells(G, 2, 1:3, empty{1}), R);
%! end
%! nwWalkShells(G, 2);
%! assert(ans, R);

%!test  # MaxRange is read by value and rounded half up; NaN, Inf and -0.5 count as 0; low 32 bits kept
%! zero = nwWalkShells(G, 0);
%! assert(arrayfun(@(r) numel(r.Shell), zero), [1 1 1]);
%! assert(zero(2).Shell{1}, int32([2 1]));
%! for range = {NaN, Inf, -Inf, -0.4, -0.5, 0.49, 2^32, false}
%!   assert(nwWalkShells(G, range{1}), zero);
%! end
%! three = nwWalkShells(G, 3);
%! for range = {2.5, int8(3), single(3), uint64(3), sparse(3), [3 7], 2^32 + 3}
%!   assert(nwWalkShells(G, range{1}), three);
%! end

%!test  # a graph without nodes gives a 1-by-0 struct array
%! R = nwWalkShells(nwtest_graph([]), 3);
%! assert(size(R), [1 0]);
%! assert(fieldnames(R), {'SourceNodeID'; 'Shell'});

%!test  # a failed call leaves nothing for the next one
%! nwtest_error(@() nwWalkShells(nwtest_graph([1:29; 2:30]'), 3, 31));
%! nwtest_error(@() nwWalkShells(F, 3, {1}));
%! check(nwWalkShells(G, 3, 1), 1, {[1 1], [2 3 1 1], [3 1], zeros(0, 2)});

%!test  # a large legal MaxRange that memory cannot hold is an error, not a crash
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
%!   return;                                    % the sanitizer needs more address space than the limit
%! end
%! here = fileparts(which('nwWalkShells'));
%! companions = fileparts(which('nwNewNetwork'));
%! code = ['G = nwNewNetwork([1 2; 2 3], ''t''); try, nwWalkShells(G, 2^31 - 1, 1); catch e, disp(e.message), end; ' ...
%!         'R = nwWalkShells(G, 2, 1); disp(R.Shell{2})'];
%! command = sprintf('ulimit -v 4000000; octave-cli --no-gui --norc --no-history --quiet --path %s:%s --eval "%s" 2>&1', ...
%!                   here, companions, code);
%! [status, output] = system(command);
%! assert(status, 0);
%! lines = strsplit(strtrim(output), "\n");
%! assert(numel(lines), 2);
%! assert(strncmp(lines{1}, 'nwWalkShells: ', 14) && ~isempty(strfind(lines{1}, 'memory')), lines{1});
%! assert(strtrim(lines{2}), '2  1');

%!test  # bad inputs, in the order of the tests
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! dir_word = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! range = 'MaxRange must round to a number from 0 to 2147483647; got ';
%! ids = 'NodeIDs must hold node IDs from 1 to 3; got ';
%! nwtest_bad_inputs('nwWalkShells', {
%!   {}, 'Two, three or four input arguments required.'
%!   {G}, 'Two, three or four input arguments required.'
%!   {G, 1, 1, 'direct', 1}, 'Two, three or four input arguments required.'
%!   {G, 1}, {'Up to one output arguments required.', 2}
%!   {5, [], 0, 'nope'}, 'MaxRange must be a number; got an empty array.'
%!   {G, zeros(1, 0)}, 'MaxRange must be a number; got an empty array.'
%!   {G, {1}}, 'MaxRange must be a number; got a cell array.'
%!   {G, struct('a', 1)}, 'MaxRange must be a number; got a struct array.'
%!   {G, -0.6}, [range '-0.6.']
%!   {G, -1}, [range '-1.']
%!   {G, -2}, [range '-2.']
%!   {G, int32(-1)}, [range '-1.']
%!   {G, 2^31 - 0.5}, [range '2147483647.5.']
%!   {G, 2^31}, [range '2147483648.']
%!   {G, 2^32 - 1}, [range '4294967295.']
%!   {5, 1, {1}, 'nope'}, [dir_word 'Got: nope']
%!   {G, 1, 1, 2}, dir_word
%!   {G, 1, 1, 'bothbothbothbot'}, [dir_word 'Got: bothbothbothbot']
%!   {G, 1, 1, 'bothbothbothboth'}, [dir_word 'Got: bothbothbothbot']
%!   {5, 1, {1}}, kind
%!   {struct('Data', [1 2 1]), 1}, kind
%!   {nwtest_graph([1 2; Inf 1]), 1}, 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; row 2 holds Inf.'
%!   {G, 1, {1}}, 'NodeIDs must be numeric; got a cell array.'
%!   {G, 1, struct('a', 1)}, 'NodeIDs must be numeric; got a struct array.'
%!   {G, 1, true}, 'NodeIDs must be numeric; got a logical array.'
%!   {G, 1, 0}, [ids '0.']
%!   {G, 1, 0.3}, [ids '0.3.']
%!   {G, 1, -0.5}, [ids '-0.5.']
%!   {G, 1, NaN}, [ids 'NaN.']
%!   {G, 1, Inf}, [ids 'Inf.']
%!   {G, 1, -1}, [ids '-1.']
%!   {G, 1, [1 2 4]}, [ids '4.']
%!   {G, 1, 3.5}, [ids '3.5.']
%!   {G, 1, int32(-1)}, [ids '-1.']
%!   {G, 1, 2^32 - 1}, [ids '4294967295.']
%!   {G, 1, 2^32}, [ids '4294967296.']
%!   {nwtest_graph([]), 1, 1}, 'NodeIDs must be empty for a graph without nodes; got 1.'
%! });

%!function check_against_numpy(name, direction, range, sources)
%! G = nwtest_network(name);
%! args = arrayfun(@num2str, sources, 'UniformOutput', false);
%! expected = nwtest_oracle('reach', 'walks', name, direction, num2str(range), args{:});
%! R = nwWalkShells(G, range, sources, direction);
%! flat = [];
%! for j = 1:numel(R)
%!   flat(end + 1) = R(j).SourceNodeID;
%!   for k = 0:range
%!     m = double(R(j).Shell{k + 1});
%!     flat = [flat, k, rows(m), m(:)'];
%!   end
%! end
%! assert(isequal(flat, expected(:)'), 'walks of %s (%s) differ from numpy''s', name, direction);
%!endfunction

%!test  # cross-check: rows of A^k modulo 2^32 (karate 'both' wraps by length 14)
%! check_against_numpy('karate', 'both', 14, 1:34);
%! R = nwWalkShells(nwtest_network('karate'), 14, 1, 'both');
%! assert(any(R.Shell{15}(:, 2) < 0));
%! check_against_numpy('karate', 'direct', 6, 1:34);
%! check_against_numpy('lesmis', 'inverse', 6, 1:77);
%! for direction = {'direct', 'inverse', 'both'}
%!   check_against_numpy('random_multi', direction{1}, 8, [1:20:200, 7, 7]);
%! end

%!test  # a MaxRange whose cells the machine could not hold: the memory error at once
%! G = nwtest_graph([1 2; 2 3]);
%! assert(nwtest_error(@() nwWalkShells(G, 2^31 - 1, 1)), 'nwWalkShells: Not enough memory to complete the command.');
%! assert(nwWalkShells(G, 2, 1).Shell{2}, int32([2 1]));

%!test  # the shells of every node of a graph whose largest ID is 1e7 cannot fit: the memory error at once
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
%!   printf('skipped: the sanitizer''s address space has no cap\n');
%!   return;
%! end
%! % 1e7 sources of three lengths each: 5e7 arrays
%! [status, output] = nwtest_child({
%!   'try, nwWalkShells(nwNewNetwork([1 1e7 1], ''wide''), 2); disp(''no error''); catch err, disp(err.message); end'
%!   'R = nwWalkShells(nwNewNetwork([1 2; 2 3; 1 3], ''t''), 2, 1); printf(''small %s\n'', mat2str(R.Shell{2}));'
%! }, 'AddressCap', 6 * 2^30);
%! assert(status == 0, 'the child ended with status %d: %s', status, output);
%! assert(strsplit(strtrim(output), "\n"), {'nwWalkShells: Not enough memory to complete the command.', 'small [2 1;3 1]'});

%!test  # Ctrl-C stops a long count of walks, and the next call is right
%! % every pair of 1000 nodes linked: each length pushes the counts along 1e6 links
%! after = nwtest_interrupt({'n = 1000; [s, t] = ndgrid(1:n); G = nwNewNetwork([s(:) t(:)], ''full''); clear s t;'}, ...
%!                          'nwWalkShells(G, 20000, 1)', ...
%!                          {'R = nwWalkShells(nwNewNetwork([1 2; 2 3; 1 3], ''t''), 3, 1);', ...
%!                           'printf(''%s\n'', mat2str(R.Shell{2}), mat2str(nwWalkShells(G, 2, 7).Shell{3}(1:2, :)));'});
%! assert(strtrim(after), sprintf('[2 1;3 1]\n[1 1000;2 1000]'));
