%NWGROUPSETS Clusters of the nodes reachable from successive seeds.
%   C = nwGroupSets(G) covers the nodes of the Graph G with clusters, following each link of
%   G.Data from its source to its target ('direct').
%   C = nwGroupSets(G, Direction) follows the links as Direction says: 'direct' (default),
%   'inverse' (from target to source) or 'both' (either way), in any letter case. Direction must
%   be one of these words when given: an empty argument is an error, not the default.
%   [C, Sizes] = nwGroupSets(...) also gives the number of members of each cluster.
%
%   The nodes are the IDs that occur in columns 1 and 2 of G.Data (rounded half up); weights are
%   not read. The seed of each cluster is the smallest node that no earlier cluster holds, and the
%   cluster is every node reachable from the seed, the seed included. Under 'both' the clusters
%   are the connected components, each node in one of them (nodes of one included). Under
%   'direct' and 'inverse' a cluster takes in everything its seed reaches, so a node may belong
%   to several clusters.
%
%   C is a K-by-1 cell with one ascending double column of node IDs per cluster, in the order of
%   their seeds; Sizes is a K-by-1 double column. A G.Data without rows gives a 0-by-1 cell.
%
%   Every cluster issues a warning "List Size: before = B, after = A, diff=D, Neighbours=S":
%   the number of nodes that no cluster held before and after it, their difference, and the
%   cluster's size. warning('off', 'all') silences them.
%
%   Example:
%     G = nwNewNetwork([1 2; 3 4; 2 5], 'example');
%     [C, Sizes] = nwGroupSets(G, 'both');   % {[1; 2; 5]; [3; 4]}, [3; 2]
%
%   See also nwIslands.
