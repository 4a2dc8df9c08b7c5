"""Reference side of triangledensity.sh: igraph's local transitivity of every node on the same
edges, undirected, with the graph built inside the measured call, and on a graph built before."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)


def build():
    return igraph.Graph(n=n + 1, edges=edges, directed=False)


def run():
    build().transitivity_local_undirected(mode="zero")


g = build()
benchlib.report("igraph transitivity_local_undirected (solve only)",
                *benchlib.measure(lambda: g.transitivity_local_undirected(mode="zero")))
benchlib.report("igraph transitivity_local_undirected (build + solve)", *benchlib.measure(run))
