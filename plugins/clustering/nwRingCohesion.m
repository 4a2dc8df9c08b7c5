%NWRINGCOHESION Cohesion of the rings of nodes at each distance around every node.
%   S = nwRingCohesion(G) groups, for every node r of the Graph G (the root), the nodes it
%   reaches along the links into rings by breadth-first distance (ring R holds the nodes exactly
%   R links away, ring 0 the root alone) and records, per radius R, the node counts inside, on
%   and beyond ring R, how the links leaving ring R split, and the ring's cohesion; then the
%   means of these records per radius over all roots.
%   S = nwRingCohesion(G, NodeIDs, Direction, MaxRadius) sets the roots (default: every node
%   1..N; rounded half up, order and repeats kept; an ID outside 1..N, such as 0, gets [] and
%   counts nowhere), the direction ('direct' (default), 'inverse' or 'both', any letter case)
%   and the radius limit (default Inf: no limit; the last ring built is floor(MaxRadius) + 1,
%   whose links are not examined, so its link counts are 0). An empty argument takes its
%   default; NaN and -Inf set no limit either, and below -1 no root has any record.
%
%   S is a struct with the fields
%     KCCData         n-by-1 cell (n = numel(NodeIDs)): per root an L-by-1 struct array,
%                     element R + 1 for radius R, with the double fields
%                       NodeID, R    the root and the radius
%                       NodesIn      reached nodes closer than R
%                       NodesAt      nodes of ring R
%                       NodesOut     reached nodes beyond R
%                       LinksIn      links from ring R back inwards, or to a node of ring R + 1
%                                    that an earlier link reached first
%                       LinksAt      links between nodes of ring R (self-loops included)
%                       LinksOut     links from ring R that reached a node first
%                       CCAt         LinksAt / (NodesAt (NodesAt - 1)), NaN below 2 nodes
%                       CCIn, CCOut  empty
%                     Without a limit the last record (radius e + 1, e the farthest distance
%                     reached) has NodesAt 0.
%     KCCDataAverage  M-by-1 struct array of the same fields: R and the means per radius over
%                     the roots that have it (M = the largest L); NodeID, CCIn, CCOut empty
%     Summary         struct of 1-by-M double rows NumberOfNodes (the roots that have each
%                     radius), R, NodesIn, NodesAt, NodesOut, LinksIn, LinksAt, LinksOut, CCAt
%
%   Points to mind: repeated rows count once; a single NaN CCAt makes the mean CCAt of its
%   radius NaN (so radius 0's always is); with self-loops CCAt can exceed 1.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 1 3], 'example');
%     S = nwRingCohesion(G, [], 'both');
%     S.Summary.CCAt      % [NaN 1 NaN]
%
%   See also nwRingTieProfile, nwTriangleDensity.
