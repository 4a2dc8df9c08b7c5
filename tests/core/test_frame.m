% The plug-in frame: outputs, foreign exceptions, separate plug-ins.

%!test  # the first output is returned with nlhs 0; further ones only where the host has slots
%! nwCoreProbe('outputs', 3);
%! assert(ans, 1);
%! x = nwCoreProbe('outputs', 3);
%! assert(x, 1);
%! [a, b] = nwCoreProbe('outputs', 8);
%! assert([a b], [1 2]);

%!test  # C++ exceptions become errors of the command, and the session goes on
%! cases = {
%!   'out_of_range', 'nwCoreProbe: Internal error: vector::_M_range_check: __n (which is 3) >= this->size() (which is 0)'
%!   'runtime_error', 'nwCoreProbe: Internal error: probe failure'
%!   'bad_alloc', 'nwCoreProbe: Not enough memory to complete the command.'
%!   'length_error', 'nwCoreProbe: Not enough memory to complete the command.'
%!   'int', 'nwCoreProbe: Internal error: unknown exception.'
%! };
%! for k = 1:rows(cases)
%!   assert(nwtest_error(@() nwCoreProbe('throw', cases{k, 1})), cases{k, 2});
%! end
%! assert(nwCoreProbe('direction', 'both'), 2);

%!test  # an error raised by a call-back passes through with its own identifier
%! try
%!   nwCoreProbe('kindcheck', 1);
%! catch err
%! end
%! assert(err.message, 'The input must be of the type "Graph". Please use nwNewNetwork function');
%! assert(err.identifier, '');

%!test  # plug-ins loaded side by side share nothing: each runs its own stages
%! G = nwtest_graph([1 2]);
%! S = nwSurferScore(G, 1);
%! assert(nwCoreProbe('direction', 'inverse'), 1);
%! assert(nwSurferScore(G, 1), S);
%! assert(nwCoreProbe('ids', 4), uint32(4));

%!test  # clear unloads a plug-in: its globals start afresh, unflushed text is dropped
%! assert(nwCoreProbe('debug', {'kept '}), 'kept ');
%! assert(nwCoreProbe('debug', {'and more'}), 'kept and more');
%! text = evalc('clear nwCoreProbe');
%! assert(text, '');
%! assert(nwCoreProbe('debug', {}), '');

%!test  # an interrupt arriving through a progress call-back stays the host's interrupt
%! % A stopwatch that interrupts the process: try/catch must not turn it into a caught error.
%! dir = tempname();
%! mkdir(dir);
%! unwind_protect
%!   fid = fopen(fullfile(dir, 'toc.m'), 'w');
%!   fprintf(fid, 'function t = toc(varargin)\n  kill(getpid(), 2);\n  pause(0.2);\n  t = 1;\nend\n');
%!   fclose(fid);
%!   script = ['G = nwNewNetwork([1 2; 2 3; 3 1], ''x''); ' ...
%!             'try, nwSurferScore(G, 5, 0.15, ''direct'', 1); disp(''no error''); ' ...
%!             'catch err, disp([''caught: '' err.message]); end; disp(''after'');'];
%!   path_arg = strjoin({fileparts(which('nwSurferScore')), fileparts(which('nwKindCheck')), dir}, pathsep());
%!   command = sprintf('%s --no-gui --norc --quiet --path ''%s'' --eval "%s" 2>&1', ...
%!                     fullfile(OCTAVE_HOME(), 'bin', 'octave-cli'), path_arg, script);
%!   [status, output] = system(command);
%! unwind_protect_cleanup
%!   confirm_recursive_rmdir(false, 'local');
%!   rmdir(dir, 's');
%! end_unwind_protect
%! assert(! isempty(strfind(output, 'Pre-allocating')), output);
%! assert(isempty(strfind(output, 'caught')), output);
%! assert(isempty(strfind(output, 'no error')), output);
%! assert(isempty(strfind(output, 'after')), output);
%! assert(status != 0);
