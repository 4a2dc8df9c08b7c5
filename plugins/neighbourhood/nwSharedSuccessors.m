%NWSHAREDSUCCESSORS Common out-neighbour counts between the nodes of two lists.
%   Common = nwSharedSuccessors(G, IDs1, IDs2) counts, for every node a of IDs1 and b of IDs2, the
%   distinct nodes that both a and b link to in the Graph G.
%   [Common, Count1, Count2] = nwSharedSuccessors(G, IDs1, IDs2) also gives each listed node's
%   number of distinct out-neighbours. One or three outputs must be asked for.
%
%   IDs1 and IDs2 are arrays of node IDs of any shape and numeric class, read in storage order,
%   rounded half up, repeats kept. The outputs are uint32:
%     Common  K1-by-K2: Common(i, j) for IDs1(i) and IDs2(j); for equal IDs the node's number of
%             distinct out-neighbours
%     Count1  K1-by-1: the number of distinct out-neighbours of each node of IDs1
%     Count2  1-by-K2: the same for IDs2
%
%   Points to mind:
%   - Links are followed from source to target only; repeated rows count once, and a self-loop
%     makes the node its own out-neighbour.
%   - An ID without out-links (also 0 or an ID above every ID of G.Data) counts 0.
%
%   Example:
%     G = nwNewNetwork([1 3; 1 4; 2 4; 2 5], 'example');
%     Common = nwSharedSuccessors(G, [1 2], [1 2]);   % [2 1; 1 2]
%
%   See also nwPairAnchoring.
