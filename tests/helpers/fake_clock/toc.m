function t = toc()
%TOC Stand-in for the stopwatch in tests of progress lines: gives the seconds held in the global
%   nwtest_fake_seconds, 2 when it is unset.
  global nwtest_fake_seconds
  if isempty(nwtest_fake_seconds)
    t = 2.0;
  else
    t = nwtest_fake_seconds;
  end
end
