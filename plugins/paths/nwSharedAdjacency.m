%NWSHAREDADJACENCY Greedy box covering of a graph for all box sizes at once.
%   [R, NB] = nwSharedAdjacency(G) covers the nodes of the Graph G with boxes for every box size
%   k = 1, 2, ... in one greedy pass. Distances are the lengths of directed paths that end at the
%   node being placed. The nodes are placed by in-degree, largest first; a node walks the boxes
%   in the order they were opened, joins each box that accepts it for a range of sizes, and opens
%   a box of its own for the sizes that none took.
%   [R, NB] = nwSharedAdjacency(G, MaxDistance, ShowProgress) bounds the distances (default 255; rounded
%   half up, its low 32 bits taken, and anything above 255 read as 255, so -0.6 gives 255; 0 or 1
%   lets no node join a box) and prints a timed progress line per placed node when ShowProgress
%   rounds to a nonzero value (default 0; NaN turns it on). An empty argument takes its default.
%
%   R is an M-by-1 struct array, row k for the box size k (M = the largest level at which a node
%   joined an existing box, possibly 0), with the fields
%     Distance       k
%     NumberOfBoxes  the number of boxes that reach size k
%     BoxSizes       column: the members at size k of each box that has members at every size
%                    from 1 to k, in the order the boxes were opened
%   NB (only when asked for) is the M-by-1 column of the NumberOfBoxes.
%
%   Points to mind: nodes without in-links are never placed and count nowhere; repeated rows and
%   the weights play no part; nodes of equal in-degree are placed in no fixed order, and their
%   order can change the covering.
%   This is nwFractalCover under another name; only its progress lines are cut one character
%   shorter (at 254).
%
%   Example:
%     G = nwNewNetwork([2 1; 3 1; 4 1; 1 2; 3 2; 2 3], 'example');
%     [R, NB] = nwSharedAdjacency(G);
%     NB                  % [2; 1]
%
%   See also nwFractalCover, nwGeodesicTrees.
