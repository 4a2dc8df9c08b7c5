% The portability shims, the debug text collector and the progress line.

%!test  # lower-casing in place
%! assert(nwCoreProbe('strlwr', 'BoTh'), 'both');
%! assert(nwCoreProbe('strlwr', ''), '');
%! assert(nwCoreProbe('strlwr', 'A1 b2-C'), 'a1 b2-c');
%! assert(nwCoreProbe('lower', 'DiReCt 9'), 'direct 9');

%!test  # number texts
%! cases = {'ltoa', -42, '-42'; 'ultoa', 4294967295, '4294967295'; 'ltoa', 0, '0'
%!          'gcvt', 3.14159265, '3.14159'; 'gcvt', -0, '-0'; 'gcvt', 0.5, '0.5'
%!          'gcvt', 100000, '100000'; 'gcvt', 1234567, '1.23457e+06'; 'gcvt', 0.00001, '1e-05'
%!          'gcvt', Inf, 'inf'};
%! for k = 1:rows(cases)
%!   assert(nwCoreProbe(cases{k, 1}, cases{k, 2}), cases{k, 3});
%! end

%!test  # the millisecond clock reads real time
%! assert(abs(nwCoreProbe('tick') - time() * 1000) < 5000);

%!test  # debug text is collected piece by piece and printed on flush
%! flush = int8(1); endl = int8(0);
%! text = evalc('left = nwCoreProbe(''debug'', {uint32(1), flush});');
%! assert(text, sprintf('1\n'));
%! assert(left, '');
%! text = evalc('nwCoreProbe(''debug'', {''Nodes Left='', uint32(7), flush});');
%! assert(text, sprintf('Nodes Left=7\n'));
%! text = evalc('nwCoreProbe(''debug'', {int32(-5), uint8(''.''), int32(250), flush});');
%! assert(text, sprintf('-5.250\n'));
%! text = evalc('left = nwCoreProbe(''debug'', {2.5, '' '', 1000000, endl});');
%! assert(text, '');
%! assert(left, sprintf('2.5 1e+06\n'));
%! text = evalc('nwCoreProbe(''debug'', {flush, flush});');
%! assert(text, sprintf('2.5 1e+06\n\n\n'));   % Octave's disp prints an empty text as an empty line

%!test  # progress lines, timed by the stopwatch
%! line = @(c, t) nwtest_fake_clock(sprintf('nwCoreProbe(''progress'', %d, %d, 1);', c, t));
%! assert(line(5, 10), sprintf('Progress: Node 5 of 10, (50%%), Elapsed: 2.000000sec. Left: 2.000000.\n'));
%! assert(line(1, 3), sprintf('Progress: Node 1 of 3, (33%%), Elapsed: 2.000000sec. Left: 4.000000.\n'));
%! assert(line(2, 3), sprintf('Progress: Node 2 of 3, (67%%), Elapsed: 2.000000sec. Left: 1.000000.\n'));
%! assert(line(1, 8), sprintf('Progress: Node 1 of 8, (13%%), Elapsed: 2.000000sec. Left: 14.000000.\n'));
%! assert(line(7, 7), sprintf('Progress: Node 7 of 7, (100%%), Elapsed: 2.000000sec. Left: 0.000000.\n'));
%! assert(line(0, 0), '');
%! assert(nwtest_fake_clock('nwCoreProbe(''progress'', 5, 10, 0);'), '');

%!test  # the line is cut to its buffer: 256 bytes, or 255 where a command asks for it
%! long = nwtest_fake_clock('nwCoreProbe(''progress'', 1, 2, 1);', 1e250);
%! assert(numel(long), 255 + 1);
%! shorter = nwtest_fake_clock('nwCoreProbe(''progress'', 1, 2, 1, 255);', 1e250);
%! assert(shorter, [long(1:254) sprintf('\n')]);

%!test  # the real stopwatch: tic at 0, a reading at every other call
%! nwCoreProbe('progress', 0, 0, 1);
%! text = evalc('nwCoreProbe(''progress'', 1, 4, 1);');
%! assert(regexp(text, '^Progress: Node 1 of 4, \(25%\), Elapsed: [0-9.]+sec\. Left: [0-9.]+\.\n$'), 1);
