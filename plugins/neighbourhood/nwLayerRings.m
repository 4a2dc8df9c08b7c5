%NWLAYERRINGS Breadth-first layers around given nodes.
%   C = nwLayerRings(G, NodeIDs, Distance) gives, for each start node of NodeIDs (a double
%   array of any shape, IDs rounded half up, each from 1 to N; empty: every node 1..N), the
%   breadth-first layers 0..Distance (Distance: a double scalar, rounded half up, 1 to
%   2147483647), following the links of the Graph G from target to source.
%   [C, Sizes] = nwLayerRings(G, NodeIDs, Distance, Direction) chooses the direction: 'direct'
%   (default) follows links backwards, from target to source, so layer 1 holds the nodes that
%   link into the start node; 'inverse' follows them forwards. Any letter case; 'both' is not
%   accepted.
%
%   C has the shape of NodeIDs (N-by-1 for an empty NodeIDs); each element is a
%   (Distance+1)-by-1 cell whose cell j+1 holds layer j as an int32 column in the order of
%   discovery: layer 0 is the start node, layer j the nodes first reached at j hops. The cells
%   from the first empty layer on are empty.
%   Sizes (asked for as the second output) holds the number of nodes of layer j of start node k
%   at linear index k + j*K (K = numel(C)): a K-by-(Distance+1) array for a scalar, row or
%   column NodeIDs, and size(NodeIDs)-by-(Distance+1) otherwise. With it, the command also
%   issues one warning per non-empty layer.
%
%   Points to mind:
%   - The start node is not counted as reached at the start, so it comes back in the layer in
%     which a path first returns to it (layer 1 when it has a self-loop).
%   - Called without inputs, nwLayerRings does nothing.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 3 1], 'ring');
%     C = nwLayerRings(G, 1, 3, 'inverse');     % {{1; 2; 3; 1}}
%
%   See also nwHopVicinity, nwReachByLevel.
