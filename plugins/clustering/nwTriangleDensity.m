%NWTRIANGLEDENSITY Clustering coefficient per node and per degree.
%   S = nwTriangleDensity(G) computes the local clustering coefficient of every node of the
%   Graph G, over the lists of the nodes each node links to ('direct').
%   S = nwTriangleDensity(G, NodeIDs, Direction) computes it for the nodes NodeIDs (default or
%   empty: all nodes 1..N; any order, repeats kept; IDs rounded half up) with the neighbour lists
%   taken in Direction: 'direct' (default: the targets of a node), 'inverse' (its sources) or
%   'both' (either), any letter case.
%
%   S is a struct with the fields (one row per entry of NodeIDs unless said otherwise)
%     NodeIDs                    the node IDs, double column
%     NodeDegrees                d, the number of distinct neighbours
%     NodeNeighboursLinks        the links among the neighbours (ordered pairs)
%     NodeClusteringCoefficient  links / ((d - 1) d) for d >= 2, else 0
%     Ck, k                      one row per distinct degree, ascending: the mean coefficient
%                                of the entries of degree k (rows of degree 0 and 1 hold 0, 0)
%     C                          the mean coefficient over the nodes of degree 2 or more
%     Cave                       the mean coefficient over all listed nodes (NaN for none)
%
%   With 'both' on an undirected network (each tie stored once or both ways) the coefficient is
%   the usual undirected clustering coefficient, as networkx's clustering gives. Under 'direct' a
%   link between two neighbours counts in each direction it exists. A node that links to itself
%   lists itself as a neighbour, so self-loops raise the coefficient (it may exceed 1). IDs
%   outside 1..N get degree 0 and coefficient 0.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 1 3], 'triangle');
%     S = nwTriangleDensity(G, [], 'both');   % every coefficient is 1
%
%   See also nwRingCohesion.
