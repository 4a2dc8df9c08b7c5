// Reach count per node.
//
// R = nwReachCount(Graph, NodeIDs [, Direction])
//
// Counts, for each listed node, the other nodes that it reaches along the links in the given
// direction ('direct': what its links lead to, 'inverse': what leads to it, 'both': the rest of
// its connected component), and the histogram of these counts over the listed nodes. Node IDs are
// rounded half up, and their low 32 bits kept; an ID of 0 or above the node count reaches nothing
// and counts 0.
//
// The nodes of one strongly connected component reach the same nodes (under 'both' a component is
// a connected component), so the components are found first, by Tarjan's method over an explicit
// stack, and one breadth-first search (TReachSearch) from the first listed node of a component
// gives the count of every listed node in it.
//
// Cost: O(N + L) to pack the lists and find the components; per component of a listed node,
// O(N_r + L_r) over the N_r nodes and L_r links it reaches, where a level found bottom-up costs
// O(N + L) instead; the histogram O(n log K) for n listed nodes with K distinct counts.
#include <cstdint>
#include <set>
#include <vector>

#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "ReachSearch.h"
#include "TStaticGraph.h"

const mxArray* pInputGraph = nullptr;
TStaticGraph Graph;
std::vector<uint32_t> NodeIDs;
std::vector<uint32_t> Connectivity;
std::set<uint32_t> ConnectivitySpectr;

void ForgetState()
{
    pInputGraph = nullptr;
    Graph.Clear();
    std::vector<uint32_t>().swap(NodeIDs);
    std::vector<uint32_t>().swap(Connectivity);
    ConnectivitySpectr.clear();
}

namespace {

constexpr uint32_t Uncounted = UINT32_MAX;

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
    // IDs of 0 or above N are kept as given: they count 0.
    NodeIDs = mxIsEmpty(prhs[1]) ? Graph.GetAllNodesIDs() : ReadNodeIDs(prhs[1], "NodeIDs");
    // Per listed node: its count, and at most one entry in each output column (doubles).
    const double n = static_cast<double>(NodeIDs.size());
    RequireMemory(n * sizeof(uint32_t) + OutputBytes(n * 4 * sizeof(double), 0));
    Connectivity.assign(NodeIDs.size(), 0);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = Graph.NodeCount;
    if (n == 0) {
        ConnectivitySpectr.insert(Connectivity.begin(), Connectivity.end());
        return;
    }
    const TPackedLists lists = TPackedLists(Graph.NodeLinks);
    // The component search's tables and stacks (three IDs per node, at most a stack entry of an ID
    // and of a frame per node), and a count per component.
    RequireMemory((static_cast<double>(n) + 1) * (5 * sizeof(uint32_t) + 2 * sizeof(std::size_t)));
    uint32_t componentCount = 0;
    const std::vector<uint32_t> component = StrongComponents(lists, componentCount);
    TReachSearch search(lists, n, Graph.Dir == dirBoth);
    // Per component: the count of its nodes, once a search from one of them has found it.
    std::vector<uint32_t> known(componentCount, Uncounted);
    for (std::size_t i = 0; i < NodeIDs.size(); ++i) {
        PollInterrupt();
        const uint32_t s = NodeIDs[i];
        if (s >= 1 && s <= n) {
            uint32_t& count = known[component[s]];
            if (count == Uncounted) {
                search.Run(s);
                count = search.ReachedCount();
            }
            Connectivity[i] = count;
        }
        ConnectivitySpectr.insert(Connectivity[i]);
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const char* fields[] = {"NodeIDs", "Connectivity", "HistogramX", "HistogramY"};
    mxArray* result = mxCreateStructMatrix(1, 1, 4, fields);
    mxSetField(result, 0, "NodeIDs", DoubleColumn(NodeIDs));
    mxSetField(result, 0, "Connectivity", DoubleColumn(Connectivity));
    SetHistogramFields(result, ConnectivitySpectr, Connectivity);
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
