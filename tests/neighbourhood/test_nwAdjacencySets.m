% nwAdjacencySets: tests the arguments as nwPeerValencyMeans does and prints the marker 1.

%!shared G, kind, direction
%! G = nwtest_graph([1 2; 2 3]);   % 1 -> 2 -> 3
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! direction = '"Direction" must be string: either ''direct'', ''inverse'' or ''both''.';

%!function text = printed(varargin)
%!  % What a call prints, or the error text when it fails.
%!  try
%!    text = evalc('nwAdjacencySets(varargin{:})');
%!  catch err
%!    text = ['error: ' err.message];
%!  end
%!endfunction

%!function x = assign_result(G)
%!  x = nwAdjacencySets(G);
%!endfunction

%!test  # a valid call prints 1 once and returns nothing
%! for args = {{G}, {G, [1 2]}, {G, [], 'BOTH'}, {G, {'any', 'thing'}, 'Inverse'}, {G, 5, 'direct'}}
%!   assert(printed(args{1}{:}), sprintf('1\n'));
%! end
%! nwtest_error(@() assign_result(G));   % no value to assign
%! % "Data" is not read: a graph that no other command would load passes
%! assert(printed(struct('Type', 'Graph', 'Data', [1 NaN])), sprintf('1\n'));
%! assert(printed(struct('Type', 'Graph')), sprintf('1\n'));

%!test  # a failed call prints nothing, and the next call prints 1 alone
%! assert(printed(5), ['error: ' kind(2:end)]);
%! assert(printed(G, [], 'sideways'), ['error: nwAdjacencySets: ' direction]);
%! assert(printed(G), sprintf('1\n'));

%!test  # bad inputs, in the order of the tests
%! nwtest_bad_inputs('nwAdjacencySets', {
%!   {}, {'One, two or three input arguments required.', 0}
%!   {G, [], 'direct', 1}, {'One, two or three input arguments required.', 2}
%!   {G}, {'Up to one output arguments required.', 2}
%!   {5}, {kind, 0}
%!   {struct('Data', [1 2 1])}, {kind, 0}
%!   {5, [], 'sideways'}, {kind, 0}
%!   {G, [], 2}, {direction, 0}
%!   {G, [], []}, {direction, 0}
%!   {G, [], ''}, {direction, 0}
%!   {G, [], 'both '}, {direction, 0}
%!   {G, [], 'directdirectdir'}, {direction, 0}
%!   {G, [], 'directdirectdire'}, {direction, 0}
%! });
