// Merging nodes by a table of (old ID, new ID) pairs.
//
// [Links, Map] = nwFuseVertices(G, T)
//
// G is a Graph struct (its "Data" is read, its type is not checked) or a plain link matrix; only
// the sources and targets are read. Chains in the table (1 -> 2, 2 -> 3) are followed before any
// link is mapped, entry by entry in ascending order of old ID, stopping where a chain would
// revisit a new ID already passed (so a chain may end inside a cycle). Every link end that the
// table names is then replaced once by its resolved new ID, and the distinct links (s, t) with
// s != t that result are returned ascending by source and target, each with weight 1. Map lists
// the resolved table ascending by old ID.
//
// IDs convert as floor(x + 0.5), truncated to 64 bits and cut to their low 32 bits, so any value
// names some ID from 0 to 2^32 - 1. The merged links are kept as one ordered list of (source,
// target) keys, sorted once, so memory follows the number of rows and not the largest ID.
//
// Cost: O(M log L) for M rows (a search of each end in the table, a radix sort of the links),
// plus O(L log L) for the table of L entries; an entry whose chain runs into a cycle adds a walk
// of at most L steps. Every pass polls for Ctrl-C. The table, the merged links and the outputs are
// checked against the memory budget before they are made; the table of a slot per ID is used only
// where it fits beside them.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "EditingArrays.h"
#include "GraphUtilities.h"
#include "HostAdapter.h"
#include "PluginFrame.h"

// The distinct links after merging, each as source * 2^32 + target: ascending by source and, for
// one source, by target once sorted.
std::vector<uint64_t> GraphDirect;
// The merge table: old ID to new ID, ascending by old ID, resolved in place.
std::map<uint32_t, uint32_t> LUT;
const mxArray* pInputGraph = nullptr;
const mxArray* pLUT = nullptr;

void ForgetState()
{
    std::vector<uint64_t>().swap(GraphDirect);
    LUT.clear();
    pInputGraph = nullptr;
    pLUT = nullptr;
}

// The link array of input 1 and the name under which its errors speak of it.
static const mxArray* LinkArray(const char*& name)
{
    if (!mxIsStruct(pInputGraph)) {
        name = "G";
        return pInputGraph;
    }
    if (mxGetNumberOfElements(pInputGraph) == 0) {
        RaiseError("Graph must be a struct with at least one element.");
    }
    const mxArray* data = GetStructField(pInputGraph, 0, "Data");
    if (data == nullptr) {
        RaiseError("Graph must have a field \"Data\".");
    }
    name = "Graph.Data";
    return data;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 2) {
        mexErrMsgTxt("Two input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to 2 output argument allowed.");
    }
    pInputGraph = prhs[0];
    pLUT = prhs[1];
    if (mxGetN(pLUT) != 2 || mxGetNumberOfDimensions(pLUT) != 2) {
        mexErrMsgTxt("Second argument must Nx2 matrix");
    }
    RequireNumbers(pLUT, "T");
}

// The bytes of one entry of LUT: a tree node of the map (its links and colour, the key and the
// value, as the allocator rounds it up).
constexpr double MapEntryBytes = 48;

extern "C" void PrepareToRun(int nlhs, mxArray*[], int, const mxArray*[])
{
    const std::size_t rows = mxGetM(pLUT);
    const std::vector<uint32_t> table = ReadEditingNodeIDs(pLUT, "T");
    // Each distinct old ID becomes an entry here and a row [old new] of Map.
    TResultBudget budget;
    const double mapRowBytes = nlhs == 2 ? 2 * sizeof(double) : 0.0;
    for (std::size_t r = 0; r < rows; ++r) {
        PollInterrupt();
        if (LUT.insert_or_assign(table[r], table[rows + r]).second) {
            budget.Add(MapEntryBytes, mapRowBytes);
        }
    }
}

// Resolves the chains of LUT. An entry whose chain ends without meeting a cycle resolves to the
// chain's end whatever the order of the work, since every entry on the way resolves to the same
// end; those ends are found first, each entry looked at once. The entries whose chain runs into a
// cycle are then walked one by one in ascending order of old ID, exactly as the rule says: look
// up the entry of the current new ID n, stop if there is none, if it is this very entry or if its
// new ID was passed already, and otherwise pass n and take that entry's new ID. Leaves the
// resolved table also in oldIDs and newIDs, ascending by old ID.
static void ResolveChains(std::vector<uint32_t>& oldIDs, std::vector<uint32_t>& newIDs)
{
    const std::size_t count = LUT.size();
    // oldIDs, newIDs, the state and end of each entry, and the path, which may hold every entry.
    RequireMemory(static_cast<double>(count) * (3 * sizeof(uint32_t) + sizeof(uint8_t) + sizeof(std::size_t)));
    oldIDs.clear();
    newIDs.clear();
    oldIDs.reserve(count);
    newIDs.reserve(count);
    for (const auto& entry : LUT) {
        PollInterrupt();
        oldIDs.push_back(entry.first);
        newIDs.push_back(entry.second);
    }
    // The position of the entry whose old ID is id, or count when there is none.
    auto position = [&](uint32_t id) {
        const auto at = std::lower_bound(oldIDs.begin(), oldIDs.end(), id);
        return at != oldIDs.end() && *at == id ? static_cast<std::size_t>(at - oldIDs.begin()) : count;
    };
    const uint8_t Unknown = 0, OnPath = 1, Ends = 2, Cyclic = 3;
    std::vector<uint8_t> state(count, Unknown);
    std::vector<uint32_t> end(count, 0);
    std::vector<std::size_t> path;
    for (std::size_t first = 0; first < count; ++first) {
        PollInterrupt(path.size() + 1);
        path.clear();
        std::size_t e = first;
        uint8_t found = Unknown;
        uint32_t reached = 0;
        while (state[e] == Unknown) {
            state[e] = OnPath;
            path.push_back(e);
            const std::size_t next = position(newIDs[e]);
            if (next == count || next == e) {
                found = Ends;
                reached = newIDs[e];
                break;
            }
            e = next;
        }
        if (found == Unknown) {
            found = state[e] == OnPath ? Cyclic : state[e];
            reached = end[e];
        }
        for (std::size_t p : path) {
            state[p] = found;
            end[p] = reached;
        }
    }

    // A walk passes only entries whose chain runs into a cycle, each once: visited holds at most
    // one new ID for each of them.
    const std::size_t cyclic = static_cast<std::size_t>(std::count(state.begin(), state.end(), Cyclic));
    RequireMemory(static_cast<double>(cyclic) * MapEntryBytes);
    std::set<uint32_t> visited;
    std::size_t i = 0;
    for (auto& entry : LUT) {
        PollInterrupt();
        if (state[i] == Ends) {
            entry.second = end[i];
        } else {
            visited.clear();
            for (;;) {
                PollInterrupt();
                const std::size_t link = position(entry.second);
                if (link == count || link == i || visited.count(newIDs[link]) != 0) {
                    break;
                }
                visited.insert(entry.second);
                entry.second = newIDs[link];
            }
        }
        newIDs[i] = entry.second;
        ++i;
    }
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    std::vector<uint32_t> oldIDs;
    std::vector<uint32_t> newIDs;
    ResolveChains(oldIDs, newIDs);

    const char* name = nullptr;
    const mxArray* links = LinkArray(name);
    RequireNumbers(links, name);
    const std::size_t rows = mxGetM(links);
    if (rows > 0 && mxGetNumberOfElements(links) < 2 * rows) {
        RaiseError("%s must have at least 2 columns; got %zu.", name, mxGetN(links));
    }
    // The link ends read as doubles, and the merged links with the buffer of their sort.
    const double listBytes = TValueView::CopyBytes(links, 2 * rows) + 2.0 * static_cast<double>(rows) * sizeof(uint64_t);
    // The table for the lookups of the link ends: a slot per ID when the largest old ID is small
    // beside the input and the slots fit beside the lists, else two flat ascending arrays that are
    // searched (the same links either way).
    const uint64_t largest = oldIDs.empty() ? 0 : oldIDs.back();
    const bool direct = !oldIDs.empty() && largest <= 8 * (2 * static_cast<uint64_t>(rows) + oldIDs.size()) &&
                        FitsInMemoryBudget(listBytes + static_cast<double>(largest + 1) * (sizeof(uint32_t) + sizeof(uint8_t)));
    if (!direct) {
        RequireMemory(listBytes);
    }
    std::vector<uint32_t> slotNew;
    std::vector<uint8_t> slotUsed;
    if (direct) {
        slotNew.assign(static_cast<std::size_t>(largest) + 1, 0);
        slotUsed.assign(static_cast<std::size_t>(largest) + 1, 0);
        for (std::size_t i = 0; i < oldIDs.size(); ++i) {
            PollInterruptAt(i);
            slotNew[oldIDs[i]] = newIDs[i];
            slotUsed[oldIDs[i]] = 1;
        }
    }
    auto mapped = [&](uint32_t id) {
        if (direct) {
            return id <= largest && slotUsed[id] != 0 ? slotNew[id] : id;
        }
        const auto at = std::lower_bound(oldIDs.begin(), oldIDs.end(), id);
        return at != oldIDs.end() && *at == id ? newIDs[static_cast<std::size_t>(at - oldIDs.begin())] : id;
    };
    const TValueView ends(links, 2 * rows);
    GraphDirect.reserve(rows);
    ForEachIndex(rows, [&](std::size_t r) {
        const uint32_t s = mapped(EditingNodeID(ends[r]));
        const uint32_t t = mapped(EditingNodeID(ends[rows + r]));
        if (s != t) {
            GraphDirect.push_back(static_cast<uint64_t>(s) << 32 | t);
        }
    });
    RadixSortHighBits(GraphDirect, 0);
    GraphDirect.erase(std::unique(GraphDirect.begin(), GraphDirect.end()), GraphDirect.end());
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t k = GraphDirect.size();
    const std::size_t l = nlhs == 2 ? LUT.size() : 0;
    RequireMemory((3.0 * static_cast<double>(k) + 2.0 * static_cast<double>(l)) * sizeof(double));
    mxArray* result = mxCreateDoubleMatrix(k, 3, mxREAL);
    double* values = mxGetPr(result);
    ForEachIndex(k, [&](std::size_t i) {
        values[i] = static_cast<double>(GraphDirect[i] >> 32);
        values[k + i] = static_cast<double>(GraphDirect[i] & 0xFFFFFFFFu);
        values[2 * k + i] = 1.0;
    });
    mxArray* map = nullptr;
    if (nlhs == 2) {
        map = mxCreateDoubleMatrix(l, 2, mxREAL);
        double* table = mxGetPr(map);
        std::size_t i = 0;
        for (const auto& entry : LUT) {
            PollInterruptAt(i);
            table[i] = entry.first;
            table[l + i] = entry.second;
            ++i;
        }
    }
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
    if (map != nullptr) {
        SetOutput(nlhs, plhs, 1, map);
    }
}
