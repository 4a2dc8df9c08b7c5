"""Reference side of hubauthority.sh: igraph's hub and authority scores on the same edges."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
graph = igraph.Graph(n=n + 1, edges=edges, directed=True)


def solve(g):
    g.hub_score()
    g.authority_score()


benchlib.report("igraph hub + authority scores (solve only)", *benchlib.measure(lambda: solve(graph)))
benchlib.report("igraph hub + authority scores (build + solve)",
                *benchlib.measure(lambda: solve(igraph.Graph(n=n + 1, edges=edges, directed=True))))
