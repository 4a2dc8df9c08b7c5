// Shortest-path trees from chosen source nodes.
//
// [Trees, Sources] = nwGeodesicTrees(Graph [, SourceNodeIDs [, Direction]])
//
// From each source, a breadth-first search over the unweighted links (in the given direction)
// reaches every node it can; each reached node gets one shortest path: the one through the node
// that discovered it first, where the queue runs level by level and the nodes found from one node
// are queued in ascending ID order. Per source the result holds the reached nodes in ascending ID
// order, the path to each (the nodes after the source, ending with the destination), the histogram
// of hop distances and the mean distance to the other reached nodes.
//
// The neighbour lists are packed into one array once per call. The search keeps, per node, its
// distance and the node before it on its path; each path row is written straight into its output
// array by walking these back from the destination, so no path is held twice.
//
// Cost: O(N + L) to pack the lists; per source, O(N_r + L_r) for the search over the N_r nodes
// and L_r links it reaches, at most O(N_r log N_r) to list them in ascending order, and the output
// itself, whose path rows hold as many IDs as the distances of the reached nodes add up to.
// Memory: the output, an array per path, charged to the memory budget as it is made; the fewest
// arrays the sources call for are refused at once when they cannot fit.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "GraphUtilities.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

const mxArray* pInputGraph = nullptr;
TStaticGraph Graph;
std::vector<uint32_t> SourceNodeIDs;
uint32_t NumberOfNodes = 0;
uint32_t NumberOfLinksInGraph = 0;

void ForgetState()
{
    Graph.Clear();
    std::vector<uint32_t>().swap(SourceNodeIDs);
    pInputGraph = nullptr;
    NumberOfNodes = 0;
    NumberOfLinksInGraph = 0;
}

namespace {

const char* const TreeFieldNames[] = {"NodeID", "DestNodeIDs", "Paths", "PathHistogram", "MeanPathLength"};
constexpr int TreeFieldCount = sizeof TreeFieldNames / sizeof TreeFieldNames[0];

constexpr uint32_t Unreached = std::numeric_limits<uint32_t>::max();

// One source's shortest-path tree. Distance doubles as the visited flags: every slot of a node
// the last search did not reach holds Unreached.
struct TPathTree {
    const TPackedLists& Links;
    std::vector<uint32_t> Distance;  // per node ID (slot 0 unused): hops from the source
    std::vector<uint32_t> Parent;    // per node ID: the node before it on its path
    std::vector<uint32_t> Queue;     // the reached nodes in the order of discovery, source first

    TPathTree(const TPackedLists& links, uint32_t nodeCount)
        : Links(links),
          Distance(static_cast<std::size_t>(nodeCount) + 1, Unreached),
          Parent(static_cast<std::size_t>(nodeCount) + 1, 0)
    {
        Queue.reserve(nodeCount);
    }
};

mxArray* CreateUInt32Column(std::size_t rows)
{
    return mxCreateNumericMatrix(rows, 1, mxUINT32_CLASS, mxREAL);
}

uint32_t* UInt32Data(mxArray* array)
{
    return static_cast<uint32_t*>(mxGetData(array));
}

void SetTreeField(mxArray* array, std::size_t index, const char* name, mxArray* value)
{
    mxSetFieldByNumber(array, index, mxGetFieldNumber(array, name), value);
}

}  // namespace

// Grows the tree of source, after clearing the flags of the nodes the previous search reached.
void FindPaths(TPathTree& paths, uint32_t source)
{
    for (uint32_t v : paths.Queue) {
        paths.Distance[v] = Unreached;
    }
    paths.Queue.clear();
    paths.Distance[source] = 0;
    paths.Queue.push_back(source);
    for (std::size_t head = 0; head < paths.Queue.size(); ++head) {
        const uint32_t u = paths.Queue[head];
        const uint32_t next = paths.Distance[u] + 1;
        const uint32_t* targets = paths.Links.Targets.data();
        PollInterrupt(paths.Links.Offsets[u] - paths.Links.Offsets[u - 1] + 1);
        for (std::size_t e = paths.Links.Offsets[u - 1], end = paths.Links.Offsets[u]; e < end; ++e) {
            const uint32_t v = targets[e];
            if (paths.Distance[v] == Unreached) {
                paths.Distance[v] = next;
                paths.Parent[v] = u;
                paths.Queue.push_back(v);
            }
        }
    }
}

// Fills row index of the struct array with the tree of source, charging every array it makes to
// budget: the array now, and the host's copy of it when the command returns.
void StorePathStructure(const TPathTree& paths, uint32_t source, mxArray* array, std::size_t index,
                        TResultBudget& budget)
{
    const std::size_t reached = paths.Queue.size();
    const uint32_t longest = paths.Distance[paths.Queue.back()];
    // The source's ID, the destinations and their cell, the histogram and the mean.
    const double treeBytes = ArrayBytes(sizeof(uint32_t) + static_cast<double>(reached) * (sizeof(uint32_t) + sizeof(void*)) +
                                            (static_cast<double>(longest) + 1) * sizeof(uint32_t) + sizeof(double),
                                        5);
    budget.Add(treeBytes, treeBytes);

    mxArray* nodeId = mxCreateNumericMatrix(1, 1, mxUINT32_CLASS, mxREAL);
    UInt32Data(nodeId)[0] = source;

    // The reached nodes in ascending ID order: a scan of the flags when the tree covers much of
    // the graph, else a sort of the queue.
    mxArray* destinations = CreateUInt32Column(reached);
    uint32_t* dest = UInt32Data(destinations);
    if (reached * 16 >= NumberOfNodes) {
        std::size_t k = 0;
        for (uint32_t v = 1; v <= NumberOfNodes; ++v) {
            if (paths.Distance[v] != Unreached) {
                dest[k++] = v;
            }
        }
    } else {
        std::memcpy(dest, paths.Queue.data(), reached * sizeof(uint32_t));
        std::sort(dest, dest + reached);
    }

    mxArray* pathCells = mxCreateCellMatrix(reached, 1);
    for (std::size_t k = 0; k < reached; ++k) {
        uint32_t v = dest[k];
        const uint32_t length = paths.Distance[v];
        PollInterrupt(length + 1);
        const double rowBytes = ArrayBytes(static_cast<double>(length) * sizeof(uint32_t));
        budget.Add(rowBytes, rowBytes);
        mxArray* row = mxCreateNumericMatrix(1, length, mxUINT32_CLASS, mxREAL);
        uint32_t* hops = UInt32Data(row);
        for (uint32_t i = length; i > 0; --i) {
            hops[i - 1] = v;
            v = paths.Parent[v];
        }
        mxSetCell(pathCells, k, row);
    }

    // The queue runs level by level, so its last node lies farthest.
    mxArray* histogram = CreateUInt32Column(static_cast<std::size_t>(longest) + 1);
    uint32_t* counts = UInt32Data(histogram);
    for (uint32_t v : paths.Queue) {
        ++counts[paths.Distance[v]];
    }
    double mean = mxGetNaN();
    if (longest >= 1) {
        uint64_t total = 0;
        uint64_t sum = 0;
        for (uint32_t length = 1; length <= longest; ++length) {
            total += counts[length];
            sum += static_cast<uint64_t>(length) * counts[length];
        }
        if (total != 0) {
            mean = static_cast<double>(sum) / static_cast<double>(total);
        }
    }

    SetTreeField(array, index, "NodeID", nodeId);
    SetTreeField(array, index, "DestNodeIDs", destinations);
    SetTreeField(array, index, "Paths", pathCells);
    SetTreeField(array, index, "PathHistogram", histogram);
    SetTreeField(array, index, "MeanPathLength", mxCreateDoubleScalar(mean));
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 3) {
        mexErrMsgTxt("One, Two or three input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to 2 output arguments allowed.");
    }
    pInputGraph = prhs[0];
    if (nrhs >= 2 && !mxIsNumeric(prhs[1]) && !mxIsEmpty(prhs[1])) {
        mexErrMsgTxt("Second parameter must be numeric  or empty");
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    const EDirection direction = nrhs == 3 ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(pInputGraph);
    NumberOfNodes = Graph.NodeCount;
    NumberOfLinksInGraph = Graph.LinkCount;
    if (ArgGiven(nrhs, prhs, 1)) {
        SourceNodeIDs = MexToCheckedIDs(prhs[1], NumberOfNodes, "SourceNodeIDs");
    } else {
        SourceNodeIDs = Graph.GetAllNodesIDs();
    }
}

extern "C" void PerformCalculations(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t sourceCount = SourceNodeIDs.size();
    // Each source's tree: an element of five fields and at least six arrays of an element each
    // (its own path, 1-by-0, among them), and its entry in the second output.
    RequireMemory(static_cast<double>(sourceCount) *
                  OutputBytes(TreeFieldCount * sizeof(void*) + 4 * sizeof(uint32_t) + sizeof(void*) + sizeof(double), 6));
    mxArray* trees = mxCreateStructMatrix(sourceCount, 1, TreeFieldCount, const_cast<const char**>(TreeFieldNames));
    const TPackedLists links = TPackedLists(Graph.NodeLinks);
    // Per node: its distance, parent and queue slot.
    RequireMemory((static_cast<double>(NumberOfNodes) + 1) * 3 * sizeof(uint32_t));
    TPathTree paths(links, NumberOfNodes);
    TResultBudget budget;
    for (std::size_t i = 0; i < sourceCount; ++i) {
        FindPaths(paths, SourceNodeIDs[i]);
        StorePathStructure(paths, SourceNodeIDs[i], trees, i, budget);
    }
    SetOutput(nlhs, plhs, 0, trees);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    if (nlhs == 2) {
        mxArray* sources = CreateUInt32Column(SourceNodeIDs.size());
        if (!SourceNodeIDs.empty()) {
            std::memcpy(UInt32Data(sources), SourceNodeIDs.data(), SourceNodeIDs.size() * sizeof(uint32_t));
        }
        SetOutput(nlhs, plhs, 1, sources);
    }
    ForgetState();
}
