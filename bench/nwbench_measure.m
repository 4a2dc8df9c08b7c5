function [seconds, peakMiB] = nwbench_measure(f, repeats)
%NWBENCH_MEASURE Best wall time of f() over repeats runs, and the peak memory that a run adds.
%   The peak is measured on the first run: the growth of the process's resident high-water mark
%   over its resident size just before the run, read from /proc/self/status after handing the
%   memory freed earlier back to the system and resetting the mark. The time is the best of all
%   runs.
  if nargin < 2
    repeats = 3;
  end
  nwBenchProbe([], 'trim');
  reset_peak();
  before = status_kib('VmRSS');
  t = tic;
  f();
  seconds = toc(t);
  peakMiB = (status_kib('VmHWM') - before) / 1024;
  for r = 2:repeats
    t = tic;
    f();
    seconds = min(seconds, toc(t));
  end
end

function reset_peak()
  fid = fopen('/proc/self/clear_refs', 'w');
  if fid >= 0
    fprintf(fid, '5');
    fclose(fid);
  end
end

function kib = status_kib(key)
  text = fileread('/proc/self/status');
  token = regexp(text, [key ':\s+(\d+)'], 'tokens', 'once');
  kib = str2double(token{1});
end
