function t = toc()
%TOC Stand-in for the stopwatch in tests of progress lines (see nwtest_fake_clock): gives the
%   seconds held in the global nwtest_fake_seconds, or raises it as an error when it is a text.
  global nwtest_fake_seconds
  if ischar(nwtest_fake_seconds)
    error('%s', nwtest_fake_seconds);
  end
  t = nwtest_fake_seconds;
end
