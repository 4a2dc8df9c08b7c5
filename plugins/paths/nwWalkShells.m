%NWWALKSHELLS Walk counts of each length from given nodes.
%   R = nwWalkShells(G, MaxRange) counts, from every node of the Graph G and for each length
%   k = 0 .. MaxRange, the walks of exactly k links that start there, per end node, following
%   the links in their own direction. A walk may visit a node or a link any number of times;
%   repeated rows of G.Data count as one link, and a self-loop is a link.
%   R = nwWalkShells(G, MaxRange, NodeIDs, Direction) starts from the nodes NodeIDs (default or
%   empty: all nodes 1..N; values rounded half up, repeats kept, each from 1 to N) and follows
%   the links in Direction: 'direct' (default or empty), 'inverse' or 'both', any letter case.
%   MaxRange is rounded half up and must then lie in 0 .. 2147483647 (NaN and Inf count as 0).
%
%   R is a 1-by-n struct array, one element per source, with the fields
%     SourceNodeID  the source, double
%     Shell         (MaxRange+1)-by-1 cell: cell k+1 is an int32 matrix with one row per node that
%                   ends a walk of exactly k links, in ascending ID order: [node, count]
%   Cell 1 is always [source, 1]; a length without walks gives a 0-by-2 matrix.
%
%   The counts are kept modulo 2^32 and stored bit for bit as int32: 2^31 walks read
%   -2147483648, and a node whose count wraps to 0 keeps its row with count 0. Every cell is
%   created, so a large MaxRange from many sources needs much memory; a result that cannot fit
%   ends the command with "Not enough memory to complete the command."
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 1 3], 'example');
%     R = nwWalkShells(G, 3, 1);
%     R.Shell{3}       % [3 1]: the one walk 1 -> 2 -> 3
%
%   See also nwReachByLevel.
