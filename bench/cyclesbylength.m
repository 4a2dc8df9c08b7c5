% Octave side of cyclesbylength.sh: nwCyclesByLength on the edge file argv(){1}, and on the
% 15-by-15 grid with every tie in both directions.
args = argv();
G = nwbench_edges(args{1});
[t, m] = nwbench_measure(@() nwCyclesByLength(G));
[~, c] = nwCyclesByLength(G);
printf('nwCyclesByLength random digraph (%d cycles)\t%.6f\t%.1f\n', sum(c), t, m);
[x, y] = meshgrid(1:15);
id = (y - 1) * 15 + x;
ties = [reshape(id(:, 1:14), [], 1) reshape(id(:, 2:15), [], 1); reshape(id(1:14, :), [], 1) reshape(id(2:15, :), [], 1)];
grid = nwNewNetwork([ties; fliplr(ties)], 'grid');
[t, m] = nwbench_measure(@() nwCyclesByLength(grid));
[~, c] = nwCyclesByLength(grid);
printf('nwCyclesByLength 15-by-15 grid both ways (%d cycles)\t%.6f\t%.1f\n', sum(c), t, m);
