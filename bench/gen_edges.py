"""Writes a seeded random edge list for the benchmarks.

python3 gen_edges.py OUT NODES LINKS SEED
OUT receives LINKS pairs (source, target) of node IDs 1..NODES as little-endian uint32, drawn
uniformly (repeats and self-loops can occur, as in real link lists).
"""
import array
import random
import sys

out, nodes, links, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rng = random.Random(seed)
pairs = array.array("I")
for _ in range(links):
    pairs.append(rng.randint(1, nodes))
    pairs.append(rng.randint(1, nodes))
with open(out, "wb") as f:
    pairs.tofile(f)
