% The graph classes: direction words, SetDir, loading, clearing, degree order.

%!test  # direction words, whole and in any letter case, also at the ends of the alphabet
%! cases = {'BOTH', 2; 'Both', 2; 'bOtH', 2; 'Inverse', 1; 'INVERSE', 1; 'direct', 0; 'DiReCt', 0};
%! for k = 1:rows(cases)
%!   assert(nwCoreProbe('direction', cases{k, 1}), cases{k, 2});
%! end

%!test  # bad direction words
%! msg = '"Direction" must be string: either ''direct'' or ''inverse'' or ''both''.';
%! nwtest_bad_inputs('nwCoreProbe', {
%!   {'direction', 'directional'}, [msg 'Got: directional']
%!   {'direction', 'directly'}, [msg 'Got: directly']
%!   {'direction', 'bothways'}, [msg 'Got: bothways']
%!   {'direction', 'inverses'}, [msg 'Got: inverses']
%!   {'direction', 'dir'}, [msg 'Got: dir']
%!   {'direction', 'BOTZ'}, [msg 'Got: botz']
%!   {'direction', '@[`{'}, [msg 'Got: @[`{']
%!   {'direction', 'abcdefghijklmno'}, [msg 'Got: abcdefghijklmno']
%!   {'direction', 'abcdefghijklmnop'}, [msg 'Got: abcdefghijklmno']
%!   {'direction', 'abcdefghijklmnopq'}, [msg 'Got: abcdefghijklmno']
%!   {'direction', 'ABCDEFGHIJKLMNOPQRST'}, [msg 'Got: abcdefghijklmno']
%!   {'direction', repmat('x', 1, 5000)}, [msg 'Got: xxxxxxxxxxxxxxx']
%!   {'direction', 'direct '}, [msg 'Got: direct ']
%!   {'direction', ''}, [msg 'Got: ']
%!   {'direction', 1}, msg
%!   {'direction', {'both'}}, msg
%! });

%!test  # SetDir with reverse swaps 'direct' and 'inverse' and keeps 'both'
%! cases = {'direct', 0, 0; 'direct', 1, 1; 'inverse', 0, 1; 'inverse', 1, 0; 'both', 0, 2; 'both', 1, 2};
%! for k = 1:rows(cases)
%!   assert(nwCoreProbe('setdir', cases{k, 1}, cases{k, 2}), cases{k, 3});
%! end

%!test  # a loaded graph: lists, counts, all IDs and nodes by degree
%! % 1 -> 2, 1 -> 3, 2 -> 3
%! G = nwtest_graph([1 2 1; 1 3 1; 2 3 1]);
%! g = nwCoreProbe('graph', G, 'direct', 0);
%! assert(g.NodeLinks, {[2 3]; 3; zeros(1, 0)});
%! assert([g.NodeCount g.LinkCount g.Dir], [3 3 0]);
%! assert(g.AllNodes, [1 2 3]);
%! assert(g.Descending, [1 2; 2 1; 3 0]);
%! assert(g.Ascending, [3 0; 2 1; 1 2]);
%! g = nwCoreProbe('graph', G, 'direct', 1);
%! assert(g.NodeLinks, {zeros(1, 0); 1; [1 2]});
%! assert(g.Dir, 1);

%!test  # repeated rows and self-loops still count as links
%! g = nwCoreProbe('graph', nwtest_graph([1 2; 1 2; 2 2]), 'both', 0);
%! assert(g.NodeLinks, {2; [1 2]});
%! assert(g.LinkCount, 3);

%!test  # a cleared graph has no nodes and keeps its direction
%! g = nwCoreProbe('cleared', nwtest_graph([1 2; 2 3]), 'inverse', 0);
%! assert(size(g.AllNodes), [1 0]);
%! assert(size(g.NodeLinks), [0 1]);
%! assert([g.NodeCount g.LinkCount g.Dir], [0 0 1]);

%!test  # weighted graphs keep the first weight of every link, beside its list entry
%! G = nwtest_graph([1 3 0.25; 1 2 0.5; 3 1 4; 1 3 9]);
%! expected = {{[2 3]; zeros(1, 0); 1}, {[0.5 0.25]; zeros(1, 0); 4}};
%! assert(nwCoreProbe('wgraph', G, 'direct'), expected);
%! assert(nwCoreProbe('wgraph_constructed', G, 'DIRECT'), expected);
%! r = nwCoreProbe('wgraph', G, 'both');
%! assert(r, {{[2 3]; 1; 1}, {[0.5 0.25]; 0.5; 0.25}});

%!test  # the weighted class's sort and degree order are not available
%! assert(nwtest_error(@() nwCoreProbe('throw', 'not_implemented')), 'nwCoreProbe: Internal error: Not implemented');

%!test  # a command reports the word as kept: 15 characters, nothing written past the buffer
%! G = nwtest_graph([1 2]);
%! msg = 'nwSurferScore: "Direction" must be string: either ''direct'' or ''inverse'' or ''both''.Got: ';
%! cases = {'abcdefghijklmno', 'abcdefghijklmno'; 'abcdefghijklmnop', 'abcdefghijklmno'
%!          'abcdefghijklmnopq', 'abcdefghijklmno'; repmat('Z', 1, 1000), repmat('z', 1, 15)};
%! for k = 1:rows(cases)
%!   assert(nwtest_error(@() nwSurferScore(G, 1, 0.15, cases{k, 1})), [msg cases{k, 2}]);
%! end
%! assert(nwSurferScore(G, 1, 0.15, 'BoTh'), nwSurferScore(G, 1, 0.15, 'both'));
