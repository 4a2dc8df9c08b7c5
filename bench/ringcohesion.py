"""Reference side of ringcohesion.sh: igraph's neighborhood_size of order 1, 2 and 3 (following
the links outwards) over all nodes of the same edges, on a graph built before. MaxRadius m
builds the rings up to m + 1, as far as order m + 1 reaches."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
g = igraph.Graph(n=n + 1, edges=edges, directed=True)
for order in (1, 2, 3):
    benchlib.report(f"igraph neighborhood_size (order {order})",
                    *benchlib.measure(lambda: g.neighborhood_size(order=order, mode="out"), 1))
