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

% A larger generated graph, with progress lines: 10^5 nodes, 5 * 10^5 random links.
rand('seed', 1);
n = 1e5;
links = [floor(rand(5 * n, 2) * n) + 1];
big = nwNewNetwork(links, 'random');
printf('PageRank of a random graph of %d nodes and %d links, with progress lines:\n', n, rows(links));
S = nwSurferScore(big, 10, 0.15, 'direct', 1);
printf('mean score after the last sweep: %.4f\n', S.Average(end));
