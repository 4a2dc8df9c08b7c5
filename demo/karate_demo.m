% A short analysis of Zachary's karate club with the toolbox's commands.
% Run it from this folder with the built plug-ins and the companion functions on the path
% (scripts/demo does all of that).

ties = load('../data/karate.txt');          % one friendship per row: member member
G = nwNewNetwork(ties, 'karate club');
printf('Zachary''s karate club: %d members, %d ties\n\n', max(ties(:)), rows(ties));

% PageRank over the friendships, taken both ways.
S = nwSurferScore(G, 200, 0.15, 'both');
[score, order] = sort(S.PageRank, 'descend');
printf('The five most central members by PageRank:\n');
printf('  member %2d   score %.4f\n', [order(1:5)'; score(1:5)']);
printf('\n');

% Clustering: how often two friends of a member are friends too.
T = nwTriangleDensity(G, [], 'both');
printf('Clustering coefficient: C = %.4f over the members with two or more friends, Cave = %.4f over all\n', ...
       T.C, T.Cave);
[c, most] = max(T.NodeClusteringCoefficient .* (T.NodeDegrees >= 4));
printf('Most tightly knit circle among members with four or more friends: member %d (%.3f)\n\n', most, c);

% Shortest paths from the club's instructor, member 1.
Trees = nwGeodesicTrees(G, 1, 'both');
printf('From member 1: %d members reached, mean path length %.4f\n', numel(Trees.DestNodeIDs) - 1, ...
       Trees.MeanPathLength);
printf('  members at distance 0, 1, 2, ...: %s\n', mat2str(double(Trees.PathHistogram')));
[~, far] = max(cellfun(@numel, Trees.Paths));
printf('  one farthest member, %d, by the path 1 -> %s\n\n', Trees.DestNodeIDs(far), ...
       strjoin(arrayfun(@num2str, Trees.Paths{far}, 'UniformOutput', false), ' -> '));

% Components: each tie is a link both ways.
C = nwIslands(nwNewNetwork([ties; ties(:, [2 1])], 'karate club, both ways'));
printf('Connected components of two or more members: %d, of sizes %s\n', numel(C), mat2str(cellfun(@numel, C)'));
% Without the instructor and the administrator (members 1 and 34) the club falls into pieces.
kept = ties(all(ties ~= 1 & ties ~= 34, 2), :);
C = nwIslands(nwNewNetwork([kept; kept(:, [2 1])], 'karate club without 1 and 34'));
printf('Without members 1 and 34: %d components, of sizes %s\n\n', numel(C), mat2str(cellfun(@numel, C)'));

% A larger generated graph, with progress lines: 10^5 nodes, 5 * 10^5 random links.
rand('seed', 1);
n = 1e5;
links = [floor(rand(5 * n, 2) * n) + 1];
big = nwNewNetwork(links, 'random');
printf('PageRank of a random graph of %d nodes and %d links, with progress lines:\n', n, rows(links));
S = nwSurferScore(big, 10, 0.15, 'direct', 1);
printf('mean score after the last sweep: %.4f\n', S.Average(end));
