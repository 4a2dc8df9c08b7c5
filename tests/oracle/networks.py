"""Real networks for the cross-checks, with node IDs 1..n as the toolbox numbers them.

Each loader gives (n, edges): edges is a list of (source, target) pairs of IDs from 1. The
undirected networks list each tie once; the tests load them with the direction 'both'.
"""
import os
import random

import networkx as nx

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")


def karate():
    edges = []
    with open(os.path.join(DATA, "karate.txt")) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("%"):
                u, v = line.split()[:2]
                edges.append((int(u), int(v)))
    return 34, edges


def _numbered(graph):
    """Numbers the nodes 1..n in sorted order of their names."""
    ids = {name: k + 1 for k, name in enumerate(sorted(graph.nodes()))}
    return len(ids), sorted((ids[u], ids[v]) for u, v in graph.edges())


def les_miserables():
    return _numbered(nx.les_miserables_graph())


def florentine():
    return _numbered(nx.florentine_families_graph())


def random_directed(n=300, links=1500, seed=7):
    """A seeded random directed graph without self-loops or repeated links."""
    rng = random.Random(seed)
    edges = set()
    while len(edges) < links:
        u, v = rng.randint(1, n), rng.randint(1, n)
        if u != v:
            edges.add((u, v))
    return n, sorted(edges)


def random_multi(n=200, links=1200, seed=11):
    """A seeded random directed graph with self-loops and repeated rows, rows in random order."""
    rng = random.Random(seed)
    edges = []
    while len(edges) < links:
        u, v = rng.randint(1, n), rng.randint(1, n)
        edges.append((u, v))
        if rng.random() < 0.05:
            edges.append((u, u))
        if rng.random() < 0.05:
            edges.append((u, v))
    return n, edges[:links]


LOADERS = {
    "karate": karate,
    "lesmis": les_miserables,
    "florentine": florentine,
    "random_directed": random_directed,
    "random_multi": random_multi,
}


def load(name):
    return LOADERS[name]()


def _build(graph, name):
    n, edges = load(name)
    graph.add_nodes_from(range(1, n + 1))
    graph.add_edges_from(edges)
    return graph


def undirected(name):
    return _build(nx.Graph(), name)


def directed(name):
    """The links as listed, each from its first to its second ID."""
    return _build(nx.DiGraph(), name)


def multi_directed(name):
    """The links as listed, repeats kept."""
    return _build(nx.MultiDiGraph(), name)
