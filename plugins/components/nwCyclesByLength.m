%NWCYCLESBYLENGTH Directed cycles that close a shortest path, grouped by length.
%   ByLength = nwCyclesByLength(G) finds the directed cycles of the Graph G, each row of G.Data
%   being a link from its source to its target (repeated rows count once, weights are not read).
%   ByLength = nwCyclesByLength(G, SkipTrivialCircles) leaves out cycles of one and two nodes
%   (self-loops and pairs of opposite links) when floor(SkipTrivialCircles) is not 0: 1, -0.2 and
%   NaN skip them; 0, 0.9 and [] (the default) keep them.
%   [ByLength, Counts] = nwCyclesByLength(...) also gives the counts per length.
%
%   A cycle is found when it is a shortest path from one of its nodes s to a node u plus the link
%   u -> s; other cycles are not found. When every link is stored in both directions, only cycles
%   of one and two nodes close shortest paths. Each cycle is listed once, as its node sequence
%   along its links from its smallest node on.
%
%   ByLength is an L-by-1 struct array, one element per length found, ascending, with the fields
%   "CircleLength" (k), "NumberOfCircles" (c) and "Circles", a k-by-c double matrix with one cycle
%   per column, the columns in lexicographic order. Counts is a 1-by-(L+1) double row of the c
%   values followed by 0. With no cycle, ByLength is a 0-by-1 struct array and Counts is 0.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 4; 1 3; 3 4; 4 1], 'example');
%     [B, Counts] = nwCyclesByLength(G);   % B.Circles is [1 1; 2 3; 4 4], Counts is [2 0]
%
%   See also nwCycleCensus.
