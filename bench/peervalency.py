"""Reference side of peervalency.sh: networkx's average_neighbor_degree and igraph's knn (mean
degree of the neighbours of every node, and its mean per degree) on the same edges, directed.
igraph's knn takes only simple graphs, so its graph is built without repeated links and
self-loops."""
import sys

import igraph
import networkx as nx

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)

digraph = nx.DiGraph()
digraph.add_edges_from(edges)
benchlib.report("networkx average_neighbor_degree (solve only)",
                *benchlib.measure(lambda: nx.average_neighbor_degree(digraph, source="out", target="in"),
                                  repeats=1))


def build():
    return igraph.Graph(n=n + 1, edges=edges, directed=True).simplify()


g = build()
benchlib.report("igraph knn (solve only)", *benchlib.measure(lambda: g.knn()))
benchlib.report("igraph knn (build + solve)", *benchlib.measure(lambda: build().knn()))
