"""networkx / numpy reach and walk counts for the reach and walk commands.

  python3 reach.py levels NAME
      For each direction ('direct': the links as listed, 'inverse': reversed, 'both': either way)
      one flat list over the sources s = 1..n: d, then m(1) .. m(d) (the number of nodes at each
      distance from s, from single_source_shortest_path_length), then the reach count
      (len(descendants), len(ancestors), or the size of s's connected component - 1).
  python3 reach.py walks NAME DIRECTION MAXRANGE [SOURCE ...]
      One flat list over the sources (default 1..n): s, then for k = 0 .. MAXRANGE: k, K, the K
      end nodes of walks of exactly k links in ascending order, then their walk counts, the row
      s of A^k for the 0/1 adjacency A (self-loops on the diagonal), modulo 2^32 and read as
      int32. A node is listed when some walk ends there, even when its count wraps to 0.
"""
import json
import sys

import networkx as nx
import numpy as np

import networks


def levels(name):
    n, edges = networks.load(name)
    g = networks.directed(name)
    views = {"direct": g, "inverse": g.reverse(copy=True), "both": g.to_undirected()}
    result = {}
    for direction, view in views.items():
        flat = []
        for s in range(1, n + 1):
            lengths = nx.single_source_shortest_path_length(view, s)
            d = max(lengths.values())
            sizes = [0] * (d + 1)
            for length in lengths.values():
                sizes[length] += 1
            if direction == "direct":
                reach = len(nx.descendants(g, s))
            elif direction == "inverse":
                reach = len(nx.ancestors(g, s))
            else:
                reach = len(nx.node_connected_component(view, s)) - 1
            flat += [d] + sizes[1:] + [reach]
        result[direction] = flat
    return result


def walks(name, direction, max_range, sources):
    n, edges = networks.load(name)
    a = np.zeros((n + 1, n + 1), dtype=np.uint64)
    for u, v in edges:
        if direction in ("direct", "both"):
            a[u, v] = 1
        if direction in ("inverse", "both"):
            a[v, u] = 1
    modulus = np.uint64(2 ** 32)
    flat = []
    for s in sources:
        counts = np.zeros(n + 1, dtype=np.uint64)
        counts[s] = 1
        ends = np.zeros(n + 1, dtype=bool)
        ends[s] = True
        for k in range(max_range + 1):
            if k > 0:
                # Each count is below 2^32 and each row has at most n + 1 ones: no overflow.
                counts = (counts @ a) % modulus
                ends = (ends.astype(np.uint64) @ a) > 0
            nodes = [int(v) for v in np.nonzero(ends)[0]]
            values = [int(counts[v]) for v in nodes]
            flat += [s, k, len(nodes)] if k == 0 else [k, len(nodes)]
            flat += nodes + [c - 2 ** 32 if c >= 2 ** 31 else c for c in values]
    return flat


if sys.argv[1] == "levels":
    print(json.dumps(levels(sys.argv[2])))
else:
    name, direction, max_range = sys.argv[2], sys.argv[3], int(sys.argv[4])
    n = networks.load(name)[0]
    sources = [int(s) for s in sys.argv[5:]] or range(1, n + 1)
    print(json.dumps(walks(name, direction, max_range, sources)))
