"""Reference side of fractalcover.sh: igraph's neighborhood_size over the in-links from every
node with no order limit (one full breadth-first search per node), on a graph built before."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
g = igraph.Graph(n=n + 1, edges=edges, directed=True)
benchlib.report("igraph neighborhood_size (all orders, in)",
                *benchlib.measure(lambda: g.neighborhood_size(order=n, mode="in"), 1))
