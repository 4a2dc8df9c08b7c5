// Index loops that test for Ctrl-C between blocks of steps rather than in every step, so that the
// body holds no call: the compiler then keeps the pointers the body uses in registers, as in a
// loop without a poll. For plain loops of a few instructions per step over rows, IDs or tables.
#pragma once

#include <cstdint>

#include "HostAdapter.h"

// Calls body(i) for i = first, first + 1, ..., last - 1 in order, and tests for Ctrl-C before
// each block of 2^16 of them.
template <typename Index, typename Body>
inline void ForEachIndexPolled(Index first, Index last, Body body)
{
    constexpr uint64_t Block = uint64_t(1) << 16;
    while (first < last) {
        CheckForInterrupt();
        const Index end = static_cast<uint64_t>(last - first) > Block ? static_cast<Index>(first + Block) : last;
        for (Index i = first; i < end; ++i) {
            body(i);
        }
        first = end;
    }
}
