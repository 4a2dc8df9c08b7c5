% nwBulkLookupOrdered: positions over sorted arrays, by one forward sweep.

%!test  # sorted input: the first position of each run, shapes and classes as nwBulkLookup
%! assert(nwBulkLookupOrdered([1 3 3 7], [3 3 4 7]), uint32([2 2 0 4]));
%! assert(nwBulkLookupOrdered([1; 3; 3; 7], [0 3; 1 9]), uint32([0 2; 1 0]));   % storage order 0 1 3 9
%! assert(nwBulkLookupOrdered(uint32([1 4000000000]), uint32(4000000000)), uint32(2));
%! assert(nwBulkLookupOrdered(int32([-5 -1 2]), int32([-5 2])), uint32([1 3]));
%! assert(nwBulkLookupOrdered(single([-1 -0 2]), single([0 2])), uint32([2 3]));
%! assert(nwBulkLookupOrdered([1 2], zeros(0, 3)), zeros(0, 3, 'uint32'));
%! assert(nwBulkLookupOrdered(zeros(1, 0), [1 2]), uint32([0 0]));

%!test  # the sweep never goes back: unsorted input and NaN
%! assert(nwBulkLookupOrdered([1 3 7], [7 3]), uint32([3 0]));   % nwBulkLookup gives [3 2]
%! assert(nwBulkLookupOrdered([5 1], [1 5]), uint32([0 1]));
%! assert(nwBulkLookupOrdered([1 2 3], [NaN 2]), uint32([0 2]));  % NaN leaves the cursor
%! assert(nwBulkLookupOrdered([1 NaN 3], [1 3]), uint32([1 0]));  % a NaN in A stops it

%!test  # cells: the sweep passes every element it compares, a match included
%! assert(nwBulkLookupOrdered({'a', 'b'}, {'a', 'a'}), uint32([1 0]));
%! assert(nwBulkLookupOrdered({'a', 'b'}, {'c', 'b'}), uint32([0 0]));
%! assert(nwBulkLookupOrdered({'a', 'b', 'c'}, {'b', 'c'}), uint32([2 3]));
%! assert(nwBulkLookupOrdered({int16([0 0]), [1 2]}, {[1 2]}), uint32(2));
%! assert(nwBulkLookupOrdered({{1}, struct('x', 2)}, {{1}, struct('x', 2)}), uint32([1 2]));

%!function idx = sweep(A, B)
%!  % the reference sweep, each comparison made as nwBulkLookup makes it (whose own tests pin it to
%!  % the definition): a lookup of one element in one
%!  idx = zeros(size(B), 'uint32');
%!  cursor = 1;
%!  for i = 1:numel(B)
%!    while cursor <= numel(A) && idx(i) == 0
%!      if nwBulkLookup(A(cursor), B(i)) == 1
%!        idx(i) = cursor;
%!      end
%!      cursor = cursor + 1;
%!    end
%!  end
%!endfunction

%!test  # cells: the sweep on seeded random cells, beside a plain copy of it
%! P = {'a', uint8(97), [1 2], [1; 2], NaN, -NaN, 0, -0, [], zeros(0, 1), '', {}, struct([]), ...
%!      zeros(1, 1, 2), zeros(1, 2), {1, 'a'}, {1; 'a'}, struct('x', 1, 'y', 2), ...
%!      struct('y', 2, 'x', 1), sparse([0 1]), complex(1, 0), 1, true};
%! rand('seed', 3);
%! for n = [100 300]                            % 256 elements or more: dimensions read at once
%!   A = cell(1, n);
%!   for k = 1:n
%!     if rand() < 0.5
%!       A{k} = P{floor(rand() * numel(P)) + 1};
%!     else
%!       A{k} = sprintf('node%04d', floor(rand() * n / 2));   % repeats
%!     end
%!   end
%!   B = A(sort(randperm(n, floor(n / 2))));                  % in A's order: all found
%!   expected = sweep(A, B);
%!   assert(all(expected));
%!   assert(nwBulkLookupOrdered(A, B), expected);
%!   for missing = {'node9999', @sin, {1, @sin}}              % the rest gets 0
%!     C = B;
%!     C{end - 10} = missing{1};
%!     assert(nwBulkLookupOrdered(A, C'), sweep(A, C'));
%!   end
%!   D = P(floor(rand(1, 40) * numel(P)) + 1);                % unsorted
%!   assert(nwBulkLookupOrdered([A {@sin}], D), sweep(A, D));
%! end

%!test  # a matrix A, column by column by a call of the command itself
%! A = [1 2; 3 3; 5 9];
%! assert(nwBulkLookupOrdered(A, [3 9]), {uint32([2 0]), uint32([2 3])});
%! assert(nwBulkLookupOrdered(zeros(0, 0), 1), cell(1, 0));
%! assert(nwBulkLookupOrdered({'a', 'c'; 'b', 'd'}, {'b'}), {uint32(2), uint32(0)});
%! assert(nwBulkLookupOrdered({complex(1, 0), 1; 2, 3}, {complex(1, 0)}), {uint32(1), uint32(0)});

%!test  # sorted random arrays of the four classes: the positions of ismember and nwBulkLookup
%! rand('seed', 5);
%! for n = [10 2000]
%!   a = sort(floor(rand(1, n) * n / 2) - n / 8);
%!   b = sort(floor(rand(1, n + 7) * n / 1.5) - n / 8);
%!   for c = {@double, @single, @int32}
%!     f = c{1};
%!     assert(nwBulkLookupOrdered(f(a), f(b)), nwBulkLookup(f(a), f(b)));
%!     assert(nwBulkLookupOrdered(f(a), f(b)), nwtest_first_match(f(a), f(b)));
%!   end
%!   u = uint32(sort([a + n, 4e9 + a(1:5) + n]));
%!   v = uint32(sort([b + n, 4e9 + b(1:9) + n]));
%!   assert(nwBulkLookupOrdered(u, v), nwBulkLookup(u, v));
%!   assert(nwBulkLookupOrdered(u, v), nwtest_first_match(u, v));
%! end

%!test  # bad inputs
%! class = 'Noth inputs must be of the same data type';
%! nwtest_bad_inputs('nwBulkLookupOrdered', {
%!   {}, 'Two input arguments required.'
%!   {1, 2, 3}, 'Two input arguments required.'
%!   {1, 2}, {'Up to 1 output argument allowed.', 2}
%!   {ones(1, 2, 2), 1}, 'Firts argument must be vector or matrix'
%!   {int32([1 2]), [1 2]}, class
%!   {true(1, 2), true}, class
%!   {{1}, 'a'}, class
%!   {['ab'; 'cd'], 'a'}, class
%!   {int8([1 2; 3 4]), int8(1)}, ['=nwBulkLookupOrdered: ' class]
%!   {sparse([1 2]), [1 2]}, 'A must be a full array; got a sparse one.'
%!   {[1 2], sparse(1)}, 'B must be a full array; got a sparse one.'
%!   {[1 2], [1i 2]}, 'B must be real; got a complex array.'
%! });

%!test  # Ctrl-C stops a long sweep of cells within the call for one column of a matrix A
%! setup = {'x = zeros(1, 1e5);', 'y = [zeros(1, 1e5 - 1) 1];'};
%! check = {'disp(nwBulkLookupOrdered({x, y, x}, {y, x, x}));', ...
%!          'r = nwBulkLookupOrdered({x, ''a''; y, ''b''}, {y, ''b''}); disp([r{:}]);'};
%! after = nwtest_interrupt(setup, 'nwBulkLookupOrdered(repmat({x}, 1e6, 2), {y})', check);
%! assert(strtrim(strsplit(strtrim(after), "\n")), {'2  3  0', '2  0  0  0'});

%!test  # outputs that cannot fit give the memory error before the host makes them
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
%!   printf('skipped under AddressSanitizer: the address space has no cap\n');
%!   return;
%! end
%! [status, output] = nwtest_child({
%!   'calls = {@() nwBulkLookupOrdered(zeros(0, 1e9), 1), @() nwBulkLookupOrdered(zeros(2, 1e5), zeros(1, 1e5)), ...'
%!   '         @() nwBulkLookupOrdered(uint32(1), zeros(1, 1e8, ''uint32''))};'
%!   'for k = 1:numel(calls)'
%!   '  try, calls{k}(); disp(''no error''); catch err, disp(err.message); end'
%!   'end'
%!   'disp(nwBulkLookupOrdered([1 3 3 7], [3 3 4 7]));'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status == 0, '%s', output);
%! lines = strtrim(strsplit(strtrim(output), "\n"));
%! assert(lines, [repmat({'nwBulkLookupOrdered: Not enough memory to complete the command.'}, 1, 3), ...
%!                {'2  2  0  4'}]);
