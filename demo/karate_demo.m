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

% Betweenness and HITS authority over the friendships, taken both ways.
B = nwBrandesScore(G, 'both') / 2;           % 'both' counts every pair from both ends
[b, order] = sort(B, 'descend');
printf('The five members on most shortest paths (betweenness):\n');
printf('  member %2d   betweenness %.2f\n', [order(1:5)'; b(1:5)']);
H = nwHubAuthority(G, 200, 'both');
[a, order] = sort(H.Authority, 'descend');
printf('The five members of highest authority (HITS):\n');
printf('  member %2d   authority %.4f\n', [order(1:5)'; a(1:5)']);
printf('\n');

% Clustering: how often two friends of a member are friends too.
T = nwTriangleDensity(G, [], 'both');
printf('Clustering coefficient: C = %.4f over the members with two or more friends, Cave = %.4f over all\n', ...
       T.C, T.Cave);
[c, most] = max(T.NodeClusteringCoefficient .* (T.NodeDegrees >= 4));
printf('Most tightly knit circle among members with four or more friends: member %d (%.3f)\n', most, c);
K = nwShellPeeling(G, 'both');
used = K.NodesInShell(1:end - 1) > 0;
printf('Members per k-shell: %s\n', strjoin(arrayfun(@(k, m) sprintf('shell %d: %d', k, m), ...
       K.ShellNumber(used), K.NodesInShell(used), 'UniformOutput', false), ', '));
% Rings around every member: the members at each distance, and how tightly knit each ring is.
S = nwRingCohesion(G, [], 'both');
K = vertcat(S.KCCData{:});
knit = accumarray([K.R]' + 1, [K.CCAt]', [], @(c) mean(c(~isnan(c))), NaN);  % rings of 2 or more
printf('Rings around a member, by distance (means over the members):\n');
printf('  distance %d: %5.2f members, cohesion %.4f\n', [S.Summary.R; S.Summary.NodesAt; knit']);
printf('\n');

% Degrees: how many friends a member's friends have, by the member's own number of friends.
S = nwPeerValencyMeans(G, [], 'both');
printf('Mean number of friends of a member''s friends, by the member''s own number of friends:\n');
printf('  %2d friends (%2d members): %.2f\n', ...
       [S.Degree'; S.DegreeHistogram'; (S.AverageNeiborsInDegree + S.AverageNeiborsOutDegree)']);
C = nwHopVicinity(G, 1, 2, 'both');
near = setdiff(unique(double(C{1})), 1);
printf('Within two hops of member 1: %d members\n  %s\n\n', numel(near), mat2str(near(:)'));

% Shortest paths from the club's instructor, member 1.
Trees = nwGeodesicTrees(G, 1, 'both');
printf('From member 1: %d members reached, mean path length %.4f\n', numel(Trees.DestNodeIDs) - 1, ...
       Trees.MeanPathLength);
printf('  members at distance 0, 1, 2, ...: %s\n', mat2str(double(Trees.PathHistogram')));
[~, far] = max(cellfun(@numel, Trees.Paths));
printf('  one farthest member, %d, by the path 1 -> %s\n\n', Trees.DestNodeIDs(far), ...
       strjoin(arrayfun(@num2str, Trees.Paths{far}, 'UniformOutput', false), ' -> '));
R = nwReachPerDistance(G, 1, 'both');
d = find(R.PassesCount, 1, 'last');
parts = arrayfun(@(k) sprintf('%d at distance %d', R.PassesCount(k), k), 1:d, 'UniformOutput', false);
printf('  the instructor (member 1) reaches %d members: %s\n', R.Connectivity, strjoin(parts, ', '));
% Box covering of the friendships (each tie both ways): the boxes needed per box size.
[Boxes, NB] = nwFractalCover(nwNewNetwork([ties; ties(:, [2 1])], 'karate club, both ways'));
printf('Boxes per box size: %s\n\n', strjoin(arrayfun(@(k, b) sprintf('size %d: %d', k, b), ...
       [Boxes.Distance], NB', 'UniformOutput', false), ', '));

% Components: each tie is a link both ways.
C = nwIslands(nwNewNetwork([ties; ties(:, [2 1])], 'karate club, both ways'));
printf('Connected components of two or more members: %d, of sizes %s\n', numel(C), mat2str(cellfun(@numel, C)'));
% Without the instructor and the administrator (members 1 and 34) the club falls into pieces.
kept = ties(all(ties ~= 1 & ties ~= 34, 2), :);
C = nwIslands(nwNewNetwork([kept; kept(:, [2 1])], 'karate club without 1 and 34'));
printf('Without members 1 and 34: %d components, of sizes %s\n', numel(C), mat2str(cellfun(@numel, C)'));
S = nwCycleCensus(G, 5);
printf('Cycles of 3, 4 and 5 members (no chord at their smallest member): %s\n\n', ...
       mat2str(S.NumberOfCircles(3:end)));

% Editing: remove the instructor (member 1) and his ties, then close the gaps in the IDs.
G1 = nwDropVertices(G, 1);
[G2, Map] = nwCompactIds(G1);
printf('Without the instructor: %d ties among %d members, renumbered 1..%d\n', rows(G2.Data), rows(Map), max(Map(:, 2)));
printf('  left without any tie: member %s; old member 34 is now %d\n\n', mat2str(setdiff(2:34, Map(:, 1)')), Map(end, 2));

% Random graphs from the two generators.
R = nwBernoulliNet(200, 0.02);
printf('nwBernoulliNet(200, 0.02): %d nodes, %d links\n', max([R.Data(:, 1); R.Data(:, 2); 0]), rows(R.Data));
D = nwDegreeSequenceNet(200, [1 2 3 4], [4 3 2 1], 0);
printf('nwDegreeSequenceNet(200, 1:4, [4 3 2 1], 0): %d nodes, %d links, each stored both ways\n\n', ...
       max([D.Data(:, 1); D.Data(:, 2); 0]), rows(D.Data) / 2);

% A larger generated graph, with progress lines: 10^5 nodes, 5 * 10^5 random links.
rand('seed', 1);
n = 1e5;
links = [floor(rand(5 * n, 2) * n) + 1];
big = nwNewNetwork(links, 'random');
printf('PageRank of a random graph of %d nodes and %d links, with progress lines:\n', n, rows(links));
S = nwSurferScore(big, 10, 0.15, 'direct', 1);
printf('mean score after the last sweep: %.4f\n', S.Average(end));
