%NWDROPVERTICES Remove nodes and their links from a graph.
%   G2 = nwDropVertices(G, NodeIDs) returns a copy of the Graph G whose Data has lost every row
%   with a listed node as its source or its target. The other rows keep their order and their
%   three values; IDs are not renumbered (use nwCompactIds for that), and every other field,
%   Index included, is copied unchanged. G itself is not changed.
%
%   NodeIDs is an array of any numeric class and shape (int32 and uint32 lists that other
%   commands return are fine); repeats do not matter, IDs that occur in no link change nothing,
%   and an empty NodeIDs removes nothing. G2.Data is K-by-3 (columns beyond the third are not
%   kept).
%
%   Listed IDs are rounded half up, but the link ends in G.Data are truncated: a listed 2.6 names
%   node 3 and removes a link end stored as 3.9, but not one stored as 2.6.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 3 1; 3 4], 'example');
%     G2 = nwDropVertices(G, 3);     % G2.Data = [1 2 1]
%
%   See also nwCompactIds, nwFuseVertices.
