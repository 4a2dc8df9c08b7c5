"""Reference side of surferscore.sh: igraph's PageRank on the same edges."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
graph = igraph.Graph(n=n + 1, edges=edges, directed=True)

benchlib.report("igraph pagerank (solve only)", *benchlib.measure(lambda: graph.pagerank(damping=0.85)))


def build_and_solve():
    igraph.Graph(n=n + 1, edges=edges, directed=True).pagerank(damping=0.85)


benchlib.report("igraph pagerank (build + solve)", *benchlib.measure(build_and_solve))
