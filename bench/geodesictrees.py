"""Reference side of geodesictrees.sh: igraph's shortest paths from the same 100 sources, graph
built inside, every path kept until the run ends. igraph numbers vertices from 0; vertex 0 stays
unlinked, since node IDs start at 1, and the warning about not reaching it is silenced."""
import sys
import warnings

import igraph

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
sources = range(1, 100001, 1000)


def run():
    g = igraph.Graph(n=n + 1, edges=edges, directed=True)
    return [g.get_shortest_paths(s, mode="out", output="vpath") for s in sources]


warnings.simplefilter("ignore", RuntimeWarning)
benchlib.report("igraph get_shortest_paths (build + 100 sources)", *benchlib.measure(run))
