%NWHOPVICINITY Nodes within a hop limit of given nodes, by depth-first search.
%   C = nwHopVicinity(G) gives, for every node 1..N of the Graph G, a cell holding just that node.
%   [C, IDs] = nwHopVicinity(G, NodeIDs, Distance, Direction) lists, for each start node of
%   NodeIDs (default or empty: 1..N; IDs rounded half up, any numeric class, repeats kept), the
%   nodes reached in at most Distance hops (a double scalar, rounded half up, at least 1; default
%   0: the start node only), following the links in Direction: 'direct' (default), 'inverse' or
%   'both', any letter case.
%
%   C is a 1-by-K cell array, one uint32 column per start node: the start node first, then the
%   nodes in the order of a depth-first search over ascending neighbour lists. IDs (the second
%   output) is the K-by-1 uint32 column of the start nodes.
%
%   Points to mind:
%   - A node can be listed more than once: it is listed again when the search reaches it later
%     along a shorter path (with more hops left). Use unique(C{k}) for the set of nodes.
%   - A start ID of 0 or above N gives an empty cell; a NodeIDs that is not numeric (text, a
%     cell) gives no start nodes.
%   - A Distance of N or more gives the same lists as N.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 1 3], 'example');
%     C = nwHopVicinity(G, 1, 2);     % {[1; 2; 3; 3]}
%
%   See also nwLayerRings, nwReachPerDistance.
