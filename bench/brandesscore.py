"""Reference side of brandesscore.sh: igraph's betweenness on the same edges, directed."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
graph = igraph.Graph(n=n + 1, edges=edges, directed=True).simplify(loops=False)

benchlib.report("igraph betweenness (solve only)", *benchlib.measure(lambda: graph.betweenness(directed=True)))
benchlib.report("igraph betweenness (build + solve)", *benchlib.measure(
    lambda: igraph.Graph(n=n + 1, edges=edges, directed=True).simplify(loops=False).betweenness(directed=True)))
