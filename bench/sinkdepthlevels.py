"""Reference side of sinkdepthlevels.sh, on the same chain and DAG, each with the graph built
inside the measured call:
- igraph's topological sort, then the longest-path pass in reverse topological order, by layers
  (numpy: a layer's nodes are those whose successors all have levels; each gets one more than the
  largest of them);
- networkx's topological generations of the reversed graph (generation p holds the nodes whose
  longest path down to a node without out-links has p links)."""
import sys

import igraph
import networkx as nx
import numpy as np

import benchlib

n = 100000
chain = [(i, i + 1) for i in range(1, n)]
dag = [(min(u, v), max(u, v)) for u, v in benchlib.read_edges(sys.argv[1]) if u != v]


def igraph_levels(edges):
    g = igraph.Graph(n=n + 1, edges=edges, directed=True)
    order = g.topological_sorting(mode="out")  # raises on a cycle
    ends = np.array(g.get_edgelist(), dtype=np.int64).reshape(-1, 2)
    sources, targets = ends[:, 0], ends[:, 1]
    into = np.argsort(targets, kind="stable")   # the links into each node, node by node
    starts = np.searchsorted(targets[into], np.arange(n + 2))
    level = np.zeros(n + 1, dtype=np.int64)
    pending = np.bincount(sources, minlength=n + 1)  # successors without a level yet
    layer = np.flatnonzero(pending == 0)
    while layer.size:
        counts = starts[layer + 1] - starts[layer]
        links = into[np.repeat(starts[layer] - np.cumsum(counts) + counts, counts) + np.arange(counts.sum())]
        up = sources[links]
        np.maximum.at(level, up, level[targets[links]] + 1)
        np.subtract.at(pending, up, 1)
        layer = np.unique(up[pending[up] == 0])
    return order, level


def networkx_levels(edges):
    g = nx.DiGraph()
    g.add_edges_from((v, u) for u, v in edges)
    return list(nx.topological_generations(g))


benchlib.report("igraph topological sort + longest-path pass (chain)", *benchlib.measure(lambda: igraph_levels(chain)))
benchlib.report("networkx topological_generations (chain)", *benchlib.measure(lambda: networkx_levels(chain)))
benchlib.report("igraph topological sort + longest-path pass (DAG)", *benchlib.measure(lambda: igraph_levels(dag)))
benchlib.report("networkx topological_generations (DAG)", *benchlib.measure(lambda: networkx_levels(dag)))
