function G = nwNewNetwork(Links, Name)
%NWNEWNETWORK Make a Graph struct from a link matrix.
%   G = nwNewNetwork(Links, Name) returns a struct with the fields "Type" ('Graph'), "Name" (Name)
%   and "Data". Links holds one row per directed link: [source target weight], or [source target],
%   in which case every weight is 1. Node IDs are whole numbers from 1; the graph's node count is
%   the largest ID.
%
%   Example: G = nwNewNetwork([1 2; 2 3; 3 1], 'triangle');
  if nargin < 2
    Name = '';
  end
  if ~(isnumeric(Links) || islogical(Links)) || ndims(Links) ~= 2 || ...
     (~isempty(Links) && size(Links, 2) < 2)
    error('nwNewNetwork: Links must be a matrix of two or three columns: source, target [, weight].');
  end
  Links = double(full(Links));
  if isempty(Links)
    Data = zeros(0, 3);
  elseif size(Links, 2) == 2
    Data = [Links(:, 1:2) ones(size(Links, 1), 1)];
  else
    Data = Links(:, 1:3);
  end
  G = struct('Type', 'Graph', 'Name', Name, 'Data', Data);
end
