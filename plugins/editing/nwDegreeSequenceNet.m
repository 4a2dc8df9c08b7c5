%NWDEGREESEQUENCENET Random graph with a given degree distribution.
%   G = nwDegreeSequenceNet(N, DegreeValues, DegreeWeights) makes a random directed Graph whose
%   node degrees follow the distribution: DegreeWeights(k) is the relative share of nodes of
%   degree DegreeValues(k) (both arrays of any shape, with as many elements, read in storage
%   order). The shares are scaled to N nodes, C(k) = floor(N * w(k) / sum(w) + 0.5) nodes of
%   degree round(DegreeValues(k)), numbered 1, 2, ... entry by entry; so the graph has sum(C)
%   nodes, which may differ from N (N = 10 with weights [1 1 1] gives 9).
%   G = nwDegreeSequenceNet(N, DegreeValues, DegreeWeights, Directional) builds an undirected
%   graph when round(Directional) is 0, a directed one otherwise (the default; NaN counts as 1).
%
%   G is the Graph made by nwNewNetwork (G.Name is 'nwDegreeSequenceNet'), every weight 1.
%   - Undirected: the link ends are shuffled and paired in a queue; every link is stored in both
%     directions; there are no self-loops or repeated links, so a node may get fewer links than
%     its degree (a lone node of degree 2 gets none).
%   - Directed: every node has exactly as many out-links as its degree or none at all, and at
%     most as many in-links; no self-loops or repeats. A node that has not reached its degree
%     when the link ends run out loses the out-links it had gathered, so the graph usually has
%     fewer links than the degrees promise; a node of degree 0 never has out-links.
%   The node count of G is its largest node ID: nodes without links at the end are not counted.
%
%   The C library's generator is seeded with the clock in seconds at every call: two calls in
%   the same second with the same arguments give the same graph.
%
%   N and the degrees must round to whole numbers from 0 to 4294967295, the weights be finite and
%   not negative, and the node and link-end totals stay below 2^32. Weights that add up to 0 give
%   a graph without nodes.
%
%   Example:
%     G = nwDegreeSequenceNet(1000, [1 2 3], [0.5 0.3 0.2], 0);   % undirected, 1000 nodes
%
%   See also nwBernoulliNet, nwNewNetwork.
