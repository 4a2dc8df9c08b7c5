"""Reference side of islands.sh: igraph's strongly connected components on the same edges."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)


def build_and_solve():
    g = igraph.Graph(n=n + 1, edges=edges, directed=True)
    g.connected_components(mode="strong")


built = igraph.Graph(n=n + 1, edges=edges, directed=True)


def solve():
    built.connected_components(mode="strong")


benchlib.report("igraph strong components (solve only)", *benchlib.measure(solve))
benchlib.report("igraph strong components (build + solve)", *benchlib.measure(build_and_solve))
