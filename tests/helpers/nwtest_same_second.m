function [G1, G2] = nwtest_same_second(f1, f2)
%NWTEST_SAME_SECOND Two results of f1() and f2() drawn within one second of the clock.
%   The generators seed the C library's generator with the calendar time in seconds, so two calls
%   within one second with the same arguments draw the same graph. Tries up to five times.
  for attempt = 1:5
    t = floor(time());
    G1 = f1(); G2 = f2();
    if floor(time()) == t
      return;
    end
  end
  error('nwtest_same_second: no two calls within one second');
end
