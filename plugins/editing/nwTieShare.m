%NWTIESHARE Mutual link weight shares of every linked pair of nodes.
%   P = nwTieShare(G) gives, for every node i and every node j linked to i in either direction,
%   the share p_ij = (w(i,j) + w(j,i)) / s(i): the weight that i and j exchange over the strength
%   s(i) of i, the total weight of all of i's links in and out. G is a Graph struct; the links
%   are read in their own direction.
%
%   P is a K-by-3 double matrix [i j p_ij], ascending by i, then j; each linked pair appears
%   twice, once from each side. 0-by-3 for a graph without links. A node up to the largest ID
%   with no link has no row.
%
%   Points to mind: a link repeated in G.Data counts once, with the weight of its first row. A
%   self-loop of weight w adds 2w to s(i) and gives the row (i, i, 0), so that node's other
%   shares add up to less than 1. A node whose links all weigh 0 gets NaN (0/0).
%   nwTieShare(G, A, B) is accepted and A and B are not read.
%
%   Example:
%     P = nwTieShare(nwNewNetwork([1 2 1; 2 1 3; 1 3 4], 'example'));
%     % P = [1 2 0.5; 1 3 0.5; 2 1 1; 3 1 1]
%
%   See also nwFuseVertices.
