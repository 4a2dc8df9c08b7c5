%NWVALENCYHISTOGRAMS In- and out-degree histograms with the neighbours' mean degrees per degree.
%   [H, NDH] = nwValencyHistograms(G) counts the nodes 1..N of the Graph G (N is the largest ID
%   in G.Data). Exactly two outputs must be asked for.
%   [H, NDH] = nwValencyHistograms(G, NodeIDs) counts the entries of NodeIDs instead (default or
%   empty: 1..N; rounded half up, any numeric class; repeats count again).
%
%   H is R-by-2 double: row d+1 holds the number of listed entries of in-degree d (column 1) and
%   of out-degree d (column 2). NDH is R-by-4 double, row d+1:
%     column 1, 2: over the in-links of the listed entries of in-degree d, the mean in- and
%                  out-degree of the links' sources;
%     column 3, 4: over the out-links of the listed entries of out-degree d, the mean in- and
%                  out-degree of the links' targets;
%   0 where there is no such link. R is the number of listed entries, or the largest listed
%   degree + 1 when that is more (rows beyond hold zeros).
%
%   Points to mind:
%   - Degrees count rows of G.Data: a repeated row counts again, a self-loop once in and once out.
%   - Only listed nodes have their degrees recorded: a neighbour that is not listed counts as
%     degree 0 in NDH.
%   - The means are taken over links, not over nodes.
%
%   Example:
%     G = nwNewNetwork([1 2; 1 3; 2 3], 'example');
%     [H, NDH] = nwValencyHistograms(G);   % H = [1 1; 1 1; 1 1]
%
%   See also nwPeerValencyMeans.
