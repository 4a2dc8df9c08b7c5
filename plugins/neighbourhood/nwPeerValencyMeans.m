%NWPEERVALENCYMEANS Mean in- and out-degree of each node's neighbours, and per degree.
%   S = nwPeerValencyMeans(G) describes every node that occurs in G.Data, following the links of
%   the Graph G in their own direction.
%   S = nwPeerValencyMeans(G, NodeIDs, Direction) describes the nodes of NodeIDs (default or empty:
%   every ID of G.Data; rounded half up, any numeric class; order and repeats do not matter) with
%   Direction 'direct' (default: a node's entries are its out-links), 'inverse' (its in-links) or
%   'both', any letter case. An empty Direction is an error.
%
%   S is a struct of double columns, N rows for the N listed nodes (ascending) and K rows for the
%   K distinct entry counts:
%     NodeIDs                      N-by-1: the listed node IDs, ascending
%     NodeDegree                   N-by-1: the node's number of entries (rows of G.Data)
%     NodeInDegree, NodeOutDegree  N-by-1: the node's own in- and out-degree
%     NodeAverageNeiborsInDegree   N-by-1: mean in-degree of the other ends of its entries
%     NodeAverageNeiborsOutDegree  N-by-1: mean out-degree of the other ends (0 without entries)
%     AverageNeiborsInDegree       K-by-1: per entry count, the mean of the nodes' mean in-degrees
%     AverageNeiborsOutDegree      K-by-1: the same for the mean out-degrees
%     Degree                       K-by-1: the distinct entry counts, ascending
%     DegreeHistogram              K-by-1: the number of listed nodes with each count
%
%   Points to mind:
%   - Degrees count rows: a repeated row counts again, a self-loop once in and once out. Under
%     'both' a self-loop makes the node its own neighbour twice.
%   - The in- and out-degrees come from nwValencyTable(G); an ID with no row there (one above
%     every ID of G.Data) has degrees 0.
%   - Names are spelt "Neibors", as shown.
%
%   Example:
%     G = nwNewNetwork([1 2; 1 3; 2 3], 'example');
%     S = nwPeerValencyMeans(G);        % S.NodeAverageNeiborsInDegree is [1.5; 2; 0]
%
%   See also nwValencyHistograms, nwValencyTable.
