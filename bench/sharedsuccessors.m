% Octave side of sharedsuccessors.sh: common out-neighbour counts between the nodes
% 33k - 32 and 31k + 7, k = 1..3000, of the edge file argv(){1}.
1;
function common(G, a, b)
  C = nwSharedSuccessors(G, a, b);   % the command needs an output to store
end
args = argv();
G = nwbench_edges(args{1});
k = 1:3000;
a = 33 * k - 32;
b = 31 * k + 7;
[t, m] = nwbench_measure(@() common(G, a, b));
printf('nwSharedSuccessors (3000 x 3000)\t%.6f\t%.1f\n', t, m);
