%NWGEODESICTREES Breadth-first shortest paths from chosen nodes.
%   Trees = nwGeodesicTrees(G) finds, from every node of the Graph G, one shortest path (by the
%   number of links) to every node it reaches, following the links in their own direction.
%   [Trees, Sources] = nwGeodesicTrees(G, SourceNodeIDs, Direction) starts from the nodes
%   SourceNodeIDs (default or empty: all nodes 1..N; IDs rounded half up, each from 1 to N) and
%   follows the links in Direction: 'direct' (default), 'inverse' or 'both', any letter case.
%
%   Trees is a struct array with one element per source and the fields
%     NodeID          the source, uint32
%     DestNodeIDs     the nodes reached, the source included, ascending uint32 column
%     Paths           a cell column, one row per reached node: the uint32 IDs of the path after
%                     the source, ending with that node (1-by-0 for the source itself)
%     PathHistogram   uint32 column: entry k + 1 counts the nodes at distance k (entry 1 is 1)
%     MeanPathLength  the mean distance to the other reached nodes (NaN when there are none)
%   Sources (asked for as the second output) is the uint32 column of the sources used.
%
%   Where several shortest paths exist, the one through the node reached first is given.
%   Every path is returned: from many sources over a large graph the result can need more memory
%   than the machine has, and the command then ends with "Not enough memory to complete the
%   command." Ask for few sources on large graphs.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 1 3; 3 4], 'example');
%     T = nwGeodesicTrees(G, 1);
%     T.Paths{end}     % [3 4]: 1 -> 3 -> 4
%
%   See also nwReachPerDistance, nwBrandesScore.
