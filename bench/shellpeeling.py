"""Reference side of shellpeeling.sh: igraph's coreness of the simple undirected graph of the same
edges, with a clique on the nodes 1 .. K added (argv 2)."""
import itertools
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
k = int(sys.argv[2])
edges += list(itertools.combinations(range(1, k + 1), 2))
n = max(max(e) for e in edges)


def build():
    return igraph.Graph(n=n + 1, edges=edges, directed=False).simplify()


graph = build()
benchlib.report("igraph coreness (solve only, clique %d)" % k, *benchlib.measure(graph.coreness))
benchlib.report("igraph coreness (build + solve, clique %d)" % k, *benchlib.measure(lambda: build().coreness()))
