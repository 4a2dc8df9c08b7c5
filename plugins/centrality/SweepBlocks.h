// The nodes of a sweep cut into blocks, so that a sweep polls for Ctrl-C between blocks and not
// per node: its innermost loops stay as they were, and a poll comes about every 2^14 nodes and list
// entries however the links are spread.
#pragma once

#include <cstdint>
#include <vector>

#include "HostAdapter.h"

// A run of consecutive nodes of a sweep: it ends with node LastNode and holds Steps nodes and list
// entries.
struct TSweepBlock {
    uint32_t LastNode;
    uint64_t Steps;
};

// The nodes 1..n in blocks of about 2^14 nodes and list entries each; entries(v) gives the number
// of list entries that a sweep reads for node v. A node with a longer list makes a block of its own.
// O(n).
template <typename TEntries>
std::vector<TSweepBlock> SweepBlocks(uint32_t n, TEntries entries)
{
    constexpr uint64_t StepsPerBlock = uint64_t(1) << 14;
    std::vector<TSweepBlock> blocks;
    uint64_t steps = 0;
    for (uint32_t v = 1; v <= n; ++v) {
        PollInterruptAt(v);
        steps += static_cast<uint64_t>(entries(v)) + 1;
        if (steps >= StepsPerBlock || v == n) {
            blocks.push_back({v, steps});
            steps = 0;
        }
    }
    return blocks;
}
