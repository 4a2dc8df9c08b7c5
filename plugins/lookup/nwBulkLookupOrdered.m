%NWBULKLOOKUPORDERED Positions of the elements of one sorted array in another.
%   Idx = nwBulkLookupOrdered(A, B) does the work of nwBulkLookup (same classes, outputs, matrix
%   columns and comparisons) for A and B both sorted in ascending order, in one forward sweep
%   over A: every element of B gets the position of the first element of its run in A, or 0.
%
%   The order is not checked. On unsorted input the sweep misses elements it has passed and
%   gives 0 for them: A = [1 3 7], B = [7 3] gives [3 0]. A NaN in A stops the sweep there. For
%   cells the sweep passes every element it compares, so each element of A matches at most once:
%   A = {'a', 'b'}, B = {'a', 'a'} gives [1 0], and an element of B not found from the sweep's
%   place on sends the sweep past the end.
%
%   Example:
%     Idx = nwBulkLookupOrdered([1 3 3 7], [3 3 4 7]);   % uint32([2 2 0 4])
%
%   See also nwBulkLookup.
