// Neighbour lists packed end to end in two flat arrays, for the searches that walk them many times,
// and the strongly connected components over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "GraphUtilities.h"

// The neighbour lists packed end to end, once the memory budget has room for them: the list of node u is
// Targets[Offsets[u - 1]] .. Targets[Offsets[u] - 1]; ascending when built from TNodeLists or by
// Reversed(), in the filler's order otherwise.
struct TPackedLists {
    std::vector<std::size_t> Offsets;
    std::vector<uint32_t> Targets;

    TPackedLists() = default;
    explicit TPackedLists(const TNodeLists& lists);
    // The lists of the links taken the other way: node v lists every u whose list holds v.
    TPackedLists Reversed() const;
    uint32_t Length(uint32_t u) const { return static_cast<uint32_t>(Offsets[u] - Offsets[u - 1]); }
};

// The strongly connected component of every node ID 1..N of the lists (slot 0 unused), numbered
// from 0 in the order in which Tarjan's depth-first search (over an explicit stack) closes them;
// count receives their number. O(N + L).
std::vector<uint32_t> StrongComponents(const TPackedLists& lists, uint32_t& count);
