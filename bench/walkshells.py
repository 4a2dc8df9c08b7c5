"""Reference side of walkshells.sh: the rows of A^k (k = 0 .. 10) for the same 1,000 sources, by
repeated products of the sparse 0/1 adjacency matrix (built inside the measured call, repeated
links as one) with the sparse matrix of the previous length's rows, in 64-bit integers reduced
modulo 2^32."""
import sys

import numpy as np
import scipy.sparse as sp

import benchlib

edges = benchlib.read_edges(sys.argv[1])
n = max(max(e) for e in edges)
sources = np.arange(1, 100001, 100)
pairs = np.array(edges, dtype=np.int64)


def run():
    a = sp.csr_matrix((np.ones(len(pairs), dtype=np.int64), (pairs[:, 0], pairs[:, 1])), shape=(n + 1, n + 1))
    a.sum_duplicates()
    a.data[:] = 1
    rows = sp.csr_matrix((np.ones(len(sources), dtype=np.int64), (np.arange(len(sources)), sources)),
                         shape=(len(sources), n + 1))
    shells = [rows]
    for _ in range(10):
        rows = rows @ a
        rows.data %= 2 ** 32
        shells.append(rows)
    return shells


benchlib.report("scipy sparse A^k rows (build + 1000 sources, k <= 10)", *benchlib.measure(run))
