%NWHUBAUTHORITY HITS hub and authority scores by a fixed number of iterations.
%   S = nwHubAuthority(G) runs 50 iterations on the Graph struct G.
%   S = nwHubAuthority(G, NumberOfIterations, Direction, ShowProgress) sets the number of
%   iterations (default 50; truncated toward zero, 0 to 2147483647), the direction ('direct',
%   the default, 'inverse' or 'both', in any letter case) and whether a progress line is printed
%   per iteration (default 0). An empty argument takes its default.
%
%   Every iteration computes, from the scores of the previous one (all 1 at the start), each
%   node's authority as the sum of the hub scores of the nodes linking to it and its hub score as
%   the sum of the authorities of the nodes it links to, and then scales both vectors to unit
%   Euclidean length. There is no convergence test. 'inverse' swaps hubs and authorities; under
%   'both' the two scores are equal, and on a bipartite graph they oscillate between iterations.
%   Repeated rows count once.
%
%   S is a struct with the fields
%     Average    NumberOfIterations-by-2: per iteration, the lengths of the authority and hub
%                vectors before scaling, each divided by the node count N
%     NodeID     N-by-1: 1, 2, ..., N
%     Authority  N-by-1: the authority of each node after the last iteration
%     Hub        N-by-1: the hub score of each node after the last iteration
%
%   Example: the five members of the karate club with the highest authority
%     S = nwHubAuthority(G, 200, 'both');
%     [~, order] = sort(S.Authority, 'descend'); order(1:5)
