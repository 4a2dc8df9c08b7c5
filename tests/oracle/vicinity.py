"""networkx neighbourhoods of every node of a network: python3 vicinity.py MODE NAME DIRECTION [D]

The graph holds the listed links once each (self-loops kept); DIRECTION 'direct' follows them from
source to target, 'inverse' from target to source, 'both' either way. The output is one flat list, for each node s (1..n) in turn:
  hop:    the count, then the sorted keys of single_source_shortest_path_length(s, cutoff=D): the
          nodes within D hops;
  layers: for each layer 0 .. D of bfs_layers from s (missing layers empty) its size, then its
          nodes, sorted;
and one n-by-n matrix for
  common: row s holds the row s of A*A' for the 0/1 adjacency A of the followed direction (entry t: the
          nodes that both s and t link to); under 'inverse' that is A'*A, under 'both' B*B with
          B = (A + A') > 0.
"""
import json
import sys

import networkx as nx

import networks

mode, name, direction = sys.argv[1], sys.argv[2], sys.argv[3]
n, edges = networks.load(name)
g = nx.DiGraph()
g.add_nodes_from(range(1, n + 1))
arcs = set(edges)
if direction == "inverse":
    arcs = {(v, u) for u, v in arcs}
elif direction == "both":
    arcs |= {(v, u) for u, v in arcs}
g.add_edges_from(arcs)

result = []
if mode == "hop":
    d = int(sys.argv[4])
    for s in range(1, n + 1):
        reached = sorted(nx.single_source_shortest_path_length(g, s, cutoff=d))
        result += [len(reached)] + reached
elif mode == "layers":
    d = int(sys.argv[4])
    for s in range(1, n + 1):
        layers = [sorted(layer) for layer in nx.bfs_layers(g, [s])][: d + 1]
        for layer in layers + [[] for _ in range(d + 1 - len(layers))]:
            result += [len(layer)] + layer
elif mode == "common":
    succ = {s: set(g.successors(s)) for s in range(1, n + 1)}
    for s in range(1, n + 1):
        result.append([len(succ[s] & succ[t]) for t in range(1, n + 1)])
print(json.dumps(result))
