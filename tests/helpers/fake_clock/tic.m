function tic()
%TIC Stand-in for the stopwatch in tests of progress lines: does nothing.
end
