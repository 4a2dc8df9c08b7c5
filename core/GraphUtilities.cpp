#include "GraphUtilities.h"

#include "Conversions.h"
#include "GraphValidation.h"
#include "HostAdapter.h"

uint32_t GraphGetMaximalNodeID(const mxArray* graph)
{
    return ValidateGraphData(graph, 2, EIdRounding::HalfDown).MaxNodeID;
}

namespace {

// The rows of "Data" as entries (owner, neighbour), in the order in which they enter the lists:
// row by row, and under 'both' a row's forward entry before its backward one.
struct TEntries {
    uint32_t NodeCount = 0;
    const double* Weights = nullptr;  // column 3, or null when not read
    std::vector<uint32_t> Owner;
    std::vector<uint32_t> Neighbour;

    std::size_t Row(std::size_t entry, EDirection direction) const
    {
        return direction == dirBoth ? entry / 2 : entry;
    }
};

TEntries ReadEntries(const mxArray* graph, EDirection direction, bool withWeights)
{
    std::vector<uint32_t> ids;
    const TGraphData data = ValidateGraphData(graph, withWeights ? 3 : 2, EIdRounding::HalfDown, &ids);
    const std::size_t rows = data.Rows;
    TEntries entries;
    entries.NodeCount = data.MaxNodeID;
    if (withWeights && rows > 0) {
        entries.Weights = data.Values + 2 * rows;
    }
    const uint32_t* sources = ids.data();
    const uint32_t* targets = ids.data() + rows;
    if (direction == dirBoth) {
        entries.Owner.resize(2 * rows);
        entries.Neighbour.resize(2 * rows);
        for (std::size_t r = 0; r < rows; ++r) {
            entries.Owner[2 * r] = sources[r];
            entries.Neighbour[2 * r] = targets[r];
            entries.Owner[2 * r + 1] = targets[r];
            entries.Neighbour[2 * r + 1] = sources[r];
        }
    } else if (direction == dirInverse) {
        entries.Owner.assign(targets, targets + rows);
        entries.Neighbour.assign(sources, sources + rows);
    } else {
        entries.Owner.assign(sources, sources + rows);
        entries.Neighbour.assign(targets, targets + rows);
    }
    return entries;
}

// The entry numbers grouped by owner, within an owner ascending by neighbour, and entries with the
// same owner and neighbour in entry order: two stable counting sorts, by neighbour, then by owner.
std::vector<uint32_t> SortEntries(const TEntries& entries, std::vector<uint32_t>& ownerStart)
{
    const std::size_t count = entries.Owner.size();
    const std::size_t slots = static_cast<std::size_t>(entries.NodeCount) + 2;
    std::vector<uint32_t> byNeighbour(count);
    {
        std::vector<uint32_t> next(slots, 0);
        for (uint32_t n : entries.Neighbour) {
            ++next[n + 1];
        }
        for (std::size_t i = 1; i < slots; ++i) {
            next[i] += next[i - 1];
        }
        for (std::size_t e = 0; e < count; ++e) {
            byNeighbour[next[entries.Neighbour[e]]++] = static_cast<uint32_t>(e);
        }
    }
    ownerStart.assign(slots, 0);
    for (uint32_t o : entries.Owner) {
        ++ownerStart[o + 1];
    }
    for (std::size_t i = 1; i < slots; ++i) {
        ownerStart[i] += ownerStart[i - 1];
    }
    std::vector<uint32_t> next(ownerStart.begin(), ownerStart.end());
    std::vector<uint32_t> sorted(count);
    for (uint32_t e : byNeighbour) {
        sorted[next[entries.Owner[e]]++] = e;
    }
    return sorted;
}

uint32_t BuildLists(const mxArray* graph, EDirection direction, TNodeLists& links, TWeightLists* weights)
{
    links.clear();
    if (weights != nullptr) {
        weights->clear();
    }
    const TEntries entries = ReadEntries(graph, direction, weights != nullptr);
    const uint32_t n = entries.NodeCount;
    std::vector<uint32_t> ownerStart;
    const std::vector<uint32_t> sorted = SortEntries(entries, ownerStart);

    links.resize(n);
    if (weights != nullptr) {
        weights->resize(n);
    }
    std::vector<uint32_t> distinct;
    std::vector<double> distinctWeights;
    for (uint32_t v = 1; v <= n; ++v) {
        const uint32_t begin = ownerStart[v];
        const uint32_t end = ownerStart[v + 1];
        if (begin == end) {
            continue;
        }
        distinct.clear();
        distinctWeights.clear();
        for (uint32_t k = begin; k < end; ++k) {
            const uint32_t e = sorted[k];
            const uint32_t neighbour = entries.Neighbour[e];
            if (!distinct.empty() && distinct.back() == neighbour) {
                continue;  // a repeat: the first entry keeps its weight
            }
            distinct.push_back(neighbour);
            if (weights != nullptr) {
                distinctWeights.push_back(entries.Weights[entries.Row(e, direction)]);
            }
        }
        links[v - 1].assign(distinct.begin(), distinct.end());
        if (weights != nullptr) {
            (*weights)[v - 1].assign(distinctWeights.begin(), distinctWeights.end());
        }
    }
    return n;
}

}  // namespace

uint32_t GraphNodeLinks(const mxArray* graph, EDirection direction, TNodeLists& links)
{
    return BuildLists(graph, direction, links, nullptr);
}

uint32_t GraphNodeLinks(const mxArray* graph, EDirection direction, TNodeLists& links, TWeightLists& weights)
{
    return BuildLists(graph, direction, links, &weights);
}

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
    const TEntries entries = ReadEntries(graph, direction, false);
    degrees.assign(entries.NodeCount, 0);
    for (uint32_t owner : entries.Owner) {
        ++degrees[owner - 1];
    }
    return entries.NodeCount;
}

template <typename T>
std::vector<uint32_t> DoMexToVectorOfIDs(const mxArray* ids)
{
    std::vector<uint32_t> result;
    if (ids == nullptr || mxIsEmpty(ids)) {
        return result;
    }
    const std::size_t count = mxGetNumberOfElements(ids);
    result.reserve(count);
    if (mxIsSparse(ids)) {
        for (std::size_t i = 0; i < count; ++i) {
            result.push_back(LowBits32(RoundHalfUp(ElementValue(ids, i))));
        }
        return result;
    }
    const T* values = static_cast<const T*>(mxGetData(ids));
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back(LowBits32(RoundHalfUp(static_cast<double>(values[i]))));
    }
    return result;
}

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

std::vector<uint32_t> MexToCheckedIDs(const mxArray* ids, uint32_t nodeCount, const char* name)
{
    std::vector<uint32_t> result = MexToVectorOfIDs(ids);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (result[i] < 1 || result[i] > nodeCount) {
            if (nodeCount == 0) {
                RaiseError("%s must be empty for a graph without nodes; got %s.", name,
                           FormatNumber(ElementValue(ids, i)).Text);
            }
            RaiseError("%s must hold node IDs from 1 to %u; got %s.", name, nodeCount,
                       FormatNumber(ElementValue(ids, i)).Text);
        }
    }
    return result;
}
