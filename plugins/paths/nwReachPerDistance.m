%NWREACHPERDISTANCE Number of nodes reached at each distance from listed nodes.
%   R = nwReachPerDistance(G, NodeIDs) counts, for each node of NodeIDs, the nodes of the Graph G
%   at each hop distance along the links, and how many nodes it reaches in all (itself not
%   counted). NodeIDs must be given; empty (of any class) means all nodes 1..N. Its values are
%   truncated toward zero (2.9 is node 2), repeats are kept, and each must then lie in 1..N.
%   R = nwReachPerDistance(G, NodeIDs, Direction) follows the links in Direction: 'direct'
%   (default), 'inverse' or 'both', any letter case. A given Direction may not be empty.
%
%   R is a struct with the fields (n = numel(NodeIDs), all double)
%     NodeIDs       n-by-1: the nodes as used
%     Connectivity  n-by-1: the number of nodes each one reaches
%     PassesCount   n-by-D: entry (i, j) is the number of nodes at distance exactly j from node i;
%                   D is one more than the largest distance found, so the last column is all 0
%     HistogramX    K-by-1: the distinct values of Connectivity, ascending
%     HistogramY    K-by-1: how many listed nodes have each of them (repeats count each time)
%
%   Repeated rows and self-loops add nothing. nwReachByLevel counts the node itself as well;
%   nwReachCount rounds IDs and gives IDs outside 1..N a count of 0.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3], 'chain');
%     R = nwReachPerDistance(G, []);
%     R.PassesCount     % [1 1 0; 1 0 0; 0 0 0]
%
%   See also nwReachCount, nwReachByLevel, nwGeodesicTrees.
