%NWBULKLOOKUP Positions of the elements of one array in another.
%   Idx = nwBulkLookup(A, B) gives, for every element of B, the position in A of the first element
%   equal to it, or 0. A and B must be of one class: uint32, int32, single, double or cell.
%   - A a vector (one row or one column): Idx is a uint32 array of B's size; Idx(i) is the linear
%     index in A of the first match of B(i).
%   - A a matrix (0-by-0 included): Idx is a 1-by-size(A,2) cell; Idx{k} is the lookup of B in
%     A(:,k) alone, an array as above holding row numbers.
%
%   Numbers compare by value: NaN is never found and -0 finds +0. Cell elements match when they
%   have the same class, size and contents (cells and structs element by element); there NaN
%   matches NaN and -0 does not match +0. Sparse and complex arrays are not accepted.
%   Unlike ismember, which gives the last matching index, Idx holds the first.
%
%   Example:
%     Idx = nwBulkLookup([5 7 5], [5 6; 7 5]);   % uint32([1 0; 2 1])
%
%   See also nwBulkLookupOrdered, ismember.
