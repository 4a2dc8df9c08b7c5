// Reach funnel by breadth-first level.
//
// R = nwReachByLevel(Graph [, NodeIDs [, Direction]])
//
// From each listed node, a breadth-first search over the unweighted links (in the given direction)
// counts the nodes on each level, starting with the node itself: its funnel [1; m(1); ...; m(d); 0]
// ends with the 0 of the first empty level. R holds, per listed node, the funnel and its sum (the
// node itself plus the nodes it reaches), and the histogram of the sums over the listed nodes.
// Node IDs are rounded half up, and their low 32 bits kept.
//
// The searches (TReachSearch) run over the neighbour lists packed into one array, level by level,
// each level found top-down or bottom-up, whichever is cheaper; they share one array of visited
// flags sized for this call's node count, of which each search clears only what it reached.
//
// Cost: O(N + L) to pack the lists; per listed node, O(N_r + L_r) over the N_r nodes and L_r links
// it reaches, where a level found bottom-up costs O(N + L) instead (taken only when the level
// before it has many links); the histogram O(n log K) for n listed nodes with K distinct sums.
// Memory: the funnels, charged to the memory budget as they are found, with their output columns.
#include <cstdint>
#include <map>
#include <vector>

#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "ReachSearch.h"
#include "TStaticGraph.h"

const mxArray* pInputGraph = nullptr;
TStaticGraph Graph;
std::vector<uint32_t> NodeIDs;
std::vector<std::vector<uint32_t>> Connectivity;
std::map<uint32_t, uint32_t> ConnectivitySpectr;

void ForgetState()
{
    pInputGraph = nullptr;
    Graph.Clear();
    std::vector<uint32_t>().swap(NodeIDs);
    std::vector<std::vector<uint32_t>>().swap(Connectivity);
    ConnectivitySpectr.clear();
}

namespace {

// The bytes of a funnel beside its entries: the vector and its block on the heap.
constexpr double FunnelVectorBytes = sizeof(std::vector<uint32_t>) + 32;

// The sum of a funnel, kept in 32 bits as the funnel's entries are.
uint32_t FunnelTotal(const std::vector<uint32_t>& funnel)
{
    uint32_t total = 0;
    for (uint32_t count : funnel) {
        total += count;
    }
    return total;
}

}  // namespace

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 3) {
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
    NodeIDs = ReadListedNodes(nrhs >= 2 ? prhs[1] : nullptr, Graph);
    // Per listed node: the shortest funnel [1; 0], and of output, an array of its two doubles, a
    // cell slot and at most one double in each of the four other columns.
    const double n = static_cast<double>(NodeIDs.size());
    RequireMemory(n * (FunnelVectorBytes + 2 * sizeof(uint32_t)) + OutputBytes(n * 7 * sizeof(double), n));
    Connectivity.assign(NodeIDs.size(), {});
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const TPackedLists lists = TPackedLists(Graph.NodeLinks);
    TReachSearch search(lists, Graph.NodeCount, Graph.Dir == dirBoth);
    // Each funnel, and its column in the output.
    TResultBudget budget;
    for (std::size_t i = 0; i < NodeIDs.size(); ++i) {
        search.Run(NodeIDs[i]);
        const double entries = static_cast<double>(search.LevelSizes().size()) + 2;
        budget.Add(FunnelVectorBytes + entries * sizeof(uint32_t), OutputBytes(entries * sizeof(double)));
        // The node itself, the level sizes m(1) .. m(d), then the 0 of the first empty level.
        std::vector<uint32_t>& funnel = Connectivity[i];
        funnel.reserve(search.LevelSizes().size() + 2);
        funnel.push_back(1);
        funnel.insert(funnel.end(), search.LevelSizes().begin(), search.LevelSizes().end());
        funnel.push_back(0);
        ++ConnectivitySpectr[FunnelTotal(funnel)];
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const char* fields[] = {"NodeIDs", "Connectivity", "ConnectivityFunnel", "HistogramX", "HistogramY"};
    mxArray* result = mxCreateStructMatrix(1, 1, 5, fields);
    const std::size_t n = NodeIDs.size();
    mxArray* totals = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* funnels = mxCreateCellMatrix(n, 1);
    double* totalValues = mxGetPr(totals);
    for (std::size_t i = 0; i < n; ++i) {
        PollInterrupt(Connectivity[i].size());
        totalValues[i] = static_cast<int32_t>(FunnelTotal(Connectivity[i]));
        mxSetCell(funnels, i, DoubleColumn(Connectivity[i]));
    }
    mxArray* histogramX = mxCreateDoubleMatrix(ConnectivitySpectr.size(), 1, mxREAL);
    mxArray* histogramY = mxCreateDoubleMatrix(ConnectivitySpectr.size(), 1, mxREAL);
    std::size_t k = 0;
    for (const auto& entry : ConnectivitySpectr) {
        mxGetPr(histogramX)[k] = entry.first;
        mxGetPr(histogramY)[k] = entry.second;
        ++k;
    }
    mxSetField(result, 0, "NodeIDs", DoubleColumn(NodeIDs));
    mxSetField(result, 0, "Connectivity", totals);
    mxSetField(result, 0, "ConnectivityFunnel", funnels);
    mxSetField(result, 0, "HistogramX", histogramX);
    mxSetField(result, 0, "HistogramY", histogramY);
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
