"""networkx rings around every node: python3 rings.py NAME DIRECTION

The links of the network as a DiGraph (repeated rows once, self-loops kept): 'direct' as listed,
'inverse' reversed, 'both' the symmetric digraph (each link both ways). It prints one row
[s, r, size, links, density] per root s (1..n, ascending) and ring r = 0, 1, ..., e(s) (e(s)
the farthest distance s reaches), from single_source_shortest_path_length: the ring's node
count, the number of links of its induced subgraph and that subgraph's density (null below two
nodes).
"""
import json
import sys

import networkx as nx

import networks

name, direction = sys.argv[1], sys.argv[2]
g = networks.directed(name)
if direction == "inverse":
    g = g.reverse(copy=True)
elif direction == "both":
    g = nx.DiGraph(g)
    g.add_edges_from([(v, u) for u, v in list(g.edges())])

result = []
for s in range(1, g.number_of_nodes() + 1):
    lengths = nx.single_source_shortest_path_length(g, s)
    rings = {}
    for v, r in lengths.items():
        rings.setdefault(r, []).append(v)
    for r in range(max(rings) + 1):
        ring = g.subgraph(rings[r])
        size = ring.number_of_nodes()
        result.append([s, r, size, ring.number_of_edges(), nx.density(ring) if size >= 2 else None])
print(json.dumps(result))
