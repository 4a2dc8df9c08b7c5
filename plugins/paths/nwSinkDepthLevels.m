%NWSINKDEPTHLEVELS Flow-hierarchy levels by the longest path to a node without out-links.
%   S = nwSinkDepthLevels(G) gives each node of the Graph G, as nwVertexRoster lists them, a
%   level: 0 for a node without out-links, otherwise one more than the highest level among the
%   nodes it links to (the number of links on the longest path down to a node without out-links).
%   S = nwSinkDepthLevels(G, MaxDepth, DisplayDebugInfo) gives no level above MaxDepth (default,
%   empty, Inf, -Inf or above the node count: the node count; rounded half up; NaN counts as 0;
%   below -0.5 is an error) and, when DisplayDebugInfo is above 0.5, prints debug lines (default
%   or empty: none).
%
%   S is a struct with the fields
%     NodeIDs     N-by-1 double: the listed node IDs, ascending
%     NodeScores  N-by-1 double: the level of each node; NaN for a node without one
%     Hist        (D+1)-by-1 double: entry l+1 counts the nodes of level l, where D is the number
%                 of peeling passes made; the last entry is always 0
%     k           (D+1)-by-1 double: 0, 1, ..., D
%     Average     the mean level of the nodes that have one (NaN when none has)
%
%   Points to mind:
%   - A node on a directed cycle (a self-loop included), with a path to one, or linking to an ID
%     that nwVertexRoster does not list, gets no level.
%   - The roster's IDs are truncated toward zero while the IDs in G.Data are rounded half up.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3], 'chain');
%     S = nwSinkDepthLevels(G);     % S.NodeScores is [2; 1; 0]
%
%   See also nwReachCount, nwGeodesicTrees.
