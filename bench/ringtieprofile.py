"""Reference side of ringtieprofile.sh: igraph's neighborhood_size of order 2 (following the
links outwards) over all nodes of the same edges, on a graph built before: the nodes whose
links a radius limit of 1 examines."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
g = igraph.Graph(n=n + 1, edges=edges, directed=True)
benchlib.report("igraph neighborhood_size (order 2)",
                *benchlib.measure(lambda: g.neighborhood_size(order=2, mode="out"), 1))
