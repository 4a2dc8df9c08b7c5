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

%!test  # a matrix A, column by column by a call of the command itself
%! A = [1 2; 3 3; 5 9];
%! assert(nwBulkLookupOrdered(A, [3 9]), {uint32([2 0]), uint32([2 3])});
%! assert(nwBulkLookupOrdered(zeros(0, 0), 1), cell(1, 0));
%! assert(nwBulkLookupOrdered({'a', 'c'; 'b', 'd'}, {'b'}), {uint32(2), uint32(0)});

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
