function text = nwtest_fake_clock(code, seconds)
%NWTEST_FAKE_CLOCK Run code (a text) with a stopwatch that always reads seconds, and give what it
%   printed. tic and toc are shadowed only while the code runs.
  global nwtest_fake_seconds
  if nargin < 2
    seconds = 2.0;
  end
  dir = fullfile(fileparts(mfilename('fullpath')), 'fake_clock');
  nwtest_fake_seconds = seconds;
  state = warning('off', 'Octave:shadowed-function');
  addpath(dir);
  unwind_protect
    text = evalin('caller', ['evalc(''' strrep(code, '''', '''''') ''')']);
  unwind_protect_cleanup
    rmpath(dir);
    warning(state);
    clear -global nwtest_fake_seconds
  end_unwind_protect
end
