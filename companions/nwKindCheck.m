function nwKindCheck(X, Kind, Message)
%NWKINDCHECK Raise an error unless X is a network struct of the given kind.
%   nwKindCheck(X, Kind, Message) raises error(Message) unless X is a struct with a field "Type"
%   whose text equals Kind in every element. The toolbox's commands call it to check their
%   Graph argument; nwKindCheck(G, 'Graph', msg) accepts what nwNewNetwork returns.
  ok = isstruct(X) && isfield(X, 'Type') && ...
       all(arrayfun(@(element) ischar(element.Type) && strcmp(element.Type, Kind), X(:)));
  if ~ok
    error('%s', Message);
  end
end
