"""networkx clustering of an undirected network: python3 clustering.py NAME

Prints {"clustering": [c(1), ..., c(n)], "average": mean of c over all n nodes}.
"""
import json
import sys

import networkx as nx

import networks

g = networks.undirected(sys.argv[1])
c = nx.clustering(g)
print(json.dumps({"clustering": [c[v] for v in range(1, g.number_of_nodes() + 1)],
                  "average": nx.average_clustering(g)}))
