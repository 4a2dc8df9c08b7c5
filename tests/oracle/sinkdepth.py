"""networkx flow-hierarchy levels of a seeded random digraph: python3 sinkdepth.py KIND

KIND 'dag' draws 1500 links over 300 nodes, each from a node to one later in a random order of
the nodes (so the graph is acyclic, while IDs do not follow the order); KIND 'cyclic' draws 450
links over 300 nodes at random, self-loops included. Both repeat some rows. Prints the rows (as
[source, target] pairs) and, for each node 1..300, its level: the dag_longest_path_length of the
subgraph induced by the node and its descendants when that subgraph is acyclic, else null.
"""
import json
import random
import sys

import networkx as nx

kind = sys.argv[1]
n = 300
rng = random.Random(5 if kind == "dag" else 6)
rows = []
if kind == "dag":
    order = list(range(1, n + 1))
    rng.shuffle(order)
    while len(rows) < 1500:
        i, j = sorted(rng.sample(range(n), 2))
        rows.append((order[i], order[j]))
else:
    while len(rows) < 450:
        rows.append((rng.randint(1, n), rng.randint(1, n)))
rows += rng.sample(rows, 30)
g = nx.DiGraph()
g.add_nodes_from(range(1, n + 1))
g.add_edges_from(rows)
levels = []
for v in range(1, n + 1):
    sub = g.subgraph(nx.descendants(g, v) | {v})
    levels.append(nx.dag_longest_path_length(sub) if nx.is_directed_acyclic_graph(sub) else None)
print(json.dumps({"rows": rows, "levels": levels}))
