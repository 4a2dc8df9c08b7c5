// Reach counts per distance.
//
// R = nwReachPerDistance(Graph, NodeIDs [, Direction])
//
// From each listed node, a breadth-first search over the unweighted links (in the given direction)
// counts the nodes at each hop distance; the node itself is not counted. R holds, per listed node,
// the number of nodes it reaches and one row of per-distance counts, padded with zeros to the
// longest row, which always ends with the zero of a first empty level; and the histogram of the
// reach counts over the listed nodes. Node IDs are truncated toward zero, and their low 32 bits
// kept.
//
// The searches (TReachSearch) run over the neighbour lists packed into one array, level by level,
// each level found top-down or bottom-up, whichever is cheaper; they share one array of visited
// flags sized for this call's node count, of which each search clears only what it reached.
//
// Cost: O(N + L) to pack the lists; per listed node, O(N_r + L_r) over the N_r nodes and L_r links
// it reaches, where a level found bottom-up costs O(N + L) instead (taken only when the level
// before it has many links); the histogram O(n log K) for n listed nodes with K distinct counts.
// Memory: the per-distance counts of every listed node, and the n-by-D matrix of them, which is
// refused with the memory error before the host is asked for it when it cannot fit.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "ReachSearch.h"
#include "TStaticGraph.h"

const mxArray* pInputGraph = nullptr;
TStaticGraph Graph;
std::vector<uint32_t> NodeIDs;
std::vector<uint32_t> Connectivity;
std::vector<std::vector<uint32_t>> ShortestPassesCounter;
std::set<uint32_t> ConnectivitySpectr;
uint32_t MaxDeapth = 0;

void ForgetState()
{
    pInputGraph = nullptr;
    Graph.Clear();
    std::vector<uint32_t>().swap(NodeIDs);
    std::vector<uint32_t>().swap(Connectivity);
    std::vector<std::vector<uint32_t>>().swap(ShortestPassesCounter);
    ConnectivitySpectr.clear();
    MaxDeapth = 0;
}

namespace {

// The bytes of a node's per-distance counts: the vector and its block on the heap.
constexpr double CountVectorBytes = sizeof(std::vector<uint32_t>) + 32;

// The command's own reading of an ID value: truncated toward zero, low 32 bits kept.
uint32_t TruncatedID(double value)
{
    return LowBits32(DoubleToInt64(value));
}

}  // namespace

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 2 || nrhs > 3) {
        mexErrMsgTxt("Two or three input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to 1 output argument allowed.");
    }
    pInputGraph = prhs[0];
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    AssignReachGraph(Graph, pInputGraph, nrhs, prhs);
    NodeIDs = ReadListedNodes(prhs[1], Graph, TruncatedID);
    // Per listed node: its count and its counts per distance, and at least one entry in each
    // output column and in the matrix (doubles), the histogram's two included.
    const double n = static_cast<double>(NodeIDs.size());
    RequireMemory(n * (sizeof(uint32_t) + CountVectorBytes) + OutputBytes(n * 5 * sizeof(double), 0));
    Connectivity.assign(NodeIDs.size(), 0);
    ShortestPassesCounter.assign(NodeIDs.size(), {});
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const TPackedLists lists = TPackedLists(Graph.NodeLinks);
    TReachSearch search(lists, Graph.NodeCount, Graph.Dir == dirBoth);
    // The counts per distance, and at least as many entries of the matrix.
    TResultBudget budget;
    for (std::size_t i = 0; i < NodeIDs.size(); ++i) {
        search.Run(NodeIDs[i]);
        const double levels = static_cast<double>(search.LevelSizes().size()) + 1;
        budget.Add(levels * sizeof(uint32_t), OutputBytes(levels * sizeof(double), 0));
        // The level sizes m(1) .. m(d), then the 0 of the first empty level.
        std::vector<uint32_t>& passes = ShortestPassesCounter[i];
        passes.reserve(search.LevelSizes().size() + 1);
        passes.assign(search.LevelSizes().begin(), search.LevelSizes().end());
        passes.push_back(0);
        Connectivity[i] = search.ReachedCount();
        MaxDeapth = std::max(MaxDeapth, static_cast<uint32_t>(passes.size()));
        ConnectivitySpectr.insert(Connectivity[i]);
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const char* fields[] = {"NodeIDs", "Connectivity", "PassesCount", "HistogramX", "HistogramY"};
    mxArray* result = mxCreateStructMatrix(1, 1, 5, fields);
    const std::size_t n = NodeIDs.size();

    // The matrix, every row padded to the longest: found room for before the host is asked.
    RequireMemory(OutputBytes(static_cast<double>(n) * MaxDeapth * sizeof(double)));
    mxArray* passesCount = mxCreateDoubleMatrix(n, MaxDeapth, mxREAL);
    double* passes = mxGetPr(passesCount);
    for (std::size_t i = 0; i < n; ++i) {
        PollInterrupt(ShortestPassesCounter[i].size());
        const std::vector<uint32_t>& levels = ShortestPassesCounter[i];
        for (std::size_t j = 0; j < levels.size(); ++j) {
            passes[j * n + i] = levels[j];
        }
    }

    mxSetField(result, 0, "NodeIDs", DoubleColumn(NodeIDs));
    mxSetField(result, 0, "Connectivity", DoubleColumn(Connectivity));
    mxSetField(result, 0, "PassesCount", passesCount);
    SetHistogramFields(result, ConnectivitySpectr, Connectivity);
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
