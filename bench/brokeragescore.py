"""Reference side of brokeragescore.sh: igraph's constraint of every node on the same edges (a
directed graph of the edge file, or for 'star' the undirected star of 3 * 10^4 leaves)."""
import sys

import igraph

import benchlib

if sys.argv[1] == "star":
    edges = [(1, leaf) for leaf in range(2, 30002)]
    directed, label = False, "star of 30000"
else:
    edges = benchlib.read_edges(sys.argv[1])
    directed, label = True, "random"
n = max(max(e) for e in edges)


def build():
    return igraph.Graph(n=n + 1, edges=edges, directed=directed)


graph = build()
benchlib.report("igraph constraint (solve only, %s)" % label, *benchlib.measure(graph.constraint))
benchlib.report("igraph constraint (build + solve, %s)" % label, *benchlib.measure(lambda: build().constraint()))
