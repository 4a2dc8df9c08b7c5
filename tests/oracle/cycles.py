"""networkx references for nwGroupSets, nwCycleCensus and nwCyclesByLength.

python3 cycles.py groupsets NAME DIRECTION
    The clusters of the network's links as listed ('both': networkx's connected components, in
    ascending order of their smallest member, nodes of one included; 'direct' or 'inverse': a
    greedy cover, in which every node s not yet covered, in ascending order, gives the cluster
    {s} with its descendants (ancestors for 'inverse')). Prints {"members", "sizes", "before",
    "after"}: the clusters flattened, their sizes, and the number of nodes not yet covered before
    and after each cluster.
python3 cycles.py census NAME BOUND
    The cycles of the network taken as undirected, of up to BOUND nodes (Inf: no bound), that have
    no chord at their smallest node s: for every pair of neighbours a < b of s above s, every
    simple path from a to b over nodes above s that are not neighbours of s gives the cycle
    [s, a, ..., b]. Prints {"counts", "flat"}: counts[k - 1] cycles of k nodes for k = 1..M, and
    the cycles end to end, by length and then in lexicographic order.
python3 cycles.py bylength NAME
    For every link u -> s of the directed network, every path of all_shortest_paths(s, u) closed
    by that link, rotated to begin at its smallest node; each cycle once. Prints {"edges",
    "lengths", "counts", "flat"}: the links, the lengths that have cycles, ascending, their
    counts, and the cycles end to end as for census.

Names: those of networks.py, and karate_oriented: the karate club with each tie from its lower
ID to its higher one, every seventh tie reversed.
"""
import itertools
import json
import math
import sys

import networkx as nx

import networks


def load(name):
    if name == "karate_oriented":
        n, ties = networks.load("karate")
        edges = []
        for i, (u, v) in enumerate(ties):
            low, high = min(u, v), max(u, v)
            edges.append((high, low) if i % 7 == 3 else (low, high))
        return n, edges
    return networks.load(name)


def groupsets(name, direction):
    _, edges = load(name)
    nodes = sorted({v for e in edges for v in e})
    if direction == "both":
        g = nx.Graph()
        g.add_nodes_from(nodes)
        g.add_edges_from(edges)
        clusters = sorted((sorted(c) for c in nx.connected_components(g)), key=lambda c: c[0])
    else:
        g = nx.DiGraph()
        g.add_nodes_from(nodes)
        g.add_edges_from(edges)
        reach = nx.descendants if direction == "direct" else nx.ancestors
        covered = set()
        clusters = []
        for s in nodes:
            if s not in covered:
                c = sorted({s} | reach(g, s))
                clusters.append(c)
                covered |= set(c)
    before, after = [], []
    left = set(nodes)
    for c in clusters:
        before.append(len(left))
        left -= set(c)
        after.append(len(left))
    return {"members": [v for c in clusters for v in c], "sizes": [len(c) for c in clusters],
            "before": before, "after": after}


def grouped(cycles):
    lengths = sorted({len(c) for c in cycles})
    counts = [0] * (lengths[-1] if lengths else 0)
    for c in cycles:
        counts[len(c) - 1] += 1
    flat = [v for c in sorted(cycles, key=lambda c: (len(c), c)) for v in c]
    return counts, flat


def census(name, bound):
    _, edges = load(name)
    g = nx.Graph()
    g.add_edges_from(edges)
    g.remove_edges_from(list(nx.selfloop_edges(g)))
    cutoff = None if math.isinf(bound) else int(bound) - 2
    cycles = []
    for s in sorted(g.nodes()):
        around = sorted(v for v in g[s] if v > s)
        inner = [v for v in g.nodes() if v > s and v not in g[s]]
        for a, b in itertools.combinations(around, 2):
            if cutoff is not None and cutoff < 1:
                continue
            h = g.subgraph(inner + [a, b])
            for path in nx.all_simple_paths(h, a, b, cutoff=cutoff):
                cycles.append([s] + path)
    counts, flat = grouped(cycles)
    return {"counts": counts, "flat": flat}


def bylength(name):
    _, edges = load(name)
    g = nx.DiGraph()
    g.add_edges_from(edges)
    found = set()
    for u, s in g.edges():
        if not nx.has_path(g, s, u):
            continue
        for path in nx.all_shortest_paths(g, s, u):
            k = path.index(min(path))
            found.add(tuple(path[k:] + path[:k]))
    cycles = [list(c) for c in found]
    lengths = sorted({len(c) for c in cycles})
    counts = [sum(1 for c in cycles if len(c) == k) for k in lengths]
    flat = [v for c in sorted(cycles, key=lambda c: (len(c), c)) for v in c]
    return {"edges": [list(e) for e in edges], "lengths": lengths, "counts": counts, "flat": flat}


command, name = sys.argv[1], sys.argv[2]
if command == "groupsets":
    result = groupsets(name, sys.argv[3])
elif command == "census":
    result = census(name, float(sys.argv[3]))
else:
    result = bylength(name)
print(json.dumps(result))
