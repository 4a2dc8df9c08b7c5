% The one check of "Data" that every graph command makes before it reads an ID.

%!test  # accepted: the node count of each rounding; no rows means no nodes
%! G = nwtest_graph([1 2; 4294967294 1]);
%! assert(nwCoreProbe('validate', G, 3, 0), [2 4294967294]);
%! assert(nwCoreProbe('validate', nwtest_graph([0.6 2.5]), 2, 0), [1 2]);   % halves down
%! assert(nwCoreProbe('validate', nwtest_graph([0.5 2.5]), 2, 1), [1 3]);   % halves up
%! assert(nwCoreProbe('validate', struct('Data', []), 3, 0), [0 0]);
%! assert(nwCoreProbe('validate', struct('Data', zeros(0, 2)), 3, 0), [0 0]);
%! assert(nwCoreProbe('validate', struct('Data', [1 2]), 2, 0), [1 2]);

%!test  # bad graphs, for the graph classes and for the commands that read "Data" themselves
%! bad_id = 'Graph.Data must hold node IDs from 1 to 4294967294 in columns 1 and 2; ';
%! nwtest_bad_inputs('nwCoreProbe', {
%!   {'validate', struct('Type', 'Graph', 'Data', {}), 3, 0}, 'Graph must be a struct with at least one element.'
%!   {'validate', struct('Type', 'Graph'), 3, 0}, 'Graph must have a field "Data".'
%!   {'validate', struct('Data', int32([1 2 1])), 3, 0}, 'Graph.Data must be a real full double matrix.'
%!   {'validate', struct('Data', [1 2 1i]), 3, 0}, 'Graph.Data must be a real full double matrix.'
%!   {'validate', struct('Data', sparse([1 2 1])), 3, 0}, 'Graph.Data must be a real full double matrix.'
%!   {'validate', struct('Data', ones(1, 3, 2)), 3, 0}, 'Graph.Data must be a real full double matrix.'
%!   {'validate', struct('Data', {{1, 2, 1}}), 3, 0}, 'Graph.Data must be a real full double matrix.'
%!   {'validate', struct('Data', [1 2]), 3, 0}, 'Graph.Data must have at least 3 columns; got 2.'
%!   {'validate', struct('Data', [1; 2]), 2, 0}, 'Graph.Data must have at least 2 columns; got 1.'
%!   {'validate', struct('Data', [1 0 1]), 3, 0}, [bad_id 'row 1 holds 0.']
%!   {'validate', struct('Data', [1 2 1; 1 0.5 1]), 3, 0}, [bad_id 'row 2 holds 0.5.']
%!   {'validate', struct('Data', [1 2 1; 1 0.49 1]), 3, 1}, [bad_id 'row 2 holds 0.49.']
%!   {'validate', struct('Data', [1 2 1; -1 2 1]), 3, 0}, [bad_id 'row 2 holds -1.']
%!   {'validate', struct('Data', [1 NaN 1]), 3, 0}, [bad_id 'row 1 holds NaN.']
%!   {'validate', struct('Data', [Inf 1 1]), 3, 0}, [bad_id 'row 1 holds Inf.']
%!   {'validate', struct('Data', [1 -Inf 1]), 3, 0}, [bad_id 'row 1 holds -Inf.']
%!   {'validate', struct('Data', [1 4294967295 1]), 3, 0}, [bad_id 'row 1 holds 4294967295.']
%!   {'validate', struct('Data', [1 4294967294.5 1]), 3, 1}, [bad_id 'row 1 holds 4294967294.5.']
%!   {'validate', struct('Data', [1 2^40 1]), 3, 0}, [bad_id 'row 1 holds 1099511627776.']
%!   {'graph', struct('Type', 'Graph', 'Data', [1 NaN 1]), 'direct'}, [bad_id 'row 1 holds NaN.']
%!   {'graph', struct('Type', 'Graph', 'Name', 'x'), 'direct'}, 'Graph must have a field "Data".'
%!   {'wgraph', struct('Type', 'Graph', 'Data', [1 2]), 'direct'}, 'Graph.Data must have at least 3 columns; got 2.'
%! });

%!test  # the type check comes first and passes the companion's message untouched
%! kind = '=The input must be of the type "Graph". Please use nwNewNetwork function';
%! nwtest_bad_inputs('nwCoreProbe', {
%!   {'graph', [1 2 1], 'direct'}, kind
%!   {'graph', struct('Data', [1 2 1]), 'direct'}, kind
%!   {'graph', struct('Type', 'Tree', 'Data', [1 2 1]), 'direct'}, kind
%!   {'kindcheck', {1}}, kind
%! });
