%NWCOMPACTIDS Renumber the node IDs of a graph to 1..K without gaps.
%   G2 = nwCompactIds(G) gives the distinct IDs of columns 1 and 2 of G.Data the numbers 1..K in
%   ascending order (the smallest ID becomes 1) and rewrites them, in G.Data and in the optional
%   field G.Index: its Values and the NodeIDs of every element of its Properties. IDs met only in
%   G.Index get K+1, K+2, ... in the order first met (all of Values, then Properties element by
%   element).
%   [G2, Map] = nwCompactIds(G) also returns the table of old and new IDs.
%
%   G2   a copy of G with the new IDs (as doubles); the weights, the row order and every other
%        field are as in G. G itself is not changed.
%   Map  H-by-2 double [old new], ascending by old ID: the IDs of G.Data and those met only in
%        G.Index.
%
%   IDs are rounded half up (2.5 becomes 3) and kept as unsigned 32-bit values: 0 is an ordinary
%   ID, -1 reads 4294967295 (and so gets the highest number), NaN and Inf read 0. G.Index.Values
%   and each NodeIDs must be real double arrays; an Index that is not a struct is copied as it is.
%
%   Example:
%     G = nwNewNetwork([10 20; 20 30], 'example');
%     [G2, Map] = nwCompactIds(G);   % G2.Data(:, 1:2) = [1 2; 2 3], Map = [10 1; 20 2; 30 3]
%
%   See also nwDropVertices, nwFuseVertices.
