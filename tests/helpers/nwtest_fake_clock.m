function text = nwtest_fake_clock(code, seconds)
%NWTEST_FAKE_CLOCK Run code (a text run in the caller, or a function handle) with a stopwatch that
%   always reads seconds, and give what it printed. When seconds is a text, every reading of the
%   stopwatch raises it as an error instead. tic and toc are shadowed only while the code runs.
  global nwtest_fake_seconds
  if nargin < 2
    seconds = 2.0;
  end
  dir = fullfile(fileparts(mfilename('fullpath')), 'fake_clock');
  nwtest_fake_seconds = seconds;
  state = warning('off', 'Octave:shadowed-function');
  addpath(dir);
  unwind_protect
    if is_function_handle(code)
      text = evalc('code();');
    else
      text = evalin('caller', ['evalc(''' strrep(code, '''', '''''') ''')']);
    end
  unwind_protect_cleanup
    rmpath(dir);
    warning(state);
    clear -global nwtest_fake_seconds
  end_unwind_protect
end
