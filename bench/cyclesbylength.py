"""Reference side of cyclesbylength.sh: the cycles that close shortest paths, each rotated to its
smallest node and kept once. On the random digraph from igraph's get_all_shortest_paths from
every node to its in-neighbours; on the grid from networkx's all_shortest_paths for every link
(igraph's would hold every shortest path from a node, some 10^7 of them)."""
import sys

import igraph
import networkx as nx

import benchlib


def rotated(path):
    k = path.index(min(path))
    return tuple(path[k:] + path[:k])


edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)


def igraph_cycles():
    g = igraph.Graph(n=n + 1, edges=edges, directed=True).simplify(multiple=True, loops=False)
    found = set()
    for s in range(1, n + 1):
        into = g.neighbors(s, mode="in")
        if into:
            for path in g.get_all_shortest_paths(s, to=into, mode="out"):
                found.add(rotated(path))
    return found


found = igraph_cycles()
benchlib.report(f"igraph random digraph ({len(found)} cycles)", *benchlib.measure(igraph_cycles, repeats=1))

grid = nx.DiGraph()
for y in range(15):
    for x in range(15):
        v = y * 15 + x + 1
        if x < 14:
            grid.add_edge(v, v + 1)
            grid.add_edge(v + 1, v)
        if y < 14:
            grid.add_edge(v, v + 15)
            grid.add_edge(v + 15, v)


def networkx_cycles():
    return {rotated(p) for u, s in grid.edges() for p in nx.all_shortest_paths(grid, s, u)}


benchlib.report(f"networkx grid both ways ({len(networkx_cycles())} cycles)", *benchlib.measure(networkx_cycles))
