function t = toc()
%TOC Stand-in for the stopwatch in tests of progress lines: always 2 seconds.
  t = 2.0;
end
