function nwtest_bad_inputs(command, cases)
%NWTEST_BAD_INPUTS Check a table of bad calls and the exact error that each must raise.
%   nwtest_bad_inputs('nwFoo', {args1, message1; args2, message2; ...}) calls nwFoo(args{:})
%   for every row, asking for one output, and asserts that the error message is exactly
%   [command ': ' message]; a message that starts with '=' is compared as it stands (the errors
%   of call-backs such as nwKindCheck carry no command prefix). In place of the message a row may
%   hold {message, outputs}, to ask for that number of outputs instead of one.
%   Each command keeps one such table, with a row at each edge its readers have (a text of exactly
%   the buffer length and one more, the largest ID and the one above, the first value that wraps),
%   not only values far beyond them.
  f = str2func(command);
  for k = 1:rows(cases)
    args = cases{k, 1};
    expected = cases{k, 2};
    outputs = 1;
    if iscell(expected)
      outputs = expected{2};
      expected = expected{1};
    end
    if expected(1) == '='
      expected = expected(2:end);
    else
      expected = [command ': ' expected];
    end
    out = cell(1, outputs);
    try
      if outputs == 0
        f(args{:});
      else
        [out{:}] = f(args{:});
      end
      got = '(no error)';
    catch err
      got = err.message;
    end
    if ~strcmp(got, expected)
      error('case %d of %s:\n  expected: %s\n  got:      %s', k, command, expected, got);
    end
  end
end
