"""networkx PageRank of a network, scaled to the toolbox's scores: python3 pagerank.py NAME D

The toolbox's update score(v) = d + (1 - d) * sum score(p) / outdeg(p) converges to N times the
PageRank of damping 1 - d when no node is dangling.
"""
import json
import sys

import networkx as nx

import networks

name, d = sys.argv[1], float(sys.argv[2])
g = networks.undirected(name)
pr = nx.pagerank(g, alpha=1 - d, weight=None, tol=1e-12, max_iter=10000)
n = g.number_of_nodes()
print(json.dumps([n * pr[v] for v in range(1, n + 1)]))
