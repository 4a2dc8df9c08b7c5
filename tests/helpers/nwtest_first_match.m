function idx = nwtest_first_match(A, B)
%NWTEST_FIRST_MATCH The first position in A of every element of B (0 where none), as uint32.
%   Octave's ismember gives the last matching position: this looks B up in A reversed and turns
%   the positions round.
  [found, loc] = ismember(B, A(end:-1:1));
  idx = uint32(found .* (numel(A) - loc + 1));
end
