"""Reference side of hopvicinity.sh: igraph's neighborhood(order=2) along the out-links from the
same 1,000 starts, with the graph built inside the measured call, and on a graph built before."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
starts = list(range(1, 100001, 100))


def build():
    return igraph.Graph(n=n + 1, edges=edges, directed=True)


g = build()
benchlib.report("igraph neighborhood order 2 (solve only)",
                *benchlib.measure(lambda: g.neighborhood(starts, order=2, mode="out")))
benchlib.report("igraph neighborhood order 2 (build + solve)",
                *benchlib.measure(lambda: build().neighborhood(starts, order=2, mode="out")))
