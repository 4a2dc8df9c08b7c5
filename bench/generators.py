"""Reference side of generators.sh: random graphs of the same sizes from igraph (and networkx's
geometric-skip G(n, p)), argv[1] being 'bernoulli' or 'degrees'."""
import sys

import igraph
import networkx as nx

import benchlib

if sys.argv[1] == "bernoulli":
    benchlib.report("networkx fast_gnp_random_graph(1e4, 0.001, directed)",
                    *benchlib.measure(lambda: nx.fast_gnp_random_graph(10000, 0.001, seed=1, directed=True)))
    benchlib.report("igraph Erdos_Renyi(1e4, 0.001, directed)",
                    *benchlib.measure(lambda: igraph.Graph.Erdos_Renyi(n=10000, p=0.001, directed=True)))
else:
    degrees = [1 + k // 100000 for k in range(1000000)]
    if sum(degrees) % 2:
        degrees[-1] += 1
    benchlib.report("igraph Degree_Sequence configuration, directed",
                    *benchlib.measure(lambda: igraph.Graph.Degree_Sequence(degrees, degrees, method="configuration")))
    benchlib.report("igraph Degree_Sequence configuration, undirected",
                    *benchlib.measure(lambda: igraph.Graph.Degree_Sequence(degrees, method="configuration")))
