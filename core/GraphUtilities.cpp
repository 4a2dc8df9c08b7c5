/*
 * Reads a graph's rows into per-node neighbour lists, weights or degrees, and converts, checks,
 * sorts and renumbers vectors of node IDs. A graph request goes through ReadRowIDs, which
 * validates the matrix and collects the rounded IDs, and then through BuildLists or, for one-way
 * degrees, a plain count per owner. ID arguments go from a host array through a rounding rule into
 * a vector, whose positions must still match the array when CheckNodeIDRange looks up a bad
 * element. Long sorts share one radix sort, which needs a second buffer as large as its input.
 */
#include "GraphUtilities.h"

#include <algorithm>

#include "Conversions.h"
#include "GraphValidation.h"
#include "HostAdapter.h"

// No ids vector is passed, so the scan keeps just the largest rounded ID and stores no copy of the
// others.
uint32_t GraphGetMaximalNodeID(const mxArray* graph)
{
    return ValidateGraphData(graph, 2, EIdRounding::HalfDown).MaxNodeID;
}

namespace {

// The rows of "Data" as entries (owner, neighbour, row), taken in the order in which they enter
// the lists: row by row, and under 'both' a row's forward entry (source, target) before its
// backward one (target, source).
struct TRowIDs {
    uint32_t NodeCount = 0;
    // Below 2^31 after validation, so even the 2 * Rows entries of 'both' can be counted in 32
    // bits.
    std::size_t Rows = 0;
    // Points into the host's matrix and owns nothing, so the graph must outlive this struct.
    const double* Weights = nullptr;  // column 3, or null when not read
    std::vector<uint32_t> IDs;        // the sources of the rows, then their targets

    // The visiting order is part of the result: BuildLists sorts stably and keeps the first entry
    // of a link, so another order would pick other weights. Under 'both' a self-loop is visited
    // twice with the same pair.
    template <typename Visit>
    void ForEachEntry(EDirection direction, Visit visit) const
    {
        // With the rows (1,2) and (3,1), IDs holds 1 3 2 1: the sources start at index 0 and the
        // targets at index Rows = 2.
        const uint32_t* sources = IDs.data();
        const uint32_t* targets = IDs.data() + Rows;
        for (std::size_t r = 0; r < Rows; ++r) {
            PollInterruptAt(r);
            if (direction == dirInverse) {
                visit(targets[r], sources[r], r);
            } else {
                visit(sources[r], targets[r], r);
                if (direction == dirBoth) {
                    visit(targets[r], sources[r], r);
                }
            }
        }
    }
};

// Column 3 is demanded only when the weights are wanted, so a matrix of two columns is enough for
// plain lists and degrees.
TRowIDs ReadRowIDs(const mxArray* graph, bool withWeights)
{
    TRowIDs rows;
    const TGraphData data = ValidateGraphData(graph, withWeights ? 3 : 2, EIdRounding::HalfDown, &rows.IDs);
    rows.NodeCount = data.MaxNodeID;
    rows.Rows = data.Rows;
    if (withWeights && data.Rows > 0) {
        // The matrix is stored column by column, so column 3 begins after 2 * Rows values. The
        // cast makes the product 64 bits wide where size_t is.
        rows.Weights = data.Values + 2 * static_cast<std::size_t>(data.Rows);
    }
    return rows;
}

// Turns counts per ID (at index ID + 1) into the start of each ID's run (at index ID).
void CountsToStarts(std::vector<uint32_t>& counts)
{
    // For neighbours 3, 1, 3 and N = 3 the counts 0 0 1 0 2 become 0 0 1 1 3: the run of ID 3 is
    // start[3] = 1 up to start[4] = 3, and ID 2 has the empty run 1 to 1.
    for (std::size_t i = 1; i < counts.size(); ++i) {
        counts[i] += counts[i - 1];
    }
}

// An entry on its way through the two sorts: the ID it is not yet sorted by, and its row where
// the weights are read.
struct TPlainEntry {
    // During the first sort this is the owner; the second sort uses it to find the owner's run and
    // then overwrites it with the neighbour.
    uint32_t ID;
    // SetRow and Row do nothing here so that BuildLists can serve both entry types, while an entry
    // without weights stays at 4 bytes.
    void SetRow(std::size_t) {}
    std::size_t Row() const { return 0; }
};

struct TWeightedEntry {
    uint32_t ID;
    uint32_t RowNumber;
    // The cast loses nothing, as validation keeps the row count below 2^31.
    void SetRow(std::size_t row) { RowNumber = static_cast<uint32_t>(row); }
    std::size_t Row() const { return RowNumber; }
};

// Two stable counting sorts, by neighbour and then by owner, give every owner's neighbours
// ascending, the entries of one link in entry order; the first of each run is kept, with the
// weight of its row.
template <typename TEntry>
uint32_t BuildLists(const TRowIDs& rows, EDirection direction, TNodeLists& links, TWeightLists* weights)
{
    const uint32_t n = rows.NodeCount;
    // IDs run from 1 to n and the counts sit at ID + 1, so the highest index is n + 1. The sum is
    // made in size_t because n + 2 can reach 2^32.
    const std::size_t slots = static_cast<std::size_t>(n) + 2;
    const std::size_t count = direction == dirBoth ? 2 * rows.Rows : rows.Rows;
    const double perNode = 2 * sizeof(uint32_t) + sizeof(std::vector<uint32_t>) +
                           (weights != nullptr ? sizeof(std::vector<double>) : 0);
    // Estimated in double, where the products cannot wrap around, and before the tables are
    // allocated.
    RequireMemory(static_cast<double>(slots) * perNode + 2.0 * static_cast<double>(count) * sizeof(TEntry));

    std::vector<uint32_t> neighbourStart(slots, 0);
    std::vector<uint32_t> ownerStart(slots, 0);
    // The first pass only counts, for both sorts at once; the second pass must visit the same
    // entries so that each run is filled exactly.
    rows.ForEachEntry(direction, [&](uint32_t owner, uint32_t neighbour, std::size_t) {
        ++neighbourStart[neighbour + 1];
        ++ownerStart[owner + 1];
    });
    CountsToStarts(neighbourStart);
    CountsToStarts(ownerStart);

    // By neighbour: each entry keeps its owner.
    std::vector<TEntry> byNeighbour(count);
    {
        // The working copy advances as the entries are placed, while neighbourStart must stay
        // intact because the second sort still reads its run bounds.
        std::vector<uint32_t> next(neighbourStart);
        rows.ForEachEntry(direction, [&](uint32_t owner, uint32_t neighbour, std::size_t row) {
            TEntry& entry = byNeighbour[next[neighbour]++];
            entry.ID = owner;
            entry.SetRow(row);
        });
    }
    // By owner, taking the neighbours in ascending order: each entry keeps its neighbour.
    std::vector<TEntry> byOwner(count);
    {
        std::vector<uint32_t> next(ownerStart);
        for (uint32_t neighbour = 1; neighbour <= n; ++neighbour) {
            // The + 1 counts a step for a neighbour with an empty run too, so a long stretch of
            // unused IDs also moves towards a poll.
            PollInterrupt(neighbourStart[neighbour + 1] - neighbourStart[neighbour] + 1);
            for (uint32_t k = neighbourStart[neighbour]; k < neighbourStart[neighbour + 1]; ++k) {
                TEntry& entry = byOwner[next[byNeighbour[k].ID]++];
                // The whole entry is copied first to carry its row along; the ID is replaced
                // afterwards, once it has served to find the owner's slot.
                entry = byNeighbour[k];
                entry.ID = neighbour;
            }
        }
    }
    // Swapping with an empty vector gives the buffer back before the lists are allocated; clear()
    // would keep its capacity.
    std::vector<TEntry>().swap(byNeighbour);

    // The lists must arrive empty, which the callers ensure with clear(): a node without entries
    // is skipped below, and weights are appended, so old contents would survive.
    links.resize(n);
    if (weights != nullptr) {
        weights->resize(n);
    }
    std::vector<uint32_t> distinct;
    for (uint32_t v = 1; v <= n; ++v) {
        PollInterrupt(ownerStart[v + 1] - ownerStart[v] + 1);
        const uint32_t begin = ownerStart[v];
        const uint32_t end = ownerStart[v + 1];
        if (begin == end) {
            continue;
        }
        distinct.clear();
        for (uint32_t k = begin; k < end; ++k) {
            // Equal neighbours are adjacent after the sorts, so comparing with the last one kept
            // is enough. For node 2 with the rows (2,3,0.5), (2,1,7) and (2,3,9), the list is 1 3
            // and the weights are 7 0.5; the 9 is dropped.
            if (distinct.empty() || distinct.back() != byOwner[k].ID) {
                distinct.push_back(byOwner[k].ID);
                if (weights != nullptr) {
                    (*weights)[v - 1].push_back(rows.Weights[byOwner[k].Row()]);  // the run's first row
                }
            }
        }
        links[v - 1].assign(distinct.begin(), distinct.end());
    }
    return n;
}

}  // namespace

uint32_t GraphNodeLinks(const mxArray* graph, EDirection direction, TNodeLists& links)
{
    links.clear();
    const TRowIDs rows = ReadRowIDs(graph, false);
    return BuildLists<TPlainEntry>(rows, direction, links, nullptr);
}

uint32_t GraphNodeLinks(const mxArray* graph, EDirection direction, TNodeLists& links, TWeightLists& weights)
{
    links.clear();
    weights.clear();
    const TRowIDs rows = ReadRowIDs(graph, true);
    return BuildLists<TWeightedEntry>(rows, direction, links, &weights);
}

// 'both' needs distinct neighbours and therefore builds the full lists, while the one-way
// directions count rows without sorting. With the rows (1,2) and (1,2), node 1 has degree 2 under
// 'direct' and 1 under 'both'.
uint32_t GraphNodeDegrees(const mxArray* graph, EDirection direction, std::vector<uint32_t>& degrees)
{
    degrees.clear();
    if (direction == dirBoth) {
        TNodeLists links;
        const uint32_t n = GraphNodeLinks(graph, dirBoth, links);
        degrees.resize(n);
        for (uint32_t v = 0; v < n; ++v) {
            degrees[v] = static_cast<uint32_t>(links[v].size());
        }
        return n;
    }
    const TRowIDs rows = ReadRowIDs(graph, false);
    RequireMemory(static_cast<double>(rows.NodeCount) * sizeof(uint32_t));
    degrees.assign(rows.NodeCount, 0);
    // Validation guarantees an owner of at least 1, so owner - 1 cannot wrap around.
    rows.ForEachEntry(direction, [&](uint32_t owner, uint32_t, std::size_t) { ++degrees[owner - 1]; });
    return rows.NodeCount;
}

void RenumberDensely(std::vector<uint32_t>& ids, std::vector<uint32_t>& present)
{
    present.clear();
    if (ids.empty()) {
        return;
    }
    const uint32_t maxID = *std::max_element(ids.begin(), ids.end());
    // The table path takes 5 3 5, as 5 <= 2 * 3: present becomes 3 5 and ids becomes 2 1 2. For 7
    // 3 9 the largest ID exceeds 6, so the sort path is used.
    if (static_cast<uint64_t>(maxID) <= 2 * static_cast<uint64_t>(ids.size())) {
        RequireMemory((static_cast<double>(maxID) + 1) * sizeof(uint32_t));
        // The table has two uses in turn: first a mark that the ID occurs, then its rank. Index 0
        // is a real slot, so an ID of 0 is ranked like the others.
        std::vector<uint32_t> number(static_cast<std::size_t>(maxID) + 1, 0);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            PollInterruptAt(i);
            number[ids[i]] = 1;
        }
        for (std::size_t id = 0; id < number.size(); ++id) {
            PollInterruptAt(id);
            if (number[id] != 0) {
                present.push_back(static_cast<uint32_t>(id));
                // The rank is the size after the push, which makes the ranks start at 1.
                number[id] = static_cast<uint32_t>(present.size());
            }
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            PollInterruptAt(i);
            ids[i] = number[ids[i]];
        }
        return;
    }
    const std::size_t count = ids.size();
    RequireMemory(static_cast<double>(count) * 2 * sizeof(uint64_t));  // the keys and the sort's buffer
    std::vector<uint64_t> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        PollInterruptAt(i);
        // The ID goes in the high half and its position in the low half, which is why there must
        // be fewer than 2^32 IDs.
        keys[i] = static_cast<uint64_t>(ids[i]) << 32 | i;
    }
    RadixSortHighBits(keys, 32);
    for (std::size_t k = 0; k < count; ++k) {
        PollInterruptAt(k);
        const uint32_t id = static_cast<uint32_t>(keys[k] >> 32);
        if (present.empty() || present.back() != id) {
            present.push_back(id);
        }
        // The low half of the key is the position the ID came from, so the rank goes back there
        // and the original order is kept.
        ids[static_cast<uint32_t>(keys[k])] = static_cast<uint32_t>(present.size());
    }
}

namespace {

// A least-significant-digit radix sort of keys[0 .. count - 1] by their bits fromBit and up, in
// 16-bit digits, skipping the digits in which all keys agree; stable. Its passes poll for Ctrl-C.
template <typename TKey>
void RadixSort(TKey* keys, std::size_t count, unsigned fromBit)
{
    constexpr unsigned Bits = 8 * sizeof(TKey);
    if (count < 2) {
        return;
    }
    RequireMemory(static_cast<double>(count) * sizeof(TKey));
    std::vector<TKey> buffer(count);
    // One slot per 16-bit digit plus one, because the counts are stored at digit + 1 and then
    // summed into starts.
    std::vector<std::size_t> start(65537);
    TKey* from = keys;
    TKey* to = buffer.data();
    for (unsigned shift = fromBit; shift < Bits; shift += 16) {
        auto digit = [shift](TKey key) { return static_cast<std::size_t>((key >> shift) & 0xFFFFu); };
        std::fill(start.begin(), start.end(), 0);
        ForEachIndex(count, [&](std::size_t i) { ++start[digit(from[i]) + 1]; });
        // Tested before the counts are summed, while the slot still holds the count of a single
        // digit. Skipping leaves from and to as they are, so small IDs, whose upper digits are
        // zero, cost one pass less.
        if (start[digit(from[0]) + 1] == count) {
            continue;  // every key has this digit
        }
        for (std::size_t d = 1; d < start.size(); ++d) {
            start[d] += start[d - 1];
        }
        // Keys are taken in their current order and each start moves up by one, which makes the
        // pass stable; the later digits rely on that to keep the order of the earlier ones.
        ForEachIndex(count, [&](std::size_t i) { to[start[digit(from[i])]++] = from[i]; });
        std::swap(from, to);
    }
    // After an odd number of passes that moved keys, the sorted keys are in the buffer and must be
    // copied back to the caller's memory.
    if (from != keys) {
        std::copy(from, from + count, keys);
    }
}

}  // namespace

void RadixSortHighBits(std::vector<uint64_t>& keys, unsigned fromBit)
{
    RadixSort(keys.data(), keys.size(), fromBit);
}

void SortIDs(uint32_t* first, uint32_t* last)
{
    // Longest range given to std::sort at once, which cannot poll: a few milliseconds of work.
    constexpr std::size_t ShortRange = std::size_t(1) << 16;
    const std::size_t count = static_cast<std::size_t>(last - first);
    if (count <= ShortRange) {
        std::sort(first, last);
        PollInterrupt(count + 1);
        return;
    }
    RadixSort(first, count, 0);
}

void SortDistinctIDs(std::vector<uint32_t>& ids)
{
    SortIDs(ids.data(), ids.data() + ids.size());
    // std::unique removes only adjacent repeats, so the sort has to come first.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// T must be the C++ type of the array's class, since the data pointer is cast to it unchecked. An
// element of 2.5 gives 3, and NaN gives 0, which is not a valid node ID.
template <typename T>
std::vector<uint32_t> DoMexToVectorOfIDs(const mxArray* ids)
{
    std::vector<uint32_t> result;
    if (ids == nullptr || mxIsEmpty(ids)) {
        return result;
    }
    const std::size_t count = mxGetNumberOfElements(ids);
    if (mxIsSparse(ids)) {
        // The values as doubles, then as IDs: a sparse array's element count is not backed by memory.
        RequireMemory(static_cast<double>(count) * (sizeof(double) + sizeof(uint32_t)));
        result.reserve(count);
        for (double value : ElementValues(ids)) {
            result.push_back(LowBits32(RoundHalfUp(value)));
        }
        return result;
    }
    RequireMemory(static_cast<double>(count) * sizeof(uint32_t));  // four times a one-byte array
    result.reserve(count);
    const T* values = static_cast<const T*>(mxGetData(ids));
    for (std::size_t i = 0; i < count; ++i) {
        PollInterruptAt(i);
        result.push_back(LowBits32(RoundHalfUp(static_cast<double>(values[i]))));
    }
    return result;
}

// The template's body is visible in this source file alone, so other sources can link only to the
// types instantiated here.
template std::vector<uint32_t> DoMexToVectorOfIDs<double>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<float>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<int8_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<uint8_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<int16_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<uint16_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<int32_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<uint32_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<int64_t>(const mxArray*);
template std::vector<uint32_t> DoMexToVectorOfIDs<uint64_t>(const mxArray*);

std::vector<uint32_t> MexToVectorOfIDs(const mxArray* ids)
{
    if (ids == nullptr || !mxIsNumeric(ids)) {
        return {};
    }
    switch (mxGetClassID(ids)) {
    case mxDOUBLE_CLASS: return DoMexToVectorOfIDs<double>(ids);
    case mxSINGLE_CLASS: return DoMexToVectorOfIDs<float>(ids);
    case mxINT8_CLASS: return DoMexToVectorOfIDs<int8_t>(ids);
    case mxUINT8_CLASS: return DoMexToVectorOfIDs<uint8_t>(ids);
    case mxINT16_CLASS: return DoMexToVectorOfIDs<int16_t>(ids);
    case mxUINT16_CLASS: return DoMexToVectorOfIDs<uint16_t>(ids);
    case mxINT32_CLASS: return DoMexToVectorOfIDs<int32_t>(ids);
    case mxUINT32_CLASS: return DoMexToVectorOfIDs<uint32_t>(ids);
    case mxINT64_CLASS: return DoMexToVectorOfIDs<int64_t>(ids);
    case mxUINT64_CLASS: return DoMexToVectorOfIDs<uint64_t>(ids);
    default: mexErrMsgTxt("Unsupported NodeIDs class type");
    }
    return {};
}

std::vector<uint32_t> ReadNodeIDs(const mxArray* ids, const char* name, uint32_t (*convert)(double))
{
    // Tested before the class, so that an empty text or cell array passes as no IDs instead of
    // raising the error below.
    if (ids == nullptr || mxIsEmpty(ids)) {
        return {};
    }
    if (!mxIsNumeric(ids)) {
        RaiseError("%s must be numeric; got a %s array.", name, mxGetClassName(ids));
    }
    if (convert == nullptr) {
        return MexToVectorOfIDs(ids);
    }
    std::vector<uint32_t> result;
    result.reserve(mxGetNumberOfElements(ids));
    for (double value : ElementValues(ids)) {
        result.push_back(convert(value));
    }
    return result;
}

// Entry i of converted must come from element i of ids: sorting or dropping repeats before this
// call would make the error quote the wrong value.
void CheckNodeIDRange(const std::vector<uint32_t>& converted, const mxArray* ids, uint32_t nodeCount,
                      const char* name)
{
    for (std::size_t i = 0; i < converted.size(); ++i) {
        if (converted[i] < 1 || converted[i] > nodeCount) {
            const TNumberText value = FormatNumber(ElementValue(ids, i));
            if (nodeCount == 0) {
                RaiseError("%s must be empty for a graph without nodes; got %s.", name, value.Text);
            }
            RaiseError("%s must hold node IDs from 1 to %u; got %s.", name, nodeCount, value.Text);
        }
    }
}

std::vector<uint32_t> MexToCheckedIDs(const mxArray* ids, uint32_t nodeCount, const char* name)
{
    std::vector<uint32_t> result = MexToVectorOfIDs(ids);
    CheckNodeIDRange(result, ids, nodeCount, name);
    return result;
}
