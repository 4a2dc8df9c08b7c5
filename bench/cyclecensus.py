"""Reference side of cyclecensus.sh: the same census in plain Python. From every node s, simple
paths through larger IDs are extended depth-first; a path of three or more nodes that reaches a
neighbour of s closes a cycle (kept when its second node is smaller than its last) and is not
extended further."""
import sys

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
adj = [set() for _ in range(n + 1)]
for u, v in edges:
    if u != v:
        adj[u].add(v)
        adj[v].add(u)
lists = [sorted(a) for a in adj]


def census(bound):
    count = 0
    on_path = bytearray(n + 1)
    for s in range(1, n + 1):
        above = [w for w in lists[s] if w > s]
        if len(above) < 2:
            continue
        closing = set(above)
        path = [s]
        stack = [iter(above)]
        while stack:
            w = next(stack[-1], None)
            if w is None:
                stack.pop()
                on_path[path.pop()] = 0
                continue
            if on_path[w] or w <= s:
                continue
            if len(path) >= 2 and w in closing:
                if path[1] < w:
                    count += 1
            elif len(path) + 1 < bound:
                path.append(w)
                on_path[w] = 1
                stack.append(iter(lists[w]))
        on_path[s] = 0
    return count


for bound in (6, 8, 10):
    found = census(bound)
    seconds, mib = benchlib.measure(lambda: census(bound), repeats=1)
    benchlib.report(f"plain Python bound {bound} ({found} cycles, {found / seconds:.3g} per s)", seconds, mib)
