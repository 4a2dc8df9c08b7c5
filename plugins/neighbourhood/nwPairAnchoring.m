%NWPAIRANCHORING Common-neighbour counts of node pairs.
%   Count = nwPairAnchoring(G, NodePairs) gives, for each row [u v] of the M-by-2 array
%   NodePairs, the number of nodes that both u and v link to in the Graph G.
%   [Count, Pairs] = nwPairAnchoring(G, NodePairs, Direction) compares the out-neighbours under
%   'direct' (default; also for an empty Direction), the in-neighbours under 'inverse', and all
%   neighbours under 'both', any letter case.
%
%   Count is an M-by-1 double column; Pairs (asked for as the second output) is a copy of
%   NodePairs. NodePairs must be int8, int16, int32, int64 or double; each value has 0.5 added
%   and is truncated toward zero (so 1.5 is node 2). A pair with an ID of 0 or above N counts 0;
%   a pair [u u] counts the neighbours of u. An empty NodePairs gives a 0-by-1 Count.
%
%   Example:
%     G = nwNewNetwork([1 3; 2 3; 1 4; 2 4], 'example');
%     nwPairAnchoring(G, [1 2; 3 4])              % [2; 0]
%     nwPairAnchoring(G, [1 2; 3 4], 'inverse')   % [0; 2]
%
%   See also nwSharedSuccessors.
