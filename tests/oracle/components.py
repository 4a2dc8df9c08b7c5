"""networkx components of a network, for nwIslands: python3 components.py NAME

Prints {"edges": [[s, t], ...], "members": [...], "sizes": [...]}: the rows to load (an undirected
network lists each tie in both directions, since nwIslands reads every row as a directed link) and
its components of two or more nodes (connected components of an undirected network, strongly
connected ones of a directed one), each ascending, ordered by the smallest member, flattened into
members with their sizes.

Names: those of networks.py, and sparse_directed, a seeded sparse random directed graph with
repeated links and self-loops, which has components of many sizes.
"""
import json
import random
import sys

import networkx as nx

import networks


def sparse_directed(n=400, links=520, seed=3):
    rng = random.Random(seed)
    edges = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(links)]
    edges += edges[:40]  # repeats
    g = nx.DiGraph()
    g.add_edges_from(edges)
    return edges, nx.strongly_connected_components(g)


def named(name):
    if name == "random_directed":
        g = networks.directed(name)
        return [list(e) for e in g.edges()], nx.strongly_connected_components(g)
    _, ties = networks.load(name)
    edges = [list(e) for e in ties] + [[t, s] for s, t in ties]
    return edges, nx.connected_components(networks.undirected(name))


name = sys.argv[1]
edges, components = sparse_directed() if name == "sparse_directed" else named(name)
kept = sorted(sorted(c) for c in components if len(c) >= 2)
print(json.dumps({
    "edges": [list(e) for e in edges],
    "members": [v for c in kept for v in c],
    "sizes": [len(c) for c in kept],
}))
