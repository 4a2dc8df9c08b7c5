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
%! % a cell matrix: each column as a cell
%! assert(nwBulkLookup({1, 'a'; 2, 'b'}, {'b', 2}), {uint32([0 2]), uint32([2 0])});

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
