function G = nwtest_graph(rows)
%NWTEST_GRAPH A Graph struct from a matrix of [source target] or [source target weight] rows.
%   G = nwtest_graph([1 2; 2 3]) draws the graph 1 -> 2 -> 3, each weight 1.
  if isempty(rows)
    G = struct('Type', 'Graph', 'Name', 'test', 'Data', zeros(0, 3));
  else
    G = nwNewNetwork(rows, 'test');
  end
end
