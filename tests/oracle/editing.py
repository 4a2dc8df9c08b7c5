"""networkx / numpy references for the graph-editing commands: python3 editing.py TASK NAME

TASK is one of:
  fuse     a seeded acyclic merge table over the network's nodes; prints {"edges", "table",
           "links"}: the links that networkx's relabel_nodes gives with the chains followed to
           their ends, self-loops removed, sorted by source and target.
  compact  the network with its IDs relabelled to seeded random sparse IDs; prints {"edges",
           "compact", "map"}: numpy's unique(return_inverse=True) + 1 of the ID columns, and the
           table of old and new IDs.
  drop     a seeded list of nodes; prints {"edges", "drop", "kept"}: the rows [s, t, w] left by
           remove_nodes_from on a MultiDiGraph, sorted (as a multiset).
  share    seeded random weights on the network's links; prints {"edges", "shares"}: rows
           [i, j, normalized_mutual_weight(i, j, norm=sum)] for every linked pair i != j.

NAME is a network of networks.py (an undirected one is read with each tie in its listed
direction only).
"""
import json
import random
import sys

import networkx as nx
import numpy as np

import networks


def fuse(name, seed=5):
    n, edges = networks.load(name)
    rng = random.Random(seed)
    olds = rng.sample(range(1, n + 1), max(1, n // 3))
    # new > old keeps the table free of cycles; new IDs above n name fresh nodes.
    table = [(o, rng.randint(o + 1, n + 3)) for o in olds]
    step = dict(table)

    def end(v):
        while v in step:
            v = step[v]
        return v

    g = nx.DiGraph()
    g.add_edges_from(edges)
    h = nx.relabel_nodes(g, {v: end(v) for v in g.nodes() if v in step}, copy=True)
    h.remove_edges_from(list(nx.selfloop_edges(h)))
    return {"edges": [list(e) for e in edges], "table": [list(r) for r in table],
            "links": sorted([list(e) for e in h.edges()])}


def compact(name, seed=9):
    n, edges = networks.load(name)
    rng = random.Random(seed)
    ids = rng.sample(range(1, 4 * 10**9), n)
    relabelled = np.array([[ids[s - 1], ids[t - 1]] for s, t in edges], dtype=np.int64)
    old, inverse = np.unique(relabelled, return_inverse=True)
    new = inverse.reshape(relabelled.shape) + 1
    return {"edges": relabelled.tolist(), "compact": new.tolist(),
            "map": [[int(o), k + 1] for k, o in enumerate(old)]}


def drop(name, seed=13):
    n, edges = networks.load(name)
    rng = random.Random(seed)
    rows = [(s, t, rng.randint(1, 9)) for s, t in edges]
    removed = rng.sample(range(1, n + 1), max(1, n // 5))
    g = nx.MultiDiGraph()
    g.add_nodes_from(range(1, n + 1))
    for s, t, w in rows:
        g.add_edge(s, t, weight=w)
    g.remove_nodes_from(removed)
    kept = sorted([s, t, d["weight"]] for s, t, d in g.edges(data=True))
    return {"edges": [list(r) for r in rows], "drop": removed, "kept": kept}


def share(name, seed=17):
    _, edges = networks.load(name)
    rng = random.Random(seed)
    rows = [(s, t, rng.randint(1, 20) / 4) for s, t in edges]
    g = nx.DiGraph()
    for s, t, w in rows:
        g.add_edge(s, t, weight=w)
    shares = []
    for i in sorted(g.nodes()):
        for j in sorted(set(nx.all_neighbors(g, i))):
            if i != j:
                shares.append([i, j, nx.algorithms.structuralholes.normalized_mutual_weight(
                    g, i, j, norm=sum, weight="weight")])
    return {"edges": [list(r) for r in rows], "shares": shares}


TASKS = {"fuse": fuse, "compact": compact, "drop": drop, "share": share}
print(json.dumps(TASKS[sys.argv[1]](sys.argv[2])))
