// Breadth-first layers around given start nodes.
//
// [C, Sizes] = nwLayerRings(Graph, NodeIDs, Distance [, Direction])
//
// Layer 0 of a start node is the node itself; layer j holds, in the order of discovery, the nodes
// first reached at j hops, up to Distance hops. The graph is loaded with the direction reversed,
// so 'direct' follows links from target to source and 'inverse' from source to target. The start
// node is not marked as reached when the search begins, so it comes back in the layer in which a
// path first returns to it. Sizes holds the number of nodes of every layer, and each non-empty
// layer is also reported in a warning.
//
// One queue holds the layers of a start node end to end; only the nodes it holds are unmarked
// before the next start node, and the search stops at the first empty layer.
//
// Cost: O(M + N) to load the graph; per start node, O(N_r + L_r) over the N_r nodes and L_r links
// within Distance hops, plus the Distance + 1 cells of its result. The searches poll for Ctrl-C per
// node taken from the queue. The cells of every start node and Sizes, whose number follows from
// NodeIDs (or N) and Distance, are charged to the memory budget before the host is asked for any
// of them, and the layers as they are made, with room for the host's copy of all on return.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Conversions.h"
#include "GraphUtilities.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

TStaticGraph Graph;
const mxArray* pInputGraph = nullptr;
const mxArray* NodeIDs = nullptr;
std::vector<uint32_t> vNodeIDs;
int32_t Distance = 0;
int32_t Direction = -1;
mxArray* Result = nullptr;

namespace {

// The largest Distance that the command holds.
constexpr int64_t MaxDistance = 2147483647;

// The layers of one start node: the IDs of layer j are Queue[Starts[j]] .. Queue[Starts[j + 1] - 1].
struct TLayers {
    std::vector<uint32_t> Queue;
    std::vector<std::size_t> Starts;
};

}  // namespace

// Fills layers with the layers 0 .. depth of start, stopping at the first empty one. reached marks
// the nodes already listed in layers 1 and on; the marks set here are cleared again before return.
void FindNeighbours(TLayers& layers, uint32_t start, int32_t depth, std::vector<bool>& reached)
{
    std::vector<uint32_t>& queue = layers.Queue;
    queue.clear();
    layers.Starts.clear();
    queue.push_back(start);
    layers.Starts.push_back(0);
    layers.Starts.push_back(1);
    std::size_t head = 0;
    for (int32_t d = 1; d <= depth; ++d) {
        const std::size_t layerEnd = queue.size();
        for (; head < layerEnd; ++head) {
            const std::vector<uint32_t>& neighbours = Graph.NodeLinks[queue[head] - 1];
            for (uint32_t q : neighbours) {
                if (!reached[q]) {
                    reached[q] = true;
                    queue.push_back(q);
                }
            }
            PollInterrupt(neighbours.size() + 1);
        }
        if (queue.size() == layerEnd) {
            break;  // an empty layer: every later one is empty too
        }
        layers.Starts.push_back(queue.size());
    }
    for (std::size_t i = 1; i < queue.size(); ++i) {
        reached[queue[i]] = false;
    }
}

void ForgetState()
{
    Graph.Clear();
    std::vector<uint32_t>().swap(vNodeIDs);
    pInputGraph = nullptr;
    NodeIDs = nullptr;
    Result = nullptr;  // the host reclaims the arrays of a call that ends early
    Distance = 0;
    Direction = -1;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 3 && nrhs != 4) {
        mexErrMsgTxt("Four input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to two output arguments required.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    if (!mxIsEmpty(prhs[1])) {
        if (!mxIsDouble(prhs[1])) {
            mexErrMsgTxt("\"NodeIDs\" must be numerical");
        }
        NodeIDs = prhs[1];
    }
    if (!mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1) {
        mexErrMsgTxt("\"Distance\" must be scalar");
    }
    const double distance = ElementValue(prhs[2], 0);
    const int64_t rounded = RoundHalfUp(distance);
    if (rounded < 1) {
        mexErrMsgTxt("\"Distance\" must be positive!");
    }
    if (rounded > MaxDistance) {
        RaiseError("Distance must be at most %lld; got %s.", static_cast<long long>(MaxDistance),
                   FormatNumber(distance).Text);
    }
    Distance = static_cast<int32_t>(rounded);
    if (nrhs == 3) {
        Direction = 0;
    } else {
        const char* const message = "\"Direction\" must be string: either 'direct' or 'inverse'.";
        if (!mxIsChar(prhs[3])) {
            mexErrMsgTxt(message);
        }
        char word[16];
        const int direction = TBasicGraph::MatchDirection(prhs[3], word);
        if (direction != dirDirect && direction != dirInverse) {
            mexErrMsgTxt(message);
        }
        Direction = direction;
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray* prhs[])
{
    Graph.SetDir(static_cast<EDirection>(Direction), true);
    Graph.Assign(prhs[0]);
    if (NodeIDs == nullptr) {
        vNodeIDs = Graph.GetAllNodesIDs();
    } else {
        vNodeIDs = MexToCheckedIDs(NodeIDs, Graph.NodeCount, "NodeIDs");
    }
}

extern "C" void PerformCalculations(int nlhs, mxArray*[], int, const mxArray*[])
{
    const std::size_t cells = static_cast<std::size_t>(Distance) + 1;
    const double starts = static_cast<double>(vNodeIDs.size());
    const double n = Graph.NodeCount;
    // Before the host is asked for any of them: C, with the cell array of Distance + 1 cells and
    // the layer 0 of every start node, and Sizes; the host copies all of them again on return.
    // Beside them our marks, and the queue and the layer starts, whose storage may double. The
    // further layers are charged as the host's arrays that they become (the budget keeps room for
    // the host's copy of them).
    const double searchBytes =
        n / 8 + 2 * ((n + 1) * sizeof(uint32_t) + (std::min(n, static_cast<double>(cells)) + 2) * sizeof(std::size_t));
    const double startBytes = sizeof(mxArray*) + HostArrayBytes + static_cast<double>(cells) * sizeof(mxArray*) +
                              HostArrayBytes + sizeof(int32_t);
    const double sizesBytes = nlhs > 1 ? HostArrayBytes + starts * static_cast<double>(cells) * sizeof(double) : 0;
    const double outputBytes = HostArrayBytes + starts * startBytes + sizesBytes;
    RequireMemory(searchBytes + 2 * outputBytes);
    TResultBudget budget;
    budget.Add(searchBytes, outputBytes);
    // C takes the shape of NodeIDs; the start nodes of an empty NodeIDs (all nodes) form a column.
    if (NodeIDs == nullptr) {
        Result = mxCreateCellMatrix(vNodeIDs.size(), 1);
    } else {
        Result = mxCreateCellArray(mxGetNumberOfDimensions(NodeIDs), mxGetDimensions(NodeIDs));
    }
    std::vector<bool> reached(static_cast<std::size_t>(Graph.NodeCount) + 1, false);
    TLayers layers;
    for (std::size_t k = 0; k < vNodeIDs.size(); ++k) {
        FindNeighbours(layers, vNodeIDs[k], Distance, reached);
        mxArray* rings = mxCreateCellMatrix(cells, 1);
        PollInterrupt(cells);
        for (std::size_t j = 0; j + 1 < layers.Starts.size(); ++j) {
            const std::size_t first = layers.Starts[j];
            const std::size_t size = layers.Starts[j + 1] - first;
            if (j > 0) {
                const double layerBytes = HostArrayBytes + static_cast<double>(size) * sizeof(int32_t);
                budget.Add(0, layerBytes);
            }
            mxArray* layer = mxCreateNumericMatrix(size, 1, mxINT32_CLASS, mxREAL);
            int32_t* values = static_cast<int32_t*>(mxGetData(layer));
            for (std::size_t i = 0; i < size; ++i) {
                values[i] = static_cast<int32_t>(layers.Queue[first + i]);
            }
            mxSetCell(rings, j, layer);
        }
        mxSetCell(Result, k, rings);
    }
}

// Sizes: the dimensions of C followed by Distance + 1, with the dimensions of 1 removed by one
// scan from the front in which the dimension that moves into a removed one's place is not tested.
// The last dimension, Distance + 1, is never 1, so the size of layer j of start node k is entry
// k + j * numel(C) whatever the shape.
static mxArray* CreateSizes()
{
    const mwSize ndims = mxGetNumberOfDimensions(Result);
    const mwSize* dims = mxGetDimensions(Result);
    std::vector<mwSize> list(dims, dims + ndims);
    list.push_back(static_cast<mwSize>(Distance) + 1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == 1) {
            list.erase(list.begin() + i);
        }
    }
    mxArray* sizes = mxCreateNumericArray(list.size(), list.data(), mxDOUBLE_CLASS, mxREAL);
    double* entries = mxGetPr(sizes);
    const std::size_t count = mxGetNumberOfElements(Result);
    char warning[256];
    for (std::size_t k = 0; k < count; ++k) {
        const mxArray* rings = mxGetCell(Result, k);
        const std::size_t layers = mxGetNumberOfElements(rings);
        std::size_t j = 0;
        for (; j < layers; ++j) {
            const mxArray* layer = mxGetCell(rings, j);
            if (layer == nullptr || mxIsEmpty(layer)) {
                break;  // the layers from the first empty one on are all empty
            }
            const std::size_t size = mxGetNumberOfElements(layer);
            const std::size_t index = k + j * count;
            entries[index] = static_cast<double>(size);
            std::snprintf(warning, sizeof warning, "%d i = %d j=%d  i + j*NFactor=%d", static_cast<int>(size),
                          static_cast<int>(k), static_cast<int>(j), static_cast<int>(index));
            mexWarnMsgTxt(warning);
        }
        PollInterrupt(j + 1);
    }
    return sizes;
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    SetOutput(nlhs, plhs, 0, Result);
    if (nlhs > 1) {
        SetOutput(nlhs, plhs, 1, CreateSizes());
    }
    ForgetState();
}
