% The companion functions that the plug-ins call back.

%!test  # nwKindCheck accepts a struct whose Type is the kind, and raises Message otherwise
%! msg = 'Not a graph: 100% sure';
%! nwKindCheck(struct('Type', 'Graph', 'Data', []), 'Graph', msg);
%! nwKindCheck(struct('Type', {'Graph', 'Graph'}), 'Graph', msg);
%! for x = {1, 'Graph', {1}, struct('Data', 1), struct('Type', 'Tree'), struct('Type', 7), ...
%!          struct('Type', {'Graph', 'Tree'})}
%!   assert(nwtest_error(@() nwKindCheck(x{1}, 'Graph', msg)), msg);
%! end

%!test  # nwNewNetwork: fields, weights of 1 for two columns, three columns kept
%! G = nwNewNetwork([1 2; 3 1], 'pair');
%! assert(fieldnames(G), {'Type'; 'Name'; 'Data'});
%! assert(G.Type, 'Graph');
%! assert(G.Name, 'pair');
%! assert(G.Data, [1 2 1; 3 1 1]);
%! assert(nwNewNetwork([1 2 0.5 9], 'x').Data, [1 2 0.5]);
%! assert(nwNewNetwork(int32([2 1]), 'x').Data, [2 1 1]);
%! assert(size(nwNewNetwork(zeros(0, 2), 'none').Data), [0 3]);
%! assert(nwtest_error(@() nwNewNetwork([1; 2], 'x')), ...
%!        'nwNewNetwork: Links must be a matrix of two or three columns: source, target [, weight].');

%!test  # nwVertexRoster: the distinct IDs of columns 1 and 2, ascending
%! assert(nwVertexRoster(nwNewNetwork([5 2; 2 9; 5 5], 'x')), [2; 5; 9]);

%!test  # nwVertexRoster equals unique, by the ID table and by sorting alike
%! rand('seed', 17);
%! dense = [randi(500, 300, 1) randi(500, 300, 1)];            % whole IDs near their number: the table
%! near_top = 2^32 - [1 2; 5 1; 2 2];                          % IDs near 2^32: sorting
%! cases = {dense, [dense(:, 1) + 0.5 dense(:, 2)], near_top, [3 1; 1 3], [2 2], ...
%!          [1 600; 2 3], [0 1; 1 2], [-1 4; 4 2], [1 NaN; 2 Inf], int32([4 2; 2 1])};
%! for k = 1:numel(cases)
%!   d = cases{k};
%!   G = struct('Type', 'Graph', 'Data', [d ones(rows(d), 1)]);
%!   expected = double(unique(d(:)));
%!   assert(isequaln(nwVertexRoster(G), expected(:)), 'case %d', k);
%!   assert(class(nwVertexRoster(G)), 'double');
%! end

%!test  # an empty Data of any shape has no nodes; a struct array is read at element 1
%! for empty = {[], zeros(0, 3), zeros(0, 2), zeros(3, 0), zeros(1, 0)}
%!   G = struct('Type', 'Graph', 'Data', empty{1});
%!   assert(nwVertexRoster(G), zeros(0, 1));
%!   assert(nwValencyTable(G), zeros(0, 3));
%! end
%! A = repmat(nwNewNetwork([4 2; 2 1], 'x'), 2, 2);
%! A(2).Data = [9 9 1];
%! assert(nwVertexRoster(A), [1; 2; 4]);
%! assert(nwValencyTable(A), nwValencyTable(A(1)));
%! % and so, through them, the commands that call them
%! E = struct('Type', 'Graph', 'Data', []);
%! assert(nwSinkDepthLevels(E), nwSinkDepthLevels(nwNewNetwork(zeros(0, 3), 'x')));
%! assert(nwPeerValencyMeans(E), nwPeerValencyMeans(nwNewNetwork(zeros(0, 3), 'x')));
%! assert(nwSinkDepthLevels(A), nwSinkDepthLevels(A(1)));

%!test  # nwValencyTable: [ID in out] for IDs 1..R, every row counted
%! T = nwValencyTable(nwNewNetwork([1 2; 1 2; 2 1; 3 3; 1 4.5], 'x'));
%! assert(T, [1 1 3; 2 2 1; 3 1 1; 4 0 0; 5 1 0]);
%! assert(size(nwValencyTable(nwNewNetwork(zeros(0, 3), 'x'))), [0 3]);
