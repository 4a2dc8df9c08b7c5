"""networkx betweenness of a network, not normalised and without end points:
python3 betweenness.py NAME DIRECTION

DIRECTION 'direct' takes the links as listed (a DiGraph: repeats count once, self-loops change no
shortest path); 'both' takes the network as undirected, where networkx counts each unordered pair
once. Prints the scores of nodes 1..n.
"""
import json
import sys

import networkx as nx

import networks

name, direction = sys.argv[1], sys.argv[2]
g = networks.undirected(name) if direction == "both" else networks.directed(name)
b = nx.betweenness_centrality(g, normalized=False, endpoints=False)
print(json.dumps([b[v] for v in range(1, g.number_of_nodes() + 1)]))
