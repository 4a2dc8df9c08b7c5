%NWFUSEVERTICES Merge nodes by a table of old and new node IDs.
%   Links = nwFuseVertices(G, T) replaces every link end of G that the table T names by its new
%   ID and returns the distinct links that result. G is a Graph struct (only G.Data is read; its
%   type is not checked) or a plain link matrix of two or more columns [source target ...]; only
%   the sources and targets are read. T is an N-by-2 matrix: row r maps the old ID T(r,1) to the
%   new ID T(r,2); N may be 0. A later row with the same old ID replaces an earlier one.
%   [Links, Map] = nwFuseVertices(G, T) also returns the table as it was resolved.
%
%   Links  K-by-3 double [source target 1]: one row per distinct pair with source ~= target after
%          merging, ascending by source, then target. Every weight is 1; self-loops and links
%          between two merged nodes vanish. 0-by-3 when no link is left.
%   Map    L-by-2 double [old new]: one row per distinct old ID of T, ascending by old ID.
%
%   Chains are followed before any link is mapped: [1 2; 2 3] resolves to [1 3; 2 3]. The entries
%   are resolved in ascending order of old ID, and a chain stops where it would meet a new ID it
%   has already passed, so a cycle resolves unevenly: [1 2; 2 3; 3 1] gives [1 1; 2 1; 3 1], and
%   [1 2; 2 1] gives [1 1; 2 1]. Each link end is mapped once, not again through its result.
%
%   IDs are rounded half up and kept as unsigned 32-bit values: 2.5 is 3, 0 is an ordinary ID, -1
%   reads 4294967295, NaN reads 0 and 2^32 + 1 reads 1. Inputs of any numeric class are read by
%   value.
%
%   Example:
%     [Links, Map] = nwFuseVertices([1 2; 2 3; 3 4; 4 1], [4 1]);
%     % Links = [1 2 1; 2 3 1; 3 1 1], Map = [4 1]
%
%   See also nwCompactIds, nwDropVertices.
