function t = toc()
%TOC Stand-in for the stopwatch in tests of progress lines (see nwtest_fake_clock): gives the
%   seconds held in the global nwtest_fake_seconds.
  global nwtest_fake_seconds
  t = nwtest_fake_seconds;
end
