"""networkx shortest paths from every node of a network: python3 paths.py NAME DIRECTION

DIRECTION 'both' follows every tie both ways, 'direct' follows links from source to target. The
DiGraph gets its edges in ascending (source, target) order, so that every node's successors come
in ascending ID order, as the toolbox lists them. For each source s (1..n) it prints:
  flat: for each reached node t in ascending order, t, the path length L, then the L nodes of the
        path after s (networkx's single_source_shortest_path without its leading s);
  mean: 1 / closeness of s on the reversed graph (the mean distance to the nodes s reaches), or
        null when s reaches no other node.
"""
import json
import sys

import networkx as nx

import networks

name, direction = sys.argv[1], sys.argv[2]
n, edges = networks.load(name)
arcs = set(edges)
if direction == "both":
    arcs |= {(v, u) for u, v in edges}
g = nx.DiGraph()
g.add_nodes_from(range(1, n + 1))
g.add_edges_from(sorted(arcs))

closeness = nx.closeness_centrality(g.reverse(), wf_improved=False)
result = []
for s in range(1, n + 1):
    paths = nx.single_source_shortest_path(g, s)
    flat = []
    for t in sorted(paths):
        hops = paths[t][1:]
        flat += [t, len(hops)] + hops
    result.append({"flat": flat, "mean": 1 / closeness[s] if len(paths) > 1 else None})
print(json.dumps(result))
