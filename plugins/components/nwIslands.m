%NWISLANDS Strongly connected components of two or more nodes.
%   C = nwIslands(G) finds the strongly connected components of the Graph G, each row of G.Data
%   being a link from its source to its target (weights are not read).
%
%   C is a cell column with one element per component of two or more nodes: a double column of
%   its node IDs in ascending order. The components are ordered by their smallest member. Nodes
%   that form no such component (and IDs that do not occur in G.Data) are left out; a graph
%   without such components gives a 0-by-1 cell.
%
%   When every link is stored in both directions, these are the connected components of the
%   undirected network (of two or more nodes). IDs in G.Data are rounded half up.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 1; 3 4; 4 5; 5 3; 6 7], 'example');
%     C = nwIslands(G);     % {[1; 2]; [3; 4; 5]}
%
%   See also nwGroupSets.
