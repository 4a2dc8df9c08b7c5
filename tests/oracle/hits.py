"""networkx HITS of a network, each vector scaled to unit Euclidean length:
python3 hits.py NAME DIRECTION

DIRECTION 'both' takes the network as undirected, 'direct' as a digraph of its links as listed.
Prints {"authority": [...], "hub": [...]}, one entry per node 1..n.
"""
import json
import warnings
import math
import sys

import networkx as nx

import networks

warnings.simplefilter("ignore")  # networkx 2.8 warns about its own adjacency_matrix

name, direction = sys.argv[1], sys.argv[2]
g = networks.undirected(name) if direction == "both" else networks.directed(name)
hubs, authorities = nx.hits(g, max_iter=100000, tol=1e-14, normalized=True)
n = g.number_of_nodes()


def unit(scores):
    values = [scores[v] for v in range(1, n + 1)]
    length = math.sqrt(sum(x * x for x in values))
    return [x / length for x in values]


print(json.dumps({"authority": unit(authorities), "hub": unit(hubs)}))
