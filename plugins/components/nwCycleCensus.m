%NWCYCLECENSUS Simple cycles up to a length, counted and listed per length.
%   Summary = nwCycleCensus(G) counts the cycles of up to 10 nodes of the Graph G, taken as
%   undirected: directions, repeated rows, self-loops and weights do not matter.
%   Summary = nwCycleCensus(G, MaxCircleLength) sets the largest number of nodes of a cycle
%   (default 10, also when empty). It is rounded half up and its low 32 bits are kept: Inf, -Inf
%   and -1 mean no bound, NaN gives 0 (no cycle), 2^32 + 4 gives 4.
%   [Summary, ByLength] = nwCycleCensus(...) also lists the cycles.
%
%   Each cycle is sought from its smallest node s by extending simple paths through larger IDs;
%   a path that reaches a neighbour of s closes a cycle and is not extended further. So a cycle
%   with a chord at its smallest node is not reported: the complete graph on four nodes gives its
%   four triangles and no cycle of four nodes. A cycle is listed once, as s, the smaller of its
%   two neighbours of s, then round the cycle to the other one.
%
%   Summary is a struct with the 1-by-M double rows "CircleSize" (1, 2, ..., M) and
%   "NumberOfCircles" (entry k: the cycles of k nodes), M being the longest cycle found (both
%   rows 1-by-0 when none is). ByLength is a 1-by-M struct array with the fields "CircleLength"
%   (k), "NumberOfCircles" (c) and "Circles", a c-by-k double matrix with one cycle per row,
%   ordered by smallest node and then along their node sequences. Lengths 1 and 2 never hold a
%   cycle (0-by-1 and 0-by-2 matrices).
%
%   The number of paths examined grows exponentially with MaxCircleLength on dense graphs.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 3 1; 3 4; 4 5; 5 1], 'example');
%     [S, B] = nwCycleCensus(G);   % S.NumberOfCircles is [0 0 1 1]: [1 2 3] and [1 3 4 5]
%
%   See also nwCyclesByLength.
