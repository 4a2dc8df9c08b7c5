%NWBROKERAGESCORE Weighted structural-constraint score of chosen nodes.
%   S = nwBrokerageScore(G) scores every node of the Graph struct G, following its links.
%   S = nwBrokerageScore(G, NodeIDs, Direction) scores the nodes listed in NodeIDs (any numeric
%   array, read in storage order; IDs are rounded half up, order and repeats kept; empty means
%   all nodes) with the direction 'direct' (the default), 'inverse' or 'both', in any letter case.
%
%   With N(v) the neighbour list of v in that direction and w(v, q) the weight of the link from v
%   to q (column 3 of G.Data; of several rows for one link, under 'both' too, the first counts):
%     score(v) = sum over q in N(v) of (w(v, q) + sum over r in N(q) and N(v) of w(v, q) w(q, r))^2
%   The weights are used as they stand, not as proportions; the indirect term multiplies by the
%   weight of the first hop; self-loops count as links. So this is NOT Burt's constraint as
%   networkx's constraint computes it, and the two do not agree. Example: the rows 1 -> 2 (0.5),
%   1 -> 3 (0.25) and 2 -> 3 (2) give node 1 the score (0.5 + 0.5 * 2)^2 + 0.25^2 = 2.3125.
%
%   S is a struct with the fields, each n-by-1 for the n listed entries
%     NodeIDs         the IDs as read (an ID of 0, one above N or a negative one scores 0;
%                     negative IDs show as their low 32 bits, -1 as 4294967295)
%     NodeDegrees     the length of each node's neighbour list
%     NodeConstraint  the score
