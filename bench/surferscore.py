"""Reference side of surferscore.sh: igraph's PageRank on the same edges, graph built inside."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)


def run():
    g = igraph.Graph(n=n + 1, edges=edges, directed=True)
    g.pagerank(damping=0.85)


benchlib.report("igraph pagerank (build + solve)", *benchlib.measure(run))
