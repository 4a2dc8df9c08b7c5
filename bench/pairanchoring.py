"""Reference side of pairanchoring.sh: the entries (u, v) of A*A' for the 0/1 adjacency A, as the
row-wise products of the sparse rows A[u] and A[v], with A built inside the measured call, and on
an A built before."""
import sys

import numpy as np
import scipy.sparse as sp

import benchlib

edges = np.array(benchlib.read_edges(sys.argv[1]), dtype=np.int64)
pairs = np.array(benchlib.read_edges(sys.argv[2]), dtype=np.int64)
n = int(edges.max())


def build():
    a = sp.csr_matrix((np.ones(len(edges)), (edges[:, 0], edges[:, 1])), shape=(n + 1, n + 1))
    a.data[:] = 1.0  # repeated rows count once
    return a


def solve(a):
    return np.asarray(a[pairs[:, 0]].multiply(a[pairs[:, 1]]).sum(axis=1)).ravel()


a = build()
benchlib.report("scipy A*A' at the pairs (solve only)", *benchlib.measure(lambda: solve(a)))
benchlib.report("scipy A*A' at the pairs (build + solve)", *benchlib.measure(lambda: solve(build())))
