"""The box covering written out plainly, step by step, as a reference for nwFractalCover on
fixtures whose nodes of in-degree 1 or more have distinct in-degrees (so that the order of the
nodes is fixed): python3 fractalcover.py EDGES MAXDISTANCE

EDGES is a JSON list of [source, target] rows, or @FILE for a file that holds one; MAXDISTANCE
an integer from 0 to 255. No graph
library has this covering; this script follows the command's documented steps with Python's
unbounded integers: in-neighbour lists, the nodes by in-degree (largest first, in-degree 0 never
placed), a breadth-first search over in-neighbours bounded by MaxDistance, the walk of the boxes
with the acceptance test (the last member that sets L decides; the test stops as soon as L
reaches f), and the output rows. Prints {"distance": [...], "boxes": [...], "sizes": [[...], ...]}.
"""
import json
import sys
from collections import deque

text = sys.argv[1]
if text.startswith("@"):
    with open(text[1:]) as f:
        text = f.read()
rows = json.loads(text)
max_distance = int(sys.argv[2])
n = max([max(r[0], r[1]) for r in rows] + [0])
inlists = {v: set() for v in range(1, n + 1)}
for s, t in rows:
    inlists[t].add(s)
degree = {v: len(inlists[v]) for v in inlists}
placed = sorted((v for v in inlists if degree[v] > 0), key=lambda v: -degree[v])
degrees = [degree[v] for v in placed]
if len(set(degrees)) != len(degrees):
    sys.exit("the nodes of in-degree 1 or more must have distinct in-degrees")


def distances(x):
    """Links on a shortest path from each node to x, for the nodes within max_distance."""
    dist = {x: 0}
    frontier = [x]
    label = 0
    while frontier and label < max_distance:
        label += 1
        nxt = []
        for u in frontier:
            for w in sorted(inlists[u]):
                if w not in dist:
                    dist[w] = label
                    nxt.append(w)
        frontier = nxt
    del dist[x]
    return dist


boxes = []  # each box: a list of levels, each a dict node -> until value
m = 0
for x in placed:
    dist = distances(x)
    f = max_distance
    if f != 1:
        for box in boxes:
            if f < 2:
                break
            level_l = 1
            rejected = False
            for number, level in enumerate(box, start=1):
                for w in sorted(level):
                    d = dist.get(w, 0)
                    if d == 0 or d > f:
                        level_l = 255
                    elif d > number:
                        level_l = d
                    if level_l >= f:
                        rejected = True
                        break
                if rejected:
                    break
            if rejected:
                continue
            while len(box) < level_l:
                box.append({})
            box[level_l - 1][x] = f
            if len(box) > m:
                m = level_l
            f = level_l
            if f == 1:
                break
        if f != 1:
            boxes.append([{x: f}])

counts = [0] * m
sizes = [[] for _ in range(m)]
for box in boxes:
    extent = max([len(box)] + [u - 1 for level in box for u in level.values()])
    for k in range(min(extent, m)):
        counts[k] += 1
for box in boxes:
    for k in range(1, m + 1):
        c = sum(1 for number, level in enumerate(box, start=1)
                for u in level.values() if number <= k < u)
        if c == 0:
            break
        sizes[k - 1].append(c)
print(json.dumps({"distance": list(range(1, m + 1)), "boxes": counts, "sizes": sizes}))
