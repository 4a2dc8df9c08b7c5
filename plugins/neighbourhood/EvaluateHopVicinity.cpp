// Nodes within a hop limit of given start nodes.
//
// [C, IDs] = nwHopVicinity(Graph [, NodeIDs [, Distance [, Direction]]])
//
// From each start node, a depth-first search along the neighbour lists (ascending) labels every
// node it reaches with the number of hops still left, and searches a node again when it is reached
// later with more hops left than its label. Every reach that sets a label appends the node to the
// start node's list, so a node reached first along a long path and later along a shorter one is
// listed twice. The start node heads its list and carries the full hop limit, so it is never
// appended again.
//
// The search runs over an explicit stack of (node, next neighbour, hops left) frames in the same
// order as a recursive one, so its depth costs heap, not call stack. Along the stack the hops left
// fall by one per frame and a node is only entered with more hops left than its label, so the
// stack is a simple path: a hop limit of N or more gives the same lists as N, and the limit is cut
// to N.
//
// Cost: O(M + N) to load the graph; per start node, the links and nodes its search passes, which
// is O(L) for a hop limit of 1 or 2 but can grow with the number of paths for larger limits; the
// labels of the listed nodes are reset after each start node. The search polls for Ctrl-C as it
// passes links, and the lists, which can outgrow N each, are charged to the memory budget as they
// are made, with room for the host's copy of them on return.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Conversions.h"
#include "GraphUtilities.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

TStaticGraph Graph;
std::vector<uint32_t> SourceNodeIDs;
// The hop limit; 0 when the argument is absent. Held in 64 bits and cut to the node count.
int64_t Distance = 0;
mxArray* Result = nullptr;

namespace {

constexpr int64_t NotReached = -1;

// One node whose neighbours are being looked at: the position of the next one in its list, and
// the hops that remain for them.
struct TSearchFrame {
    uint32_t Node;
    uint32_t Next;
    int64_t HopsLeft;
};

// Appends q to list, checking the memory budget before the list's storage doubles: the list of
// one start node can outgrow N many times over.
inline void Append(std::vector<uint32_t>& list, uint32_t q)
{
    if (list.size() == list.capacity()) {
        RequireMemory(2.0 * static_cast<double>(list.capacity()) * sizeof(uint32_t));
    }
    list.push_back(q);
}

}  // namespace

// Appends to list every node that the search from u reaches with hops left (the label it gets),
// in the order of the recursive search: a neighbour is searched in full before the next one.
void FindNeighbours(uint32_t u, std::vector<int64_t>& labels, std::vector<uint32_t>& list, int64_t hopsLeft,
                    std::vector<TSearchFrame>& stack)
{
    stack.clear();
    stack.push_back({u, 0, hopsLeft});
    while (!stack.empty()) {
        TSearchFrame& frame = stack.back();
        const std::vector<uint32_t>& neighbours = Graph.NodeLinks[frame.Node - 1];
        const int64_t b = frame.HopsLeft;
        uint32_t next = frame.Next;
        const uint32_t end = static_cast<uint32_t>(neighbours.size());
        // b >= 0 > NotReached, so a node not reached yet is always entered.
        while (next < end && labels[neighbours[next]] >= b) {
            ++next;
        }
        PollInterrupt(next - frame.Next + 1);
        if (next == end) {
            stack.pop_back();
            continue;
        }
        const uint32_t q = neighbours[next];
        frame.Next = next + 1;
        labels[q] = b;
        Append(list, q);
        if (b > 0) {
            stack.push_back({q, 0, b - 1});  // invalidates frame
        }
    }
}

void ForgetState()
{
    Graph.Clear();
    std::vector<uint32_t>().swap(SourceNodeIDs);
    Distance = 0;
    Result = nullptr;  // the host reclaims the arrays of a call that ends early
}

extern "C" void SetInputParameters(int, mxArray*[], int, const mxArray*[])
{
    ForgetState();
}

extern "C" void PrepareToRun(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    if (nrhs < 1 || nrhs > 4) {
        mexErrMsgTxt("One to Four input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to two output arguments required.");
    }
    const EDirection direction = nrhs == 4 ? TBasicGraph::GetDirection(prhs[3]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(prhs[0]);
    if (ArgGiven(nrhs, prhs, 1)) {
        SourceNodeIDs = MexToVectorOfIDs(prhs[1]);  // a non-numeric list gives no start nodes
    } else {
        SourceNodeIDs = Graph.GetAllNodesIDs();
    }
    if (nrhs >= 3) {
        if (!mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1) {
            mexErrMsgTxt("\"Distance\" must be scalar");
        }
        Distance = RoundHalfUp(ElementValue(prhs[2], 0));
        if (Distance < 1) {
            mexErrMsgTxt("\"Distance\" must be positive!");
        }
        Distance = std::min<int64_t>(Distance, Graph.NodeCount);
    }
}

extern "C" void PerformCalculations(int nlhs, mxArray*[], int, const mxArray*[])
{
    const std::size_t count = SourceNodeIDs.size();
    const uint32_t n = Graph.NodeCount;
    // Before the host makes C and IDs: they, and the labels, the list and the stack of the search
    // (whose storage may double); the host copies C and IDs again on return. Each list is then
    // charged as the host's array that it becomes (the budget keeps room for the host's copy).
    TResultBudget budget;
    const double searchBytes = (static_cast<double>(n) + 1) * sizeof(int64_t) + static_cast<double>(n) * sizeof(uint32_t) +
                               2 * (static_cast<double>(Distance) + 1) * sizeof(TSearchFrame);
    const double outputBytes = HostArrayBytes + static_cast<double>(count) * sizeof(mxArray*) +
                               (nlhs > 1 ? HostArrayBytes + static_cast<double>(count) * sizeof(uint32_t) : 0);
    RequireMemory(searchBytes + 2 * outputBytes);
    budget.Add(searchBytes, outputBytes);
    Result = mxCreateCellMatrix(1, count);
    std::vector<int64_t> labels(static_cast<std::size_t>(n) + 1, NotReached);
    std::vector<uint32_t> list;
    list.reserve(n);
    std::vector<TSearchFrame> stack;
    for (std::size_t k = 0; k < count; ++k) {
        const uint32_t x = SourceNodeIDs[k];
        if (x == 0 || x > n) {
            continue;  // not a node: the cell stays empty
        }
        labels[x] = Distance;
        list.push_back(x);
        if (Distance > 0) {
            FindNeighbours(x, labels, list, Distance - 1, stack);
        }
        const double columnBytes = HostArrayBytes + static_cast<double>(list.size()) * sizeof(uint32_t);
        budget.Add(0, columnBytes);
        mxArray* column = mxCreateNumericMatrix(list.size(), 1, mxUINT32_CLASS, mxREAL);
        std::memcpy(mxGetData(column), list.data(), list.size() * sizeof(uint32_t));
        mxSetCell(Result, k, column);
        for (uint32_t v : list) {
            labels[v] = NotReached;
        }
        PollInterrupt(list.size() + 1);
        list.clear();
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    SetOutput(nlhs, plhs, 0, Result);
    Result = nullptr;
    if (nlhs > 1) {
        mxArray* ids = mxCreateNumericMatrix(SourceNodeIDs.size(), 1, mxUINT32_CLASS, mxREAL);
        if (!SourceNodeIDs.empty()) {
            std::memcpy(mxGetData(ids), SourceNodeIDs.data(), SourceNodeIDs.size() * sizeof(uint32_t));
        }
        SetOutput(nlhs, plhs, 1, ids);
    }
    ForgetState();
}
