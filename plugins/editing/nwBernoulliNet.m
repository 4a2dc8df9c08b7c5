%NWBERNOULLINET Random directed graph with a link probability.
%   G = nwBernoulliNet(N, p) links each ordered pair (i, j) of distinct nodes 1..N with
%   probability p, independently of the others, and returns the Graph made by nwNewNetwork
%   (G.Name is 'nwBernoulliNet'), every weight 1.
%
%   The rows of G.Data come ordered by source, then target, without self-loops or repeats. A pair
%   is linked when a draw of the C library's generator (0 to 2147483647) falls below
%   round(2147483647 * p), so p = 1 still misses a pair in about 2^31 draws; p of 0 or below links
%   nothing and p above 1 acts as p = 1. The generator is seeded with the clock in seconds at
%   every call: two calls in the same second with the same arguments give the same graph.
%   N is rounded to a whole number from 0 to 4294967295; the call makes N^2 draws. The node count
%   of G is its largest node ID, which may be below N when the last nodes get no links.
%
%   Example:
%     G = nwBernoulliNet(1000, 0.01);   % about 9990 links
%
%   See also nwDegreeSequenceNet, nwNewNetwork.
