function [G, n] = nwtest_network(name)
%NWTEST_NETWORK A real network of tests/oracle/networks.py as a Graph struct.
%   [G, n] = nwtest_network('karate') gives the network's links, one row per edge list entry, and
%   its node count n. Names: karate, lesmis, florentine, random_directed, random_multi (self-loops, repeated rows).
  net = nwtest_oracle('edges', name);
  n = net.n;
  G = nwNewNetwork(double(net.edges), name);
end
