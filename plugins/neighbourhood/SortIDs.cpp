// A short range is sorted by std::sort at once; a long one by a least-significant-digit radix sort
// over two 16-bit digits, O(n) time and n IDs of extra memory, whose counting and scattering loops
// poll for Ctrl-C. Either way the IDs end in ascending order, so the choice never shows.
#include "SortIDs.h"

#include <algorithm>
#include <cstddef>

#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PolledLoop.h"

namespace {

// Longest range given to std::sort at once: a few milliseconds of work.
constexpr std::size_t ShortRange = std::size_t(1) << 16;

inline uint32_t Digit(uint32_t id, unsigned shift)
{
    return (id >> shift) & 0xFFFFu;
}

}  // namespace

void SortIDs(uint32_t* first, uint32_t* last)
{
    const std::size_t count = static_cast<std::size_t>(last - first);
    if (count <= ShortRange) {
        std::sort(first, last);
        PollInterrupt(count + 1);
        return;
    }
    RequireMemory(static_cast<double>(count) * sizeof(uint32_t));
    std::vector<uint32_t> buffer(count);
    std::vector<std::size_t> start(65537);
    uint32_t* from = first;
    uint32_t* to = buffer.data();
    for (unsigned shift = 0; shift < 32; shift += 16) {
        std::fill(start.begin(), start.end(), 0);
        ForEachIndexPolled<std::size_t>(0, count, [&](std::size_t i) { ++start[Digit(from[i], shift) + 1]; });
        if (start[Digit(from[0], shift) + 1] == count) {
            continue;  // every ID has this digit
        }
        for (std::size_t d = 1; d < start.size(); ++d) {
            start[d] += start[d - 1];
        }
        ForEachIndexPolled<std::size_t>(0, count, [&](std::size_t i) { to[start[Digit(from[i], shift)]++] = from[i]; });
        std::swap(from, to);
    }
    if (from != first) {
        std::copy(from, from + count, first);
    }
}

void SortDistinctIDs(std::vector<uint32_t>& ids)
{
    SortIDs(ids.data(), ids.data() + ids.size());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}
