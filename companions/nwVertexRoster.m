function IDs = nwVertexRoster(G)
%NWVERTEXROSTER The node IDs that occur in a Graph.
%   IDs = nwVertexRoster(G) returns the distinct IDs of columns 1 and 2 of G.Data, ascending, as a
%   double column.
  IDs = unique(G.Data(:, 1:2));
  IDs = double(IDs(:));
end
