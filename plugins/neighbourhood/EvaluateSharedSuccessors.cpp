// Common out-neighbour counts between the nodes of two lists.
//
// Common = nwSharedSuccessors(Graph, IDs1, IDs2)
// [Common, Count1, Count2] = nwSharedSuccessors(Graph, IDs1, IDs2)
//
// Every row (s, t) of "Data" makes t an out-neighbour of s; repeated rows count once. Common(i, j)
// is the number of distinct nodes that are out-neighbours of both IDs1(i) and IDs2(j), which for
// equal IDs is the node's number of distinct out-neighbours; Count1 and Count2 hold these numbers
// for the listed IDs. IDs that are not sources in "Data" have no out-neighbours.
//
// Method: only the listed nodes get out-neighbour sets, gathered from the rows by a counting sort
// and made distinct by sorting each set. The counts are the entries of A * A' (A the 0/1 adjacency
// matrix) at the listed rows and columns, computed column by column as a sparse product: for each
// node b of IDs2, every out-neighbour w of b adds 1 to each node of IDs1 that also links to w,
// found through an index from w to the IDs1 nodes linking to it.
//
// Cost: O(M + S log S) to gather the S out-neighbours of the listed nodes from the M rows, then
// O(K1 * K2) to write the result plus the pairs (a, b, w) with w an out-neighbour of both.
// The table from node ID to listed node covers only the IDs up to the smaller of the largest
// listed ID and the largest source ID, and is replaced by a search among the listed IDs when even
// that range is far above the size of the input. Every loop over the rows, the lists or the
// columns of Common polls for Ctrl-C, and long lists are sorted in steps that poll too. Common
// is charged to the memory budget before the host makes it, with the host's copy of it on return,
// and so are the working lists, which grow with the rows and the lists.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

const mxArray* pInputGraph = nullptr;
const mxArray* pNodeIDs1 = nullptr;
const mxArray* pNodeIDs2 = nullptr;
uint32_t NumberOfLinksInGraph = 0;
std::vector<uint32_t> NodeIDs1;
std::vector<uint32_t> NodeIDs2;
uint32_t MaxUsedNodeID = 0;

namespace {

// Lists stored end to end: list u is Entries[Offsets[u]] .. Entries[Offsets[u + 1] - 1].
struct TIdLists {
    std::vector<uint32_t> Offsets;
    std::vector<uint32_t> Entries;
};

const double* DataValues = nullptr;
// The largest source ID of "Data"; 0 without rows.
uint32_t MaxSourceID = 0;
// The listed IDs that are sources in "Data", distinct and ascending: listed node number k is
// ListedIDs[k - 1].
std::vector<uint32_t> ListedIDs;
// Per node ID 0..min(MaxUsedNodeID, MaxSourceID): the number of the listed node with that ID, or
// 0. Kept only while that range is in proportion to the input; otherwise the numbers are found by
// searching ListedIDs.
std::vector<uint32_t> NeighbourSlot;
bool SlotsKept = false;
// The distinct out-neighbour IDs of listed node number u, ascending, as list u (list 0 empty).
TIdLists Neighbours;
uint32_t ListedNodes = 0;
// The bytes of the outputs, which are made last, and of the host's copy of them on return: each
// check of the working lists keeps room for both.
double OutputRoom = 0;

// The listed node number of an ID: 0 when the ID is not a listed source (so that it has no
// out-neighbours).
uint32_t NumberOf(uint32_t id)
{
    if (SlotsKept) {
        return id < NeighbourSlot.size() ? NeighbourSlot[id] : 0;
    }
    const auto found = std::lower_bound(ListedIDs.begin(), ListedIDs.end(), id);
    return found != ListedIDs.end() && *found == id ? static_cast<uint32_t>(found - ListedIDs.begin()) + 1 : 0;
}

uint32_t SetSize(uint32_t number)
{
    return Neighbours.Offsets[number + 1] - Neighbours.Offsets[number];
}

// Gathers the distinct targets of every listed source.
void GatherNeighbours()
{
    const uint32_t rows = NumberOfLinksInGraph;
    const double* sources = DataValues;
    const double* targets = DataValues + rows;
    std::vector<uint32_t>& offsets = Neighbours.Offsets;
    RequireMemory((static_cast<double>(rows) + 2 * (static_cast<double>(ListedNodes) + 2)) * sizeof(uint32_t) +
                  OutputRoom);
    offsets.assign(static_cast<std::size_t>(ListedNodes) + 2, 0);
    std::vector<uint32_t> rowNumber(rows, 0);
    ForEachIndex<uint32_t>(0, rows, [&](uint32_t r) {
        const uint32_t number = NumberOf(RoundedNodeID(sources[r], EIdRounding::HalfUp));
        rowNumber[r] = number;
        if (number != 0) {
            ++offsets[number + 1];
        }
    });
    ForEachIndex<std::size_t>(1, offsets.size(), [&](std::size_t u) { offsets[u] += offsets[u - 1]; });
    RequireMemory(static_cast<double>(offsets.back()) * sizeof(uint32_t) + OutputRoom);
    std::vector<uint32_t> entries(offsets.back());
    std::vector<uint32_t> fill(offsets.begin(), offsets.end() - 1);
    ForEachIndex<uint32_t>(0, rows, [&](uint32_t r) {
        if (rowNumber[r] != 0) {
            entries[fill[rowNumber[r]]++] = RoundedNodeID(targets[r], EIdRounding::HalfUp);
        }
    });
    // Sort each list and drop its repeats, closing the gaps.
    uint32_t kept = 0;
    for (uint32_t u = 0; u <= ListedNodes; ++u) {
        uint32_t* begin = entries.data() + offsets[u];
        uint32_t* end = entries.data() + offsets[u + 1];
        SortIDs(begin, end);
        end = std::unique(begin, end);
        offsets[u] = kept;
        for (uint32_t* e = begin; e != end; ++e) {
            entries[kept++] = *e;
        }
        PollInterrupt(end - begin + 1);
    }
    offsets[ListedNodes + 1] = kept;
    entries.resize(kept);
    Neighbours.Entries.swap(entries);
}

mxArray* CreateUInt32Matrix(std::size_t rows, std::size_t columns)
{
    return mxCreateNumericMatrix(rows, columns, mxUINT32_CLASS, mxREAL);
}

// Common(i, j) for all i and j.
mxArray* CountCommon()
{
    const std::size_t k1 = NodeIDs1.size();
    const std::size_t k2 = NodeIDs2.size();
    // Beside the outputs: the node numbers of IDs1, its marks, and the index over the at most
    // |Entries| keys (the keys, their lists and their fill positions, each entry's key position).
    const double entryCount = static_cast<double>(Neighbours.Entries.size());
    const double listed = static_cast<double>(ListedNodes) + 1;
    RequireMemory(static_cast<double>(k1) * sizeof(uint32_t) + listed * (1 + sizeof(uint32_t)) +
                  entryCount * 5 * sizeof(uint32_t) + OutputRoom);
    mxArray* result = CreateUInt32Matrix(k1, k2);
    if (k1 == 0 || k2 == 0) {
        return result;
    }
    uint32_t* common = static_cast<uint32_t*>(mxGetData(result));
    const std::vector<uint32_t>& offsets = Neighbours.Offsets;
    const std::vector<uint32_t>& entries = Neighbours.Entries;

    // The node numbers of IDs1, and those among them that have out-neighbours, once each.
    std::vector<uint32_t> rowNumber(k1);
    std::vector<uint8_t> inFirstList(static_cast<std::size_t>(ListedNodes) + 1, 0);
    ForEachIndex<std::size_t>(0, k1, [&](std::size_t i) {
        rowNumber[i] = NumberOf(NodeIDs1[i]);
        inFirstList[rowNumber[i]] = 1;
    });
    inFirstList[0] = 0;
    // The out-neighbours of the IDs1 nodes, distinct and ascending: the keys of the index.
    std::vector<uint32_t> keys;
    for (uint32_t u = 1; u <= ListedNodes; ++u) {
        PollInterrupt(offsets[u + 1] - offsets[u] + 1);
        if (inFirstList[u]) {
            keys.insert(keys.end(), entries.begin() + offsets[u], entries.begin() + offsets[u + 1]);
        }
    }
    SortDistinctIDs(keys);
    // linkedFrom: for key w (by its position), the IDs1 node numbers that link to w.
    TIdLists linkedFrom;
    linkedFrom.Offsets.assign(keys.size() + 1, 0);
    std::vector<uint32_t> position(entries.size());
    for (uint32_t u = 1; u <= ListedNodes; ++u) {
        PollInterrupt(offsets[u + 1] - offsets[u] + 1);
        if (!inFirstList[u]) {
            continue;
        }
        // The list and the keys are both ascending, so each search starts where the last ended.
        auto key = keys.begin();
        for (uint32_t e = offsets[u]; e < offsets[u + 1]; ++e) {
            key = std::lower_bound(key, keys.end(), entries[e]);
            position[e] = static_cast<uint32_t>(key - keys.begin());
            ++linkedFrom.Offsets[position[e] + 1];
        }
    }
    ForEachIndex<std::size_t>(1, linkedFrom.Offsets.size(),
                                    [&](std::size_t k) { linkedFrom.Offsets[k] += linkedFrom.Offsets[k - 1]; });
    linkedFrom.Entries.resize(linkedFrom.Offsets.back());
    std::vector<uint32_t> fill(linkedFrom.Offsets.begin(), linkedFrom.Offsets.end() - 1);
    for (uint32_t u = 1; u <= ListedNodes; ++u) {
        PollInterrupt(offsets[u + 1] - offsets[u] + 1);
        if (inFirstList[u]) {
            for (uint32_t e = offsets[u]; e < offsets[u + 1]; ++e) {
                linkedFrom.Entries[fill[position[e]]++] = u;
            }
        }
    }

    // shared[u]: the out-neighbours of the current IDs2 node that IDs1 node u links to as well.
    std::vector<uint32_t> shared(static_cast<std::size_t>(ListedNodes) + 1, 0);
    std::vector<uint32_t> matched;
    uint32_t previous = 0;
    for (std::size_t j = 0; j < k2; ++j) {
        const uint32_t b = NumberOf(NodeIDs2[j]);
        uint32_t* column = common + j * k1;
        if (j > 0 && b == previous) {
            std::memcpy(column, column - k1, k1 * sizeof(uint32_t));
            PollInterrupt(k1 / 16 + 1);  // a copy is some 16 times faster per entry than a count
            continue;
        }
        previous = b;
        // The keys among b's out-neighbours; both are ascending.
        matched.clear();
        auto key = keys.begin();
        for (uint32_t e = offsets[b]; e < offsets[b + 1] && key != keys.end(); ++e) {
            key = std::lower_bound(key, keys.end(), entries[e]);
            if (key != keys.end() && *key == entries[e]) {
                matched.push_back(static_cast<uint32_t>(key - keys.begin()));
            }
        }
        PollInterrupt(offsets[b + 1] - offsets[b] + 1);
        for (uint32_t k : matched) {
            for (uint32_t e = linkedFrom.Offsets[k]; e < linkedFrom.Offsets[k + 1]; ++e) {
                ++shared[linkedFrom.Entries[e]];
            }
            PollInterrupt(linkedFrom.Offsets[k + 1] - linkedFrom.Offsets[k] + 1);
        }
        for (std::size_t i = 0; i < k1; ++i) {
            column[i] = shared[rowNumber[i]];
        }
        PollInterrupt(k1 + 1);
        for (uint32_t k : matched) {
            for (uint32_t e = linkedFrom.Offsets[k]; e < linkedFrom.Offsets[k + 1]; ++e) {
                shared[linkedFrom.Entries[e]] = 0;
            }
            PollInterrupt(linkedFrom.Offsets[k + 1] - linkedFrom.Offsets[k] + 1);
        }
    }
    return result;
}

}  // namespace

void ForgetState()
{
    std::vector<uint32_t>().swap(NodeIDs1);
    std::vector<uint32_t>().swap(NodeIDs2);
    std::vector<uint32_t>().swap(ListedIDs);
    std::vector<uint32_t>().swap(NeighbourSlot);
    SlotsKept = false;
    Neighbours = TIdLists();
    MaxUsedNodeID = 0;
    MaxSourceID = 0;
    ListedNodes = 0;
    OutputRoom = 0;
    NumberOfLinksInGraph = 0;
    DataValues = nullptr;
    pInputGraph = nullptr;
    pNodeIDs1 = nullptr;
    pNodeIDs2 = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 3) {
        mexErrMsgTxt("Exactly three input arguments required.");
    }
    if (nlhs != 1 && nlhs != 3) {
        mexErrMsgTxt("One or three output arguments allowed.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    pNodeIDs1 = prhs[1];
    pNodeIDs2 = prhs[2];
    const TGraphData data = ValidateGraphData(pInputGraph, 2, EIdRounding::HalfUp);
    NumberOfLinksInGraph = data.Rows;
    DataValues = data.Values;
}

extern "C" void PrepareToRun(int nlhs, mxArray*[], int, const mxArray*[])
{
    NodeIDs1 = ReadNodeIDs(pNodeIDs1, "IDs1");
    NodeIDs2 = ReadNodeIDs(pNodeIDs2, "IDs2");
    // Common holds a count for every pair of the two lists, Count1 and Count2 one per entry; the
    // host copies them again on return. Beside them the listed IDs.
    const double k1 = static_cast<double>(NodeIDs1.size());
    const double k2 = static_cast<double>(NodeIDs2.size());
    OutputRoom = nlhs == 3 ? OutputBytes((k1 * k2 + k1 + k2) * sizeof(uint32_t), 3) : OutputBytes(k1 * k2 * sizeof(uint32_t));
    RequireMemory(OutputRoom + (k1 + k2) * sizeof(uint32_t));
    MaxUsedNodeID = 0;
    ForEachIndex<std::size_t>(0, NodeIDs1.size(), [&](std::size_t i) {
        MaxUsedNodeID = std::max(MaxUsedNodeID, NodeIDs1[i]);
    });
    ForEachIndex<std::size_t>(0, NodeIDs2.size(), [&](std::size_t i) {
        MaxUsedNodeID = std::max(MaxUsedNodeID, NodeIDs2[i]);
    });
    MaxSourceID = 0;
    ForEachIndex<uint32_t>(0, NumberOfLinksInGraph, [&](uint32_t r) {
        MaxSourceID = std::max(MaxSourceID, RoundedNodeID(DataValues[r], EIdRounding::HalfUp));
    });
    // An ID above every source has no out-neighbours and needs no number.
    for (const std::vector<uint32_t>* list : {&NodeIDs1, &NodeIDs2}) {
        ForEachIndex<std::size_t>(0, list->size(), [&](std::size_t i) {
            const uint32_t id = (*list)[i];
            if (id != 0 && id <= MaxSourceID) {
                ListedIDs.push_back(id);
            }
        });
    }
    SortDistinctIDs(ListedIDs);
    ListedNodes = static_cast<uint32_t>(ListedIDs.size());
    const uint64_t slots = static_cast<uint64_t>(std::min(MaxUsedNodeID, MaxSourceID)) + 1;
    const uint64_t inputSize = static_cast<uint64_t>(NumberOfLinksInGraph) + NodeIDs1.size() + NodeIDs2.size();
    SlotsKept = slots <= 4 * inputSize + 1024;
    if (SlotsKept) {
        RequireMemory(static_cast<double>(slots) * sizeof(uint32_t) + OutputRoom);
        NeighbourSlot.assign(static_cast<std::size_t>(slots), 0);
        ForEachIndex<uint32_t>(0, ListedNodes, [&](uint32_t k) {
            NeighbourSlot[ListedIDs[k]] = k + 1;
        });
    }
    GatherNeighbours();
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    mxArray* common = CountCommon();
    mxArray* count1 = nullptr;
    mxArray* count2 = nullptr;
    if (nlhs == 3) {
        count1 = CreateUInt32Matrix(NodeIDs1.size(), 1);
        count2 = CreateUInt32Matrix(1, NodeIDs2.size());
        uint32_t* values1 = static_cast<uint32_t*>(mxGetData(count1));
        uint32_t* values2 = static_cast<uint32_t*>(mxGetData(count2));
        ForEachIndex<std::size_t>(0, NodeIDs1.size(), [&](std::size_t i) {
            values1[i] = SetSize(NumberOf(NodeIDs1[i]));
        });
        ForEachIndex<std::size_t>(0, NodeIDs2.size(), [&](std::size_t j) {
            values2[j] = SetSize(NumberOf(NodeIDs2[j]));
        });
    }
    ForgetState();
    plhs[0] = common;
    if (nlhs == 3) {
        plhs[1] = count1;
        plhs[2] = count2;
    }
}
