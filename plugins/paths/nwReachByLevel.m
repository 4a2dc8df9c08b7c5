%NWREACHBYLEVEL Number of nodes on each breadth-first level around listed nodes.
%   R = nwReachByLevel(G) gives the reach funnel of every node of the Graph G along the links:
%   the node itself, then the number of nodes at each distance.
%   R = nwReachByLevel(G, NodeIDs, Direction) does so for the nodes NodeIDs (default or empty:
%   all nodes 1..N; values rounded half up, repeats kept, each from 1 to N) in Direction:
%   'direct' (default), 'inverse' or 'both', any letter case. A given Direction may not be empty.
%
%   R is a struct with the fields (n = numel(NodeIDs))
%     NodeIDs             n-by-1 double: the nodes as used
%     Connectivity        n-by-1 double: the sum of each funnel, 1 for the node itself plus the
%                         nodes it reaches
%     ConnectivityFunnel  n-by-1 cell: for node i the double column [1; m1; ...; md; 0], where
%                         mk is the number of nodes at distance k and the last entry is the 0
%                         of the first empty level
%     HistogramX          K-by-1 double: the distinct values of Connectivity, ascending
%     HistogramY          K-by-1 double: how many listed nodes have each of them
%
%   Unlike nwReachPerDistance and nwReachCount, the node itself is counted: a node that reaches
%   nothing has the funnel [1; 0] and the sum 1.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3], 'chain');
%     R = nwReachByLevel(G, 2, 'both');
%     R.ConnectivityFunnel{1}     % [1; 2; 0]
%
%   See also nwReachPerDistance, nwReachCount.
