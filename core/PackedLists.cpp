/*
 * Packs neighbour lists into two arrays, turns their links round and finds strongly connected
 * components over the result. Node IDs start at 1 while Offsets is indexed from 0, so the entries
 * of u run from Offsets[u - 1] up to, but not including, Offsets[u]. Both builders ask the memory
 * budget for room before they allocate. The component search only reads the packed lists and keeps
 * its own stack of frames, so a long chain of links does not deepen the call stack.
 */
#include "PackedLists.h"

#include <algorithm>

#include "HostAdapter.h"

TPackedLists::TPackedLists(const TNodeLists& lists)
{
    RequireMemory(static_cast<double>(lists.size() + 1) * sizeof(std::size_t));
    Offsets.assign(lists.size() + 1, 0);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // lists[i] belongs to node i + 1. Lists of 2, 0 and 3 entries give Offsets 0, 2, 2, 5.
        Offsets[i + 1] = Offsets[i] + lists[i].size();
    }
    RequireMemory(static_cast<double>(Offsets.back()) * sizeof(uint32_t));
    Targets.reserve(Offsets.back());
    for (const std::vector<uint32_t>& list : lists) {
        Targets.insert(Targets.end(), list.begin(), list.end());
    }
}

TPackedLists TPackedLists::Reversed() const
{
    const std::size_t n = Offsets.size() - 1;
    RequireMemory(static_cast<double>(n + 1) * 2 * sizeof(std::size_t) +
                  static_cast<double>(Targets.size()) * sizeof(uint32_t));
    TPackedLists reversed;
    reversed.Offsets.assign(n + 1, 0);
    for (uint32_t v : Targets) {
        ++reversed.Offsets[v];
    }
    // Turns the counts into ends: the list of v then stops at Offsets[v] and starts at Offsets[v -
    // 1]. For the lists {2, 3}, {3}, {} the counts 0, 0, 1, 2 become 0, 0, 1, 3, and the fill
    // below gives Targets 1, 1, 2.
    for (std::size_t v = 1; v <= n; ++v) {
        reversed.Offsets[v] += reversed.Offsets[v - 1];
    }
    // Filled by ascending u, so that every reversed list is ascending too.
    std::vector<std::size_t> next(reversed.Offsets.begin(), reversed.Offsets.end() - 1);
    reversed.Targets.resize(Targets.size());
    for (std::size_t u = 1; u <= n; ++u) {
        PollInterrupt(Offsets[u] - Offsets[u - 1] + 1);
        for (std::size_t e = Offsets[u - 1]; e < Offsets[u]; ++e) {
            reversed.Targets[next[Targets[e] - 1]++] = static_cast<uint32_t>(u);
        }
    }
    return reversed;
}

namespace {

constexpr uint32_t Unassigned = UINT32_MAX;

}  // namespace

std::vector<uint32_t> StrongComponents(const TPackedLists& lists, uint32_t& count)
{
    const uint32_t nodeCount = lists.Offsets.empty() ? 0 : static_cast<uint32_t>(lists.Offsets.size() - 1);
    const std::size_t slots = static_cast<std::size_t>(nodeCount) + 1;
    std::vector<uint32_t> order(slots, 0);   // 1, 2, ... in the order of discovery; 0: not yet
    std::vector<uint32_t> lowest(slots, 0);  // the lowest order reachable through the open part
    std::vector<uint32_t> component(slots, Unassigned);
    std::vector<uint32_t> open;              // discovered nodes whose component is not closed
    struct TFrame {
        uint32_t Node;
        std::size_t Next;  // position in lists.Targets of the next entry to look at
    };
    std::vector<TFrame> frames;
    uint32_t clock = 0;
    count = 0;
    for (uint32_t root = 1; root <= nodeCount; ++root) {
        if (order[root] != 0) {
            continue;
        }
        order[root] = lowest[root] = ++clock;
        open.push_back(root);
        frames.push_back({root, lists.Offsets[root - 1]});
        while (!frames.empty()) {
            PollInterrupt();
            TFrame& frame = frames.back();
            const uint32_t u = frame.Node;
            if (frame.Next < lists.Offsets[u]) {
                const uint32_t v = lists.Targets[frame.Next++];
                if (order[v] == 0) {
                    order[v] = lowest[v] = ++clock;
                    open.push_back(v);
                    // The push may move the storage of frames and leave the reference dangling.
                    // Next was advanced before it, so u later resumes at its following entry.
                    frames.push_back({v, lists.Offsets[v - 1]});  // frame is not used after this
                } else if (component[v] == Unassigned) {
                    // Links into a closed component are skipped, because nothing in it leads back
                    // to u.
                    lowest[u] = std::min(lowest[u], order[v]);
                }
                continue;
            }
            frames.pop_back();
            // Here u reaches no older open node, so u and all nodes above it in open form one
            // component. With links 1 to 2, 2 to 1 and 2 to 3, node 3 closes first as 0, then 2
            // and 1 together as 1.
            if (lowest[u] == order[u]) {
                uint32_t w;
                do {
                    w = open.back();
                    open.pop_back();
                    component[w] = count;
                } while (w != u);
                ++count;
            }
            if (!frames.empty()) {
                const uint32_t parent = frames.back().Node;
                // If u has just closed a component this changes nothing, as lowest[u] is then
                // larger than the parent's order.
                lowest[parent] = std::min(lowest[parent], lowest[u]);
            }
        }
    }
    return component;
}
