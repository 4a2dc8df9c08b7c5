"""Prints a network's node count and edge list as JSON: python3 edges.py NAME"""
import json
import sys

import networks

n, edges = networks.load(sys.argv[1])
print(json.dumps({"n": n, "edges": edges}))
