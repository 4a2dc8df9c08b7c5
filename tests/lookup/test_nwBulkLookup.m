% nwBulkLookup: positions of the first equal element of A for every element of B.

%!test  # vectors: first position, shape of B, uint32
%! assert(nwBulkLookup([5 7 5], [5 6; 7 5]), uint32([1 0; 2 1]));
%! assert(nwBulkLookup([5; 7; 5], [7 5 6]), uint32([2 1 0]));
%! assert(nwBulkLookup(int32([-3 4 -3]), int32([-3 4])), uint32([1 2]));
%! assert(nwBulkLookup(uint32([1 4e9]), uint32(4e9)), uint32(2));
%! assert(nwBulkLookup(single([0.5 2]), single(2)), uint32(2));
%! assert(nwBulkLookup(7, [7 7 1]), uint32([1 1 0]));
%! B = reshape(1:24, 2, 3, 4);
%! assert(nwBulkLookup([3 1], B), uint32(reshape([2 0 1 zeros(1, 21)], 2, 3, 4)));

%!test  # NaN is never found; -0 finds +0 and +0 finds -0
%! assert(nwBulkLookup([NaN 0 1], [NaN -0 1]), uint32([0 2 3]));
%! assert(nwBulkLookup(single([-0 NaN]), single([0 NaN])), uint32([1 0]));
%! A = [NaN(1, 500) -0 (1:500) 0];                            % large enough for the index
%! assert(nwBulkLookup(A, [NaN 0 -0 500 501]), uint32([0 501 501 1001 0]));
%! assert(nwBulkLookup(single(A), single([NaN 0 -0 500 501])), uint32([0 501 501 1001 0]));

%!test  # empty arrays: B gives B's shape; an empty vector A finds nothing
%! assert(nwBulkLookup([1 2], zeros(0, 3)), zeros(0, 3, 'uint32'));
%! assert(nwBulkLookup(zeros(1, 0), [1 2; 3 4]), zeros(2, 2, 'uint32'));
%! assert(nwBulkLookup(zeros(0, 1), zeros(1, 0)), zeros(1, 0, 'uint32'));

%!test  # a matrix A is looked up column by column, by a call of the command itself
%! A = [5 1; 7 5; 5 9];
%! assert(nwBulkLookup(A, [5 9 7]), {uint32([1 0 2]), uint32([2 3 0])});
%! assert(nwBulkLookup(int32(A), int32(5)), {uint32(1), uint32(2)});
%! assert(nwBulkLookup(zeros(0, 0), 1), cell(1, 0));
%! assert(nwBulkLookup(zeros(3, 0), 1), cell(1, 0));
%! assert(nwBulkLookup(zeros(0, 2), [1 2]), {zeros(1, 2, 'uint32'), zeros(1, 2, 'uint32')});
%! % a cell matrix: each column as a cell, holding A's own elements
%! assert(nwBulkLookup({1, 'a'; 2, 'b'}, {'b', 2}), {uint32([0 2]), uint32([2 0])});
%! assert(nwBulkLookup({complex(1, 0), 1; 2, 3}, {complex(1, 0), 1}), {uint32([1 0]), uint32([0 1])});
%! assert(nwBulkLookup(cell(0, 2), {1}), {uint32(0), uint32(0)});
%! assert(nwBulkLookup({}, {1}), cell(1, 0));

%!test  # cells: elements match by class, size and contents
%! assert(nwBulkLookup({[1 2], 'ab', 'ab'}, {'ab', [1 2]}), uint32([2 1]));
%! % no match across classes or sizes, even when one side's bytes begin the other's
%! assert(nwBulkLookup({int16([0 0])}, {[1 2]}), uint32(0));
%! assert(nwBulkLookup({[1 2]}, {int16([1 2])}), uint32(0));
%! assert(nwBulkLookup({[1 2]}, {[1; 2]}), uint32(0));
%! assert(nwBulkLookup({'ab'}, {'a'}), uint32(0));
%! assert(nwBulkLookup({[], zeros(0, 1), ''}, {'', zeros(0, 1), []}), uint32([3 2 1]));
%! assert(nwBulkLookup({true, 1}, {1, true}), uint32([2 1]));
%! % bytes: NaN matches NaN, -0 does not match +0
%! assert(nwBulkLookup({NaN, 0}, {NaN, -0}), uint32([1 0]));
%! % nested cells and structs compare element by element
%! A = {{1, 'a'}, struct('x', {1, 'b'}), {{2}}};
%! B = {struct('x', {1, 'b'}), {1, 'a'}, {1, 'b'}, {{2}}, struct('y', {1, 'b'}), struct('x', 1)};
%! assert(nwBulkLookup(A, B), uint32([2 1 0 3 0 0]));
%! assert(nwBulkLookup({struct('a', 1, 'b', 2)}, {struct('b', 2, 'a', 1)}), uint32(0));
%! assert(nwBulkLookup({sparse([0 1])}, {sparse([0 1]), [0 1], sparse([1 0])}), uint32([1 0 0]));
%! assert(nwBulkLookup({1 + 2i}, {1 + 2i, 1 + 3i, 1}), uint32([1 0 0]));
%! assert(nwBulkLookup({@sin}, {@sin}), uint32(0));

%!function tf = same_bytes(x, y)
%!  % the stored bytes of two arrays of one class, size, sparsity and complexity
%!  if iscomplex(x)
%!    tf = same_bytes(real(x), real(y)) && same_bytes(imag(x), imag(y));
%!  elseif issparse(x)
%!    [i, j] = find(x);
%!    [k, l] = find(y);
%!    tf = isequal([i j], [k l]) && same_bytes(full(nonzeros(x)), full(nonzeros(y)));
%!  else
%!    if ischar(x) || islogical(x)
%!      x = uint8(x);
%!      y = uint8(y);
%!    end
%!    tf = isequal(typecast(x(:), 'uint8'), typecast(y(:), 'uint8'));
%!  end
%!endfunction

%!function tf = same_element(x, y)
%!  % two cell elements are equal when they have the same class and size and: the same bytes
%!  % (numbers, text, logical values), the same elements (cells), or the same field names in the
%!  % same order and the same elements (structs); function handles equal nothing
%!  tf = false;
%!  if ~strcmp(class(x), class(y)) || ~isequal(size(x), size(y))
%!    return;
%!  end
%!  if iscell(x)
%!    for k = 1:numel(x)
%!      if ~same_element(x{k}, y{k})
%!        return;
%!      end
%!    end
%!  elseif isstruct(x)
%!    names = fieldnames(x);
%!    if ~isequal(names, fieldnames(y))
%!      return;
%!    end
%!    for k = 1:numel(x)
%!      for f = 1:numel(names)
%!        if ~same_element(x(k).(names{f}), y(k).(names{f}))
%!          return;
%!        end
%!      end
%!    end
%!  elseif isnumeric(x) || ischar(x) || islogical(x)
%!    if issparse(x) ~= issparse(y) || iscomplex(x) ~= iscomplex(y) || ~same_bytes(x, y)
%!      return;
%!    end
%!  else
%!    return;
%!  end
%!  tf = true;
%!endfunction

%!function idx = scan(A, B)
%!  % the reference: for each element of B, a scan of A to the first equal element (of those
%!  % of its class and size, which equal elements share)
%!  idx = zeros(size(B), 'uint32');
%!  kinds = cellfun(@(x) [class(x) mat2str(size(x))], A, 'UniformOutput', false);
%!  for i = 1:numel(B)
%!    for j = find(strcmp(kinds, [class(B{i}) mat2str(size(B{i}))]))
%!      if same_element(B{i}, A{j})
%!        idx(i) = j;
%!        break;
%!      end
%!    end
%!  end
%!endfunction

%!function [A, B] = random_cells(seed, na, nb)
%!  % A: elements drawn with repeats from a pool of elements that differ only in class, shape,
%!  % sign of zero, NaN's sign, field order..., and names; B: from the pool, from A, and names
%!  % that A may lack
%!  P = {'a', uint8(97), int8(97), 'ab', ['a'; 'b'], 'ba', [1 2], [1; 2], single([1 2]), int32([1 2]), ...
%!       [], zeros(0, 1), zeros(1, 0), '', {}, cell(0, 1), struct([]), struct('a', {}), zeros(0, 3), ...
%!       false(0, 0), int8([]), NaN, -NaN, [NaN 1], 0, -0, [0 -0], single(NaN), single(-0), true, ...
%!       [true false], {1, 'a'}, {'a', 1}, {{2}}, {{2}, []}, {1; 'a'}, {NaN}, {-0}, {0}, {{}}, ...
%!       struct('x', 1), struct('x', {1, 'b'}), struct('y', 1), struct('x', 1, 'y', 2), ...
%!       struct('y', 2, 'x', 1), struct('x', {{1}}), struct('x', -0), struct('x', NaN), ...
%!       sparse([0 1]), sparse([1 0]), sparse([0; 1]), sparse([true false]), 1 + 2i, 1 - 2i, complex(1, 0), ...
%!       zeros(1, 1, 2), zeros(1, 2), ones(2, 1, 2), ones(2, 2), reshape(1:6, 1, 2, 3), 1:6, ...
%!       @sin, {@sin}, struct('f', @cos), {1, @sin}, int64(2^53) + 1, int64(2^53), uint64(7), 7};
%!  rand('seed', seed);
%!  A = cell(1, na);
%!  B = cell(nb, 1);
%!  for k = 1:na
%!    if rand() < 0.6
%!      A{k} = P{floor(rand() * numel(P)) + 1};
%!    else
%!      A{k} = sprintf('node%04d', floor(rand() * na));
%!    end
%!  end
%!  for k = 1:nb
%!    r = rand();
%!    if r < 0.4
%!      B{k} = P{floor(rand() * numel(P)) + 1};
%!    elseif r < 0.7
%!      B{k} = A{floor(rand() * na) + 1};
%!    else
%!      B{k} = sprintf('node%04d', floor(rand() * 2 * na));
%!    end
%!  end
%!endfunction

%!test  # cells: the hash index gives the scan's first positions
%! % A is indexed when it has more than 8 elements and |A| |B| > 4096; a single element of B
%! % is looked up by a scan (up to 4096 elements of A). With 256 elements or more, the numbers
%! % of dimensions of a cell's elements are read in one call of the host.
%! for c = {[1 200 150], [2 200 150], [3 300 100], [4 100 300]}
%!   [seed, na, nb] = deal(c{1}(1), c{1}(2), c{1}(3));
%!   [A, B] = random_cells(seed, na, nb);
%!   expected = scan(A, B);
%!   assert(nnz(expected) > nb / 3 && nnz(expected) < nb);
%!   assert(nwBulkLookup(A, B), expected);
%!   scanned = arrayfun(@(i) nwBulkLookup(A, B(i)), (1:nb)');
%!   assert(scanned, expected);
%!   % the same as columns of a matrix A, looked up one by one
%!   R = nwBulkLookup(reshape(A(1:100), 50, 2), B);
%!   assert(R, {scan(A(1:50), B), scan(A(51:100), B)});
%! end

%!test  # cells: elements that differ only in class, shape, bytes or field order stay apart
%! P = {'a', uint8(97), [1 2], [1; 2], NaN, -NaN, 0, -0, [], zeros(0, 1), zeros(1, 0), '', {}, ...
%!      cell(0, 1), struct([]), zeros(1, 1, 2), zeros(1, 2), struct('a', 1, 'b', 2), ...
%!      struct('b', 2, 'a', 1), int64(2^53), int64(2^53) + 1, {1, 'a'}, {1; 'a'}, {{NaN}}, ...
%!      sparse([0 1]), [0 1], 1 + 2i, complex(1, 0), 1, true, single(1), int8(1)};
%! names = arrayfun(@(k) sprintf('node%07d', k), 1:300, 'UniformOutput', false);
%! A = [P, P, names, {@sin, {@sin}, struct('f', @cos)}];      % each of P twice, then the rest
%! B = [fliplr(P), names(300:-1:1), {@sin, {@sin}, struct('f', @cos), 'node9999999'}];
%! expected = uint32([numel(P):-1:1, numel(A) - 3:-1:2 * numel(P) + 1, 0 0 0 0]);
%! assert(nwBulkLookup(A, B), expected);
%! assert(nwBulkLookup(A', B'), expected');

%!test  # cells nested far deeper than a recursion could go are compared and hashed
%! deep = 1;
%! other = 2;
%! for k = 1:20000
%!   deep = {deep};
%!   other = {other};
%! end
%! assert(nwBulkLookup({other, deep}, {deep, other, {deep}}), uint32([2 1 0]));
%! names = arrayfun(@(k) sprintf('n%d', k), 1:100, 'UniformOutput', false);
%! A = [names, {other, deep}];
%! assert(nwBulkLookup(A, [{deep, other, {deep}}, names]), uint32([102 101 0 1:100]));

%!test  # cross-check with ismember on seeded random arrays of the four classes
%! rand('seed', 7);
%! for n = [5 40 3000]
%!   a = floor(rand(1, n) * n / 2);
%!   b = floor(rand(n + 3, 1) * n / 1.5);
%!   for c = {@double, @single, @int32, @uint32}
%!     f = c{1};
%!     assert(nwBulkLookup(f(a), f(b)), nwtest_first_match(f(a), f(b)));
%!   end
%!   A = a - n / 4; B = b - n / 4;                        % negatives, for the signed classes
%!   assert(nwBulkLookup(int32(A), int32(B)), nwtest_first_match(int32(A), int32(B)));
%!   A(1:3:end) = NaN; B(2:5:end) = NaN; A(2:7:end) = -0;
%!   assert(nwBulkLookup(A, B), nwtest_first_match(A, B));
%!   assert(nwBulkLookup(single(A), single(B)), nwtest_first_match(single(A), single(B)));
%! end
%! A = floor(rand(30, 4) * 20); B = floor(rand(1, 25) * 20);
%! R = nwBulkLookup(A, B);
%! for k = 1:4
%!   assert(R{k}, nwtest_first_match(A(:, k), B));
%! end

%!test  # bad inputs
%! class = 'Noth inputs must be of the same data type';
%! nwtest_bad_inputs('nwBulkLookup', {
%!   {}, 'Two input arguments required.'
%!   {1}, 'Two input arguments required.'
%!   {1, 2, 3}, 'Two input arguments required.'
%!   {1, 2}, {'Up to 1 output argument allowed.', 2}
%!   {ones(2, 2, 2), 1}, 'Firts argument must be vector or matrix'
%!   {int32([1 2]), [1 2]}, class
%!   {[1 2], int32(1)}, class
%!   {true(1, 2), true}, class
%!   {'ab', 'a'}, class
%!   {int8([1 2]), int8(1)}, class
%!   {{1}, 1}, class
%!   {{1, 2; 3, 4}, 1}, ['=nwBulkLookup: ' class]            % from the call for column 1
%!   {struct('a', {1, 2}), struct('a', 1)}, class
%!   {['ab'; 'cd'], 'a'}, class                              % a char matrix, at once
%!   {true(2, 2), true}, class
%!   {char(zeros(0, 0)), 'a'}, class
%!   {struct('a', {1 2; 3 4}), 1}, class
%!   {int8([1 2; 3 4]), int8(1)}, ['=nwBulkLookup: ' class]  % from the call for column 1
%!   {[1 2; 3 4], int32(1)}, ['=nwBulkLookup: ' class]
%!   {sparse([1 2]), [1 2]}, 'A must be a full array; got a sparse one.'
%!   {[1 2], sparse(1)}, 'B must be a full array; got a sparse one.'
%!   {sparse([1 2; 3 4]), 1}, 'A must be a full array; got a sparse one.'
%!   {[1 2i], 1}, 'A must be real; got a complex array.'
%!   {[1 2], complex(1, 0)}, 'B must be real; got a complex array.'
%! });

%!test  # Ctrl-C stops a long lookup of cells, also within the call for one column of a matrix A
%! setup = {'x = zeros(1, 1e5);', 'y = [zeros(1, 1e5 - 1) 1];', ...
%!          'names = arrayfun(@(k) sprintf(''n%d'', k), 1:200, ''UniformOutput'', false);'};
%! check = {'disp(sum(nwBulkLookup(names, names(end:-1:1))));', ...
%!          'r = nwBulkLookup({x, ''a''; y, ''b''}, {y, ''b''}); disp([r{:}]);'};
%! % the index: 4e5 elements of 800 kB to hash
%! after = nwtest_interrupt(setup, 'nwBulkLookup(repmat({x}, 1, 4e5), {1})', check);
%! assert(strtrim(strsplit(strtrim(after), "\n")), {'20100', '2  0  0  2'});
%! % a scan of 8 rows per column, each compared with 7e4 elements, in three calls for the columns
%! after = nwtest_interrupt(setup, 'nwBulkLookup(repmat({x}, 8, 3), repmat({y}, 1, 7e4))', check);
%! assert(strtrim(strsplit(strtrim(after), "\n")), {'20100', '2  0  0  2'});

%!test  # outputs that cannot fit give the memory error before the host makes them
%! if ~isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
%!   printf('skipped under AddressSanitizer: the address space has no cap\n');
%!   return;
%! end
%! [status, output] = nwtest_child({
%!   'calls = {@() nwBulkLookup(zeros(0, 1e9), 1), @() nwBulkLookup(zeros(2, 1e5), zeros(1, 1e5)), ...'
%!   '         @() nwBulkLookup(uint32(1), zeros(1, 1e8, ''uint32''))};'
%!   'for k = 1:numel(calls)'
%!   '  try, calls{k}(); disp(''no error''); catch err, disp(err.message); end'
%!   'end'
%!   'disp(nwBulkLookup([5 7 5], [5 6; 7 5]));'
%!   'r = nwBulkLookup([5 1; 7 5], [5 7]); disp([r{:}]);'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status == 0, '%s', output);
%! lines = strtrim(strsplit(strtrim(output), "\n"));
%! assert(lines, [repmat({'nwBulkLookup: Not enough memory to complete the command.'}, 1, 3), ...
%!                {'1  0', '2  1', '1  2  2  0'}]);
