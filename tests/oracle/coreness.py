"""networkx core numbers of a network taken as a simple undirected graph, self-loops removed:
python3 coreness.py NAME

Prints the core numbers of nodes 1..n.
"""
import json
import sys

import networkx as nx

import networks

g = networks.undirected(sys.argv[1])
g.remove_edges_from(list(nx.selfloop_edges(g)))
c = nx.core_number(g)
print(json.dumps([c[v] for v in range(1, g.number_of_nodes() + 1)]))
