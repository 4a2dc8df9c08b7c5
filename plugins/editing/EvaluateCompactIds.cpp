// Compacting node IDs.
//
// [G2, Map] = nwCompactIds(G)
//
// The distinct IDs of columns 1 and 2 of "Data" are numbered 1..K in ascending order, and every
// ID of "Data" and of the optional "Index" (its "Values" and the "NodeIDs" of each element of its
// "Properties") is replaced by its number. IDs met only in "Index" get K + 1, K + 2, ... in the
// order in which they are first met. G2 is a copy of G that shares no data with it: every array
// that is rewritten is built afresh. Map lists old and new IDs ascending by old ID.
//
// IDs convert as floor(x + 0.5), truncated to 64 bits and cut to their low 32 bits (NaN and
// infinities give 0, -1 gives 4294967295).
//
// Cost: O(M) for M rows (a radix sort of the 2M IDs with their positions), plus O(log H) per ID
// of "Index" for a table of H IDs. Every pass polls for Ctrl-C. The renumbering and the new "Data"
// are checked against the memory budget before they are made, the table of the IDs met only in
// "Index" as it grows, and Map before the host is asked for it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "EditingArrays.h"
#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

const mxArray* pInputGraph = nullptr;
mxArray* pOutputGraph = nullptr;
// The renumbering, old ID to new ID ascending by old ID, held in two parts: the distinct IDs of
// "Data" ascending (ID DataIDs[k] gets k + 1), and the IDs met only in "Index".
std::vector<uint32_t> DataIDs;
std::map<uint32_t, uint32_t> HashTable;
// The table's entries (a tree node each, as the allocator rounds it up) and their rows of Map.
TResultBudget HashTableBudget;
constexpr double HashTableEntryBytes = 48;
double MapRowBytes = 0;

void ForgetState()
{
    std::vector<uint32_t>().swap(DataIDs);
    HashTable.clear();
    HashTableBudget = TResultBudget();
    MapRowBytes = 0;
    pInputGraph = nullptr;
    pOutputGraph = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 1) {
        mexErrMsgTxt("One input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to two output arguments are allowed.");
    }
    MapRowBytes = nlhs == 2 ? 2 * sizeof(double) : 0.0;
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[]) {}

// The new ID of an ID of "Index": its number from "Data", or the next free number the first time
// it is met.
static uint32_t NewIndexID(uint32_t id)
{
    const auto at = std::lower_bound(DataIDs.begin(), DataIDs.end(), id);
    if (at != DataIDs.end() && *at == id) {
        return static_cast<uint32_t>(at - DataIDs.begin()) + 1;
    }
    const auto entry = HashTable.find(id);
    if (entry != HashTable.end()) {
        return entry->second;
    }
    const uint32_t number = static_cast<uint32_t>(DataIDs.size() + HashTable.size()) + 1;
    HashTable.emplace(id, number);
    HashTableBudget.Add(HashTableEntryBytes, MapRowBytes);
    return number;
}

// The IDs of an "Index" array rewritten into a fresh array of the same shape.
static mxArray* RenumberedIDs(const mxArray* ids, const char* name)
{
    if (!mxIsDouble(ids) || mxIsComplex(ids) || mxIsSparse(ids)) {
        RaiseError("%s must be a real full double array.", name);
    }
    mxArray* fresh = CreateLike(ids);
    const double* from = mxGetPr(ids);
    double* to = mxGetPr(fresh);
    const std::size_t count = mxGetNumberOfElements(ids);
    for (std::size_t i = 0; i < count; ++i) {
        PollInterrupt();
        to[i] = NewIndexID(EditingNodeID(from[i]));
    }
    return fresh;
}

// Replaces field name of element index of the struct copy (built by DeepCopy, so its leaves are
// its own) with value.
static void ReplaceField(mxArray* copy, std::size_t index, const char* name, mxArray* value)
{
    mxDestroyArray(mxGetField(copy, static_cast<mwIndex>(index), name));
    mxSetField(copy, static_cast<mwIndex>(index), name, value);
}

// A rewritten copy of "Index", or null when it is missing, empty or not a struct (it is then
// copied as it stands).
static mxArray* RenumberedIndex(const mxArray* index)
{
    if (index == nullptr || mxIsEmpty(index) || !mxIsStruct(index)) {
        return nullptr;
    }
    mxArray* copy = DeepCopy(index);
    const mxArray* values = GetStructField(index, 0, "Values");
    if (values != nullptr && !mxIsEmpty(values)) {
        ReplaceField(copy, 0, "Values", RenumberedIDs(values, "Graph.Index.Values"));
    }
    const mxArray* properties = GetStructField(index, 0, "Properties");
    if (properties != nullptr && !mxIsEmpty(properties) && mxIsStruct(properties)) {
        mxArray* propertiesCopy = mxGetField(copy, 0, "Properties");
        const std::size_t count = mxGetNumberOfElements(properties);
        char name[64];
        for (std::size_t k = 0; k < count; ++k) {
            const mxArray* ids = GetStructField(properties, k, "NodeIDs");
            if (ids != nullptr && !mxIsEmpty(ids)) {
                std::snprintf(name, sizeof name, "Graph.Index.Properties(%zu).NodeIDs", k + 1);
                ReplaceField(propertiesCopy, k, "NodeIDs", RenumberedIDs(ids, name));
            }
        }
    }
    return copy;
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const mxArray* data = ValidateGraphShape(pInputGraph, 2);
    const std::size_t rows = mxGetM(data);
    const double* values = mxGetPr(data);
    const std::size_t count = mxGetNumberOfElements(data);
    // Per row its two IDs (8 bytes) and, while they are renumbered, at most 32 bytes more: a
    // table of up to twice as many slots as IDs, or the radix sort of the IDs with their positions,
    // beside the distinct IDs as they grow. The new "Data" comes when only the IDs and the
    // distinct ones are left.
    RequireMemory(40.0 * static_cast<double>(rows) + static_cast<double>(count) * sizeof(double));
    std::vector<uint32_t> ids(2 * rows);
    ForEachIndex(2 * rows, [&](std::size_t i) { ids[i] = EditingNodeID(values[i]); });
    RenumberDensely(ids, DataIDs);

    mxArray* newData = CreateLike(data);
    double* rewritten = mxGetPr(newData);
    if (count > 0) {
        std::memcpy(rewritten, values, count * sizeof(double));
    }
    ForEachIndex(2 * rows, [&](std::size_t i) { rewritten[i] = ids[i]; });
    mxArray* newIndex = RenumberedIndex(GetStructField(pInputGraph, 0, "Index"));
    pOutputGraph = CopyGraphReplacing(pInputGraph, newData, newIndex);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    mxArray* map = nullptr;
    if (nlhs == 2) {
        // The IDs of "Data" and those met only in "Index", merged ascending by old ID.
        const std::size_t h = DataIDs.size() + HashTable.size();
        RequireMemory(2.0 * static_cast<double>(h) * sizeof(double));
        map = mxCreateDoubleMatrix(h, 2, mxREAL);
        double* table = mxGetPr(map);
        std::size_t i = 0;
        std::size_t d = 0;
        auto extra = HashTable.begin();
        while (d < DataIDs.size() || extra != HashTable.end()) {
            PollInterruptAt(i);
            if (extra == HashTable.end() || (d < DataIDs.size() && DataIDs[d] < extra->first)) {
                table[i] = DataIDs[d];
                table[h + i] = static_cast<double>(d + 1);
                ++d;
            } else {
                table[i] = extra->first;
                table[h + i] = extra->second;
                ++extra;
            }
            ++i;
        }
    }
    SetOutput(nlhs, plhs, 0, pOutputGraph);
    if (map != nullptr) {
        SetOutput(nlhs, plhs, 1, map);
    }
    ForgetState();
}
