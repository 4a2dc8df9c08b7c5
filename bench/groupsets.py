"""Reference side of groupsets.sh: igraph on the same edges. 'direct': the greedy cover, each node
not yet covered, in ascending order, giving the cluster of the nodes it reaches
(subcomponent(mode="out")); 'both': the weakly connected components."""
import sys

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
present = sorted({v for e in edges for v in e})


def build():
    return igraph.Graph(n=n + 1, edges=edges, directed=True)


def cover(g):
    covered = bytearray(n + 1)
    clusters = []
    for s in present:
        if not covered[s]:
            members = sorted(g.subcomponent(s, mode="out"))
            for v in members:
                covered[v] = 1
            clusters.append(members)
    return clusters


built = build()
benchlib.report(f"igraph greedy cover, direct ({len(cover(built))} clusters, solve only)",
                *benchlib.measure(lambda: cover(built)))
benchlib.report("igraph greedy cover, direct (build + solve)", *benchlib.measure(lambda: cover(build())))
benchlib.report("igraph weak components (build + solve)",
                *benchlib.measure(lambda: build().connected_components(mode="weak")))
benchlib.report("igraph weak components (solve only)",
                *benchlib.measure(lambda: built.connected_components(mode="weak")))
