"""Reference side of sharedsuccessors.sh: scipy's sparse product A[a] * A[b]' of the 0/1
adjacency matrix A of the same edges, for the same two lists, as a dense matrix."""
import sys

import numpy as np
import scipy.sparse as sp

import benchlib

edges = np.array(benchlib.read_edges(sys.argv[1]), dtype=np.int64)
n = int(edges.max())
k = np.arange(1, 3001)
a = 33 * k - 32
b = 31 * k + 7


def build():
    m = sp.csr_matrix((np.ones(len(edges)), (edges[:, 0], edges[:, 1])), shape=(n + 1, n + 1))
    m.data[:] = 1.0  # repeated rows count once
    return m


def product(m):
    return (m[a] @ m[b].T).toarray()


A = build()
benchlib.report("scipy A[a] * A[b]' (product only)", *benchlib.measure(lambda: product(A)))
benchlib.report("scipy A[a] * A[b]' (build + product)", *benchlib.measure(lambda: product(build())))
