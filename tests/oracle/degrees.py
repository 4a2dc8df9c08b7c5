"""networkx degree statistics of a network, for nwPeerValencyMeans, nwValencyHistograms and
nwSharedSuccessors: python3 degrees.py NAME

Prints one JSON object for the rows to load ("edges", each row a directed link as listed) over the
nodes 1..n:
  in_degree, out_degree   per node, of the digraph of the rows
  direct_in, direct_out   average_neighbor_degree(source='out', target='in' / 'out'), per node
  inverse_in, inverse_out average_neighbor_degree(source='in', target='in' / 'out'), per node
  connectivity            rows [source, target, k, value] of average_degree_connectivity for the
                          sources 'in' / 'out' (1 / 2) and targets 'in' / 'out' (1 / 2)
  undirected, undirected_connectivity
                          for the undirected networks: average_neighbor_degree of the undirected
                          graph per node, and rows [k, value] of its average_degree_connectivity
  common                  n-by-n A * A' of the 0/1 adjacency matrix A of the rows

Names: those of networks.py, and random_loops: random_multi without its repeated rows (self-loops
kept, rows in their random order), since networkx counts distinct neighbours.
"""
import json
import sys

import networkx as nx

import networks

UNDIRECTED = {"karate", "lesmis", "florentine"}


def rows_of(name):
    if name == "random_loops":
        n, edges = networks.load("random_multi")
        seen, kept = set(), []
        for e in edges:
            if e not in seen:
                seen.add(e)
                kept.append(e)
        return n, kept
    return networks.load(name)


name = sys.argv[1]
n, edges = rows_of(name)
nodes = list(range(1, n + 1))
d = nx.DiGraph()
d.add_nodes_from(nodes)
d.add_edges_from(edges)


def per_node(values):
    return [values[v] for v in nodes]


result = {
    "n": n,
    "edges": [list(e) for e in edges],
    "in_degree": [d.in_degree(v) for v in nodes],
    "out_degree": [d.out_degree(v) for v in nodes],
    "direct_in": per_node(nx.average_neighbor_degree(d, source="out", target="in")),
    "direct_out": per_node(nx.average_neighbor_degree(d, source="out", target="out")),
    "inverse_in": per_node(nx.average_neighbor_degree(d, source="in", target="in")),
    "inverse_out": per_node(nx.average_neighbor_degree(d, source="in", target="out")),
}
connectivity = []
for s, source in ((1, "in"), (2, "out")):
    for t, target in ((1, "in"), (2, "out")):
        for k, value in sorted(nx.average_degree_connectivity(d, source=source, target=target).items()):
            connectivity.append([s, t, k, value])
result["connectivity"] = connectivity
if name in UNDIRECTED:
    u = nx.Graph()
    u.add_nodes_from(nodes)
    u.add_edges_from(edges)
    result["undirected"] = per_node(nx.average_neighbor_degree(u))
    result["undirected_connectivity"] = [[k, v] for k, v in sorted(nx.average_degree_connectivity(u).items())]
a = nx.to_numpy_array(d, nodelist=nodes, weight=None)
result["common"] = (a @ a.T).astype(int).tolist()
print(json.dumps(result))
