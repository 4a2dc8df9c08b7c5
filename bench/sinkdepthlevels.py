"""Reference side of sinkdepthlevels.sh: networkx's topological generations of the reversed graph
(generation p holds the nodes whose longest path down to a node without out-links has p links),
on the same chain and DAG, with the graph built inside the measured call."""
import sys

import networkx as nx

import benchlib

n = 100000
chain = [(i, i + 1) for i in range(1, n)]
dag = [(min(u, v), max(u, v)) for u, v in benchlib.read_edges(sys.argv[1]) if u != v]


def levels(edges):
    g = nx.DiGraph()
    g.add_edges_from((v, u) for u, v in edges)
    return list(nx.topological_generations(g))


benchlib.report("networkx topological_generations (chain)", *benchlib.measure(lambda: levels(chain)))
benchlib.report("networkx topological_generations (DAG)", *benchlib.measure(lambda: levels(dag)))
