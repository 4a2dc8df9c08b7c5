function after = nwtest_interrupt(setup, call, check)
%NWTEST_INTERRUPT Press Ctrl-C two seconds into a long call, as a user at the prompt would.
%   after = nwtest_interrupt(setup, call, check) runs, in an interactive child octave-cli under a
%   memory cap (nwtest_child): the setup lines, then the call inside a try/catch while the child
%   sends itself SIGINT two seconds in, then the check lines. It asserts that the interrupt was
%   not caught as an error, that the call stopped within two seconds of the signal, and that the
%   session went on: it gives what the check lines printed, for the caller to compare with the
%   right result. setup, call and check are texts or cellstrs; call is one line.
  if ischar(setup)
    setup = {setup};
  end
  if ischar(check)
    check = {check};
  end
  lines = [{'PS1('''');'}, setup(:)', ...
           {['system(sprintf(''(sleep 2; kill -INT %d) &'', getpid())); started = tic(); ' ...
             'try, ' call '; disp(''NOT INTERRUPTED''); catch err, disp([''CAUGHT '' err.message]); end'], ...
            'printf(''STOPPED AFTER %.3f\n'', toc(started));', ...
            'disp(''CHECK'');'}, ...
           check(:)', {'disp(''END'');'}];
  [status, output] = nwtest_child(lines, 'Interactive', true, 'Timeout', 120);
  assert(status == 0, '%s', output);
  assert(isempty(strfind(output, 'NOT INTERRUPTED')), 'the call ran to its end: %s', output);
  assert(isempty(strfind(output, 'CAUGHT')), 'try/catch caught the interrupt: %s', output);
  stopped = regexp(output, 'STOPPED AFTER ([0-9.]+)', 'tokens', 'once');
  assert(~isempty(stopped), '%s', output);
  seconds = str2double(stopped{1});
  assert(seconds >= 1.9 && seconds < 4, 'stopped after %.3f s: %s', seconds, output);
  marks = regexp(output, 'CHECK\n(.*)END', 'tokens', 'once');
  assert(~isempty(marks), 'the session did not go on: %s', output);
  after = marks{1};
end
