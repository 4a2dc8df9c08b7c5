%NWADJACENCYSETS Check the arguments of a neighbour-set query and print the marker 1.
%   nwAdjacencySets(G) tests that G is a Graph and prints the line 1.
%   nwAdjacencySets(G, NodeIDs, Direction) also tests Direction: 'direct' (default), 'inverse' or
%   'both', any letter case; NodeIDs is accepted without a test.
%
%   The command returns nothing and computes no neighbour sets: it only tests its arguments as
%   nwPeerValencyMeans does, with the same messages, and prints 1 when they pass.
%
%   See also nwPeerValencyMeans.
