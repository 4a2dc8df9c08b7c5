function nwKindCheck(X, Kind, Message)
%NWKINDCHECK Raise an error unless X is a network struct of the given kind.
%   nwKindCheck(X, Kind, Message) raises error(Message) unless X is a struct with a field "Type"
%   whose text equals Kind in every element. The toolbox's commands call it to check their
%   Graph argument; nwKindCheck(G, 'Graph', msg) accepts what nwNewNetwork returns.
  ok = isstruct(X) && isfield(X, 'Type');
  for k = 1:numel(X)
    if ~ok
      break;
    end
    ok = ischar(X(k).Type) && strcmp(X(k).Type, Kind);
  end
  if ~ok
    error('%s', Message);
  end
end
