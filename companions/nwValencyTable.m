function T = nwValencyTable(G)
%NWVALENCYTABLE In- and out-degree of every node of a Graph.
%   T = nwValencyTable(G) returns an R-by-3 double matrix [ID in-degree out-degree] for the IDs
%   1 to R, R being the largest ID in columns 1 and 2 of G(1).Data after rounding with floor(x + 0.5).
%   Every row of G.Data counts, repeats and self-loops included; an empty Data, of any shape,
%   gives a 0-by-3 table.
  data = G(1).Data;
  if isempty(data)
    T = zeros(0, 3);
    return;
  end
  ends = floor(data(:, 1:2) + 0.5);
  R = max(ends(:));
  outDegree = accumarray(ends(:, 1), 1, [R 1]);
  inDegree = accumarray(ends(:, 2), 1, [R 1]);
  T = [(1:R)' inDegree outDegree];
end
