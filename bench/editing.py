"""Reference side of editing.sh: the same work as one editing command, with numpy and scipy, on
the same edges (python3 editing.py EDGES TASK)."""
import sys

import numpy as np
import scipy.sparse as sp

import benchlib

edges = np.array(benchlib.read_edges(sys.argv[1]), dtype=np.int64)
task = sys.argv[2]


def compact():
    ids = edges * 7919
    old, inverse = np.unique(ids, return_inverse=True)
    return inverse.reshape(ids.shape) + 1, old


def drop():
    removed = np.arange(1, 100001, 10)
    mask = np.isin(edges, removed).any(axis=1)
    return edges[~mask]


def fuse():
    # The table old -> old + 1 for old = 1, 11, 21, ...: no chains, so one lookup per link end.
    lookup = np.arange(edges.max() + 2)
    old = np.arange(1, 100001, 10)
    lookup[old] = old + 1
    mapped = lookup[edges]
    mapped = mapped[mapped[:, 0] != mapped[:, 1]]
    keys = np.unique(mapped[:, 0] << 32 | mapped[:, 1])
    return np.column_stack([keys >> 32, keys & 0xFFFFFFFF, np.ones(len(keys))])


def share():
    n = int(edges.max()) + 1
    w = sp.csr_matrix((np.ones(len(edges)), (edges[:, 0], edges[:, 1])), shape=(n, n))
    w.data[:] = 1.0  # a repeated link counts once
    mutual = (w + w.T).tocsr()
    strength = np.asarray(mutual.sum(axis=1)).ravel()
    linked = mutual.tocoo()
    rows, cols = linked.row, linked.col
    order = np.lexsort((cols, rows))
    rows, cols = rows[order], cols[order]
    share = np.asarray(mutual[rows, cols]).ravel() / strength[rows]
    share[rows == cols] = 0.0
    return np.column_stack([rows, cols, share])


labels = {
    "compact": "numpy unique(return_inverse=True)",
    "drop": "numpy isin mask (10^4 IDs)",
    "fuse": "numpy lookup + unique (10^4 table rows)",
    "share": "scipy sparse mutual weight / strength",
}
benchlib.report(labels[task], *benchlib.measure({"compact": compact, "drop": drop, "fuse": fuse,
                                                   "share": share}[task]))
