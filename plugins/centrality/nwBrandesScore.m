%NWBRANDESSCORE Betweenness centrality of every node, by breadth-first search.
%   B = nwBrandesScore(G, Direction) gives the betweenness of every node of the Graph struct G,
%   in an N-by-1 column. Direction is required: 'direct' follows the links from source to target,
%   'inverse' against them, 'both' either way (any letter case).
%   B = nwBrandesScore(G, Direction, ShowProgress) prints a progress line per source node when
%   ShowProgress rounds to a value other than 0 (NaN counts as on; empty is off).
%   [B, NodeIDs] = nwBrandesScore(...) also gives the column 1, 2, ..., N.
%
%   B(w) is the sum, over every ordered pair of nodes (s, t) other than w with t reachable from
%   s, of the share of the shortest s-t paths that pass through w (Brandes' method). Links count
%   as length 1 whatever their weight; repeated rows and self-loops change nothing. Nothing is
%   halved or normalised: under 'both' every pair counts from both ends, so B is twice the usual
%   undirected betweenness (the centre of a star of four leaves scores 12).
%
%   Path counts are kept as doubles, as in networkx and igraph: on graphs with more than about
%   10^308 shortest paths between two nodes (for example some 1024 diamonds in series) they
%   overflow to Inf and the scores become NaN.
