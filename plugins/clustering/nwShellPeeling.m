%NWSHELLPEELING k-shell number of every node, by peeling in- and out-degrees.
%   S = nwShellPeeling(G) peels the Graph struct G following its links ('direct').
%   S = nwShellPeeling(G, Direction) takes 'direct' (the default), 'inverse' or 'both', in any
%   letter case; an empty Direction is 'direct'.
%
%   Pass k = 0, 1, 2, ... removes every node whose remaining in-degree or out-degree is k, and
%   then every node whose remaining in- or out-degree falls to k through those removals; a node's
%   shell is the pass that removes it. Under 'both' this is the usual k-shell (core number) of the
%   undirected graph. Under 'direct' or 'inverse' (which give the same shells) a node of shell k
%   lies in the largest subgraph in which every node keeps at least k in-links and k out-links.
%   Repeated rows count once; a self-loop counts once in both degrees and is never peeled away.
%
%   S is a struct with the fields
%     NodeIDs       N-by-1: 1, 2, ..., N
%     NodeShell     N-by-1: the shell of each node (65535 would mark a node left unassigned)
%     NodesInShell  (M+2)-by-1: the number of nodes of shell 0, 1, ..., M, then of unassigned ones
%     ShellNumber   (M+2)-by-1: 0, 1, ..., M, then Inf
%   M is the last pass run. The passes go on while a pass starts with nodes that keep links, so
%   when the last nodes go in a wave, M is one above the highest shell and its row counts 0.
%
%   Example: the number of members per shell of the karate club
%     S = nwShellPeeling(G, 'both'); [S.ShellNumber S.NodesInShell]
