%NWSURFERSCORE PageRank scores by a fixed number of in-place sweeps.
%   S = nwSurferScore(G) scores every node of the Graph G with 50 sweeps, damping 0.15,
%   following the links in their own direction.
%   S = nwSurferScore(G, Iterations, Damping, Direction, ShowProgress) sets the number of sweeps
%   (default 50), the damping (default 0.15), the direction ('direct' (default), 'inverse' or
%   'both', any letter case) and progress lines (default 0: none; nonzero prints a timed line per
%   sweep). An empty Iterations, Damping, Direction or ShowProgress takes its default.
%
%   S is a struct with the fields
%     Average   Iterations-by-1 double: the mean score after each sweep
%     NodeID    N-by-1 double: 1, 2, ..., N (N is the largest node ID in G.Data)
%     PageRank  N-by-1 double: the score of each node after the last sweep
%
%   Each sweep visits the nodes in ascending ID order and sets, in place and in single precision,
%     score(v) = Damping + (1 - Damping) * sum of score(u) / outdegree(u) over the links u -> v,
%   so a node already sees this sweep's scores of the nodes before it. Points to mind:
%   - Damping is the share of the random jump, not the follow probability: networkx's
%     pagerank(alpha=a) corresponds to Damping = 1 - a.
%   - The scores are not normalised and there is no convergence test: on a graph where every
%     node has out-links they average about 1, so N * networkx's pagerank approximates them.
%   - Repeated rows count once; links leaving a node without out-links are simply lost.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 3 1; 3 4], 'example');
%     S = nwSurferScore(G, 100, 0.15, 'direct');
%
%   See also nwHubAuthority, nwBrandesScore.
