function [result, draws] = nwtest_seeded_call(f, count)
%NWTEST_SEEDED_CALL A generator's result with the draws that it was given.
%   [result, draws] = nwtest_seeded_call(f, count) calls f() well inside one second of the clock
%   (the generators seed the C library's generator with srand(time(NULL)) at every call) and
%   gives its result with the first count numbers that the C library's rand() returns after
%   srand of that second, so that a test can follow the generator's steps draw by draw.
%   Tries up to five times.
  for attempt = 1:5
    % start early in a second but clear of its start, where the C library's coarse clock may
    % still read the second before
    t = time();
    into = t - floor(t);
    if into < 0.02 || into > 0.7
      pause(mod(1.05 - into, 1));
    end
    second = floor(time());
    result = f();
    if floor(time()) == second
      draws = c_rand(second, count);
      return;
    end
  end
  error('nwtest_seeded_call: no call within one second');
end

% glibc's rand(): srand(seed) fills 31 signed words by the multiplier 16807 modulo 2^31 - 1;
% from then on word i is word i - 31 plus word i - 3 modulo 2^32, the first 310 words after the
% seeded ones are skipped, and each draw is a word shifted right by one bit.
function r = c_rand(seed, count)
  word = mod(seed, 2^32);
  if word == 0
    word = 1;
  end
  if word >= 2^31
    word = word - 2^32;
  end
  total = 344 + count;
  s = zeros(1, total);
  s(1) = word;
  for i = 2:31
    word = 16807 * rem(word, 127773) - 2836 * fix(word / 127773);
    if word < 0
      word = word + 2147483647;
    end
    s(i) = word;
  end
  s = mod(s, 2^32);
  s(32:34) = s(1:3);
  for i = 35:3:total
    k = i:min(i + 2, total);
    s(k) = mod(s(k - 3) + s(k - 31), 2^32);
  end
  r = floor(s(345:end) / 2);
end
