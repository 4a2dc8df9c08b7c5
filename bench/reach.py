"""Reference side of reach.sh: igraph's neighborhood_size with an unbounded order (every node
reached along the links, the source included) from the same sources as reach.m, on a graph built
before the measured call; the same under 'both' (undirected)."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
sources = list(range(1, n + 1)) if n <= 20000 else list(range(1, n + 1, 100))
label = f"all {n} nodes" if n <= 20000 else f"{len(sources)} sources"
directed = igraph.Graph(n=n + 1, edges=edges, directed=True)
undirected = igraph.Graph(n=n + 1, edges=edges, directed=False)
benchlib.report(f"igraph neighborhood_size both ({label})",
                *benchlib.measure(lambda: undirected.neighborhood_size(sources, order=n, mode="all"), 1))
benchlib.report(f"igraph neighborhood_size ({label})",
                *benchlib.measure(lambda: directed.neighborhood_size(sources, order=n, mode="out"), 1))
