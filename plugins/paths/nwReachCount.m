%NWREACHCOUNT Number of nodes reachable from each listed node.
%   R = nwReachCount(G, NodeIDs) counts, for each node of NodeIDs, the other nodes of the Graph G
%   that it reaches along the links. NodeIDs must be given; empty (of any class) means all nodes
%   1..N. Its values are rounded half up (2.5 is node 3) and repeats are kept; an ID of 0 or above
%   N is kept as given and counts 0 (negative values wrap, -1 reads as 4294967295).
%   R = nwReachCount(G, NodeIDs, Direction) follows the links in Direction: 'direct' (default:
%   what the links lead to), 'inverse' (what leads to the node) or 'both' (the rest of its
%   connected component), any letter case. A given Direction may not be empty.
%
%   R is a struct with the fields (n = numel(NodeIDs), all double)
%     NodeIDs       n-by-1: the IDs as used
%     Connectivity  n-by-1: the number of nodes each one reaches, itself not counted
%     HistogramX    K-by-1: the distinct values of Connectivity, ascending
%     HistogramY    K-by-1: how many listed nodes have each of them (repeats count each time)
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3], 'chain');
%     R = nwReachCount(G, [], 'inverse');
%     R.Connectivity    % [0; 1; 2]
%
%   See also nwReachPerDistance, nwReachByLevel, nwIslands.
