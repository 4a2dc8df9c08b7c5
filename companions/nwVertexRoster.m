function IDs = nwVertexRoster(G)
%NWVERTEXROSTER The node IDs that occur in a Graph.
%   IDs = nwVertexRoster(G) returns the distinct IDs of columns 1 and 2 of G(1).Data, ascending,
%   as a double column; an empty Data, of any shape, has none.
%   Whole IDs from 1 to a bound near their number are marked in a table, in linear time; other
%   IDs are sorted.
  data = G(1).Data;
  if isempty(data)
    IDs = zeros(0, 1);
    return;
  end
  ends = data(:, 1:2);
  ends = ends(:);
  top = max(ends);
  if top <= 2 * numel(ends) && min(ends) >= 1 && all(ends == fix(ends))
    seen = false(top, 1);
    seen(ends) = true;
    IDs = find(seen);
  else
    IDs = unique(ends);
  end
  IDs = double(IDs(:));
end
