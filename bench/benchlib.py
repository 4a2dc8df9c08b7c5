"""Shared pieces of the Python side of the benchmarks."""
import array
import ctypes
import re
import time


def read_edges(path):
    pairs = array.array("I")
    with open(path, "rb") as f:
        pairs.frombytes(f.read())
    return [(pairs[2 * i], pairs[2 * i + 1]) for i in range(len(pairs) // 2)]


def _status_kib(key):
    with open("/proc/self/status") as f:
        return int(re.search(key + r":\s+(\d+)", f.read()).group(1))


_LIBC = ctypes.CDLL("libc.so.6")


def measure(f, repeats=3):
    """Best wall time of f() over repeats runs, and the peak memory (MiB) that a run adds, taken
    on the first run: the growth of the resident high-water mark over the resident size before
    it, after handing the memory freed earlier back to the system and resetting the mark."""
    _LIBC.malloc_trim(0)
    try:
        with open("/proc/self/clear_refs", "w") as clear:
            clear.write("5")
    except OSError:
        pass
    before = _status_kib("VmRSS")
    start = time.perf_counter()
    f()
    best = time.perf_counter() - start
    peak = (_status_kib("VmHWM") - before) / 1024
    for _ in range(repeats - 1):
        start = time.perf_counter()
        f()
        best = min(best, time.perf_counter() - start)
    return best, peak


def report(label, seconds, peak_mib):
    print(f"{label}\t{seconds:.4f}\t{peak_mib:.1f}")
