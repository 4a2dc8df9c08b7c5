// Cycle census up to a length: the simple cycles of a graph taken as undirected, counted and
// listed per number of nodes.
//
// [Summary, ByLength] = nwCycleCensus(Graph [, MaxCircleLength])
//
// The graph is loaded with the direction 'both', so directions, repeated rows and weights do not
// matter. Every cycle is sought from its smallest node s: a depth-first extension of simple paths
// [s, ...] through nodes above s, taking each node's neighbours in ascending order, up to
// MaxCircleLength nodes. A path of three or more nodes whose last node is a neighbour of s closes
// a cycle and is not extended further, so a cycle with a chord at s is not reported (the complete
// graph on four nodes gives its four triangles only). A cycle is stored in canonical order: s,
// then the smaller of its two neighbours of s on the cycle, round to the other one. Each cycle is
// met twice, once in each direction, at the same length; the search keeps it in the direction
// whose second node is smaller than its last, which it meets first, since its paths are taken in
// ascending order of their node sequences.
//
// Method: one shared path with an on-path flag per node and an explicit stack of the positions
// reached in each path node's list, so the depth of the search costs heap, not call stack, and
// no path is copied. The neighbours of s are flagged, so closing a path is one look-up. A node
// with fewer than two neighbours above it is the smallest node of no cycle, and no search starts
// from it. Before the search from s, a breadth-first pass from the neighbours of s (over nodes
// above s, up to the bound) gives each node a lower bound of the steps back to a neighbour of s;
// the search does not enter a node from which no path can close within the bound. Both only
// skip paths that close no cycle, so the cycles and their order stay those of the plain search.
//
// Cost: the number of simple paths through larger IDs of up to MaxCircleLength nodes that can
// still close within the bound, which grows exponentially with the bound on dense graphs; each
// step costs O(log d) for a list of d entries, and each pass O(N + L) at most. Memory: O(N + L)
// plus the cycles found, which are charged to the memory budget as they are stored, together
// with the host arrays they will become, so that a census too large for the machine ends with the
// out-of-memory error. The searches poll for Ctrl-C once per path step and per node they scan.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

TStaticGraph Graph;
uint32_t NumberOfLinksInGraph = 0;
uint32_t MaxCircleLength = 10;
// Every cycle found, grouped by its number of nodes k: Circles[k] holds the cycles of k nodes end
// to end, k IDs each, in canonical order and in the order of discovery.
std::vector<std::vector<uint32_t>> Circles;

namespace {

constexpr uint32_t DefaultMaxCircleLength = 10;

// The cycles stored and the output arrays they will become. Every ID costs its 4 bytes here and,
// when ByLength is asked for, a double in its "Circles" matrix; every length costs its list here,
// its two entries of Summary and, with ByLength, its element's three arrays.
TResultBudget CirclesBudget;
double HostBytesPerId = 0;
double HostBytesPerLength = 0;

// A node of the path under extension and the position in its list of the next neighbour to try.
struct TPathFrame {
    uint32_t Node;
    std::size_t Next;
};

// The position in list of its first entry above s.
std::size_t FirstAbove(const std::vector<uint32_t>& list, uint32_t s)
{
    return static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), s) - list.begin());
}

// Appends path to the cycles of its length, charging it to the budget. A list that must move to
// a larger buffer grows as the vector itself would, and only once the new buffer fits beside the
// old one.
void RecordCycle(const std::vector<uint32_t>& path)
{
    const std::size_t k = path.size();
    if (Circles.size() <= k) {
        const double lengths = static_cast<double>(k + 1 - Circles.size());
        CirclesBudget.Add(lengths * sizeof(std::vector<uint32_t>), lengths * HostBytesPerLength);
        Circles.resize(k + 1);
    }
    std::vector<uint32_t>& flat = Circles[k];
    if (flat.capacity() - flat.size() < k) {
        const std::size_t grown = flat.size() + std::max(flat.size(), k);
        RequireMemory(static_cast<double>(grown) * sizeof(uint32_t));
        flat.reserve(grown);
    }
    flat.insert(flat.end(), path.begin(), path.end());
    CirclesBudget.Add(static_cast<double>(k) * sizeof(uint32_t), static_cast<double>(k) * HostBytesPerId);
}

// The search state of one smallest node s, one entry per node (slot = ID - 1), all clear (0, or
// Far for Reach) between two uses.
struct TSearchMarks {
    std::vector<uint8_t> Closing;  // the neighbours of s above s
    std::vector<uint8_t> OnPath;   // the nodes of the path but s
    std::vector<uint32_t> Reach;   // a lower bound of the steps from the node to a closing one
};

constexpr uint32_t Far = UINT32_MAX;

// Reach of every node above s within depth steps of the closing nodes, over nodes above s that
// do not close: the number of links of a shortest such way to a closing node (0 for a closing
// node itself). A path can only close from a node within the steps its length leaves, so the
// search need not enter the others. reached receives the nodes given a Reach.
void FindReach(uint32_t s, const std::vector<uint32_t>& closers, uint32_t depth, TSearchMarks& marks,
               std::vector<uint32_t>& reached)
{
    const TNodeLists& lists = Graph.NodeLinks;
    reached.assign(closers.begin(), closers.end());
    for (uint32_t c : closers) {
        marks.Reach[c - 1] = 0;
    }
    for (std::size_t head = 0; head < reached.size(); ++head) {
        const uint32_t x = reached[head];
        const uint32_t next = marks.Reach[x - 1] + 1;
        if (next > depth) {
            break;  // the queue is in order of Reach
        }
        const std::vector<uint32_t>& list = lists[x - 1];
        PollInterrupt(list.size() + 1);
        for (std::size_t i = FirstAbove(list, s); i < list.size(); ++i) {
            const uint32_t y = list[i];
            if (marks.Reach[y - 1] == Far) {
                marks.Reach[y - 1] = next;
                reached.push_back(y);
            }
        }
    }
}

// The cycles whose smallest node is s, in the order of discovery.
void FindCircles(uint32_t s, TSearchMarks& marks, std::vector<uint32_t>& path, std::vector<TPathFrame>& stack,
                 std::vector<uint32_t>& reached)
{
    const TNodeLists& lists = Graph.NodeLinks;
    const std::vector<uint32_t>& own = lists[s - 1];
    const std::size_t firstAbove = FirstAbove(own, s);
    if (own.size() - firstAbove < 2) {
        return;
    }
    const std::vector<uint32_t> closers(own.begin() + static_cast<std::ptrdiff_t>(firstAbove), own.end());
    for (uint32_t c : closers) {
        marks.Closing[c - 1] = 1;
    }
    const uint64_t bound = MaxCircleLength;
    // A node that does not close stands at position 3 or later, and must close by position bound.
    FindReach(s, closers, bound >= 3 ? static_cast<uint32_t>(std::min<uint64_t>(bound - 3, Far - 1)) : 0, marks,
              reached);
    path.assign(1, s);
    stack.clear();
    if (bound > 1) {
        stack.push_back({s, firstAbove});
    }
    while (!stack.empty()) {
        PollInterrupt();
        TPathFrame& frame = stack.back();
        const std::vector<uint32_t>& list = lists[frame.Node - 1];
        std::size_t next = frame.Next;
        while (next < list.size() && marks.OnPath[list[next] - 1]) {
            ++next;
        }
        if (next == list.size()) {
            marks.OnPath[frame.Node - 1] = 0;
            path.pop_back();
            stack.pop_back();
            continue;
        }
        frame.Next = next + 1;
        const uint32_t w = list[next];
        const uint64_t length = path.size() + 1;
        if (marks.Closing[w - 1]) {
            if (length >= 3) {
                if (path[1] < w) {
                    path.push_back(w);
                    RecordCycle(path);
                    path.pop_back();
                }
                continue;
            }
        } else if (marks.Reach[w - 1] == Far || length + marks.Reach[w - 1] > bound) {
            continue;  // no way back to a neighbour of s within the bound
        }
        if (length < bound) {
            path.push_back(w);
            marks.OnPath[w - 1] = 1;
            stack.push_back({w, FirstAbove(lists[w - 1], s)});
        }
    }
    for (uint32_t c : closers) {
        marks.Closing[c - 1] = 0;
    }
    for (uint32_t v : reached) {
        marks.Reach[v - 1] = Far;
    }
}

// MaxCircleLength: absent or empty gives 10, an infinite value no bound; otherwise floor(x + 0.5)
// truncated to 64 bits, of which the low 32 bits are kept (so -1 gives no bound and NaN gives 0).
uint32_t ReadMaxCircleLength(int nrhs, const mxArray* prhs[])
{
    if (nrhs < 2 || (IsReadableAsNumbers(prhs[1]) && mxIsEmpty(prhs[1]))) {
        return DefaultMaxCircleLength;
    }
    const double x = ReadScalar(prhs[1], "MaxCircleLength");
    if (std::isinf(x)) {
        return UINT32_MAX;
    }
    return LowBits32(RoundHalfUp(x));
}

}  // namespace

void ForgetState()
{
    Graph.Clear();
    std::vector<std::vector<uint32_t>>().swap(Circles);
    CirclesBudget = TResultBudget();
    NumberOfLinksInGraph = 0;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray*[])
{
    ForgetState();
    MaxCircleLength = DefaultMaxCircleLength;
    if (nrhs != 1 && nrhs != 2) {
        mexErrMsgTxt(" one or two input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("one or two output arguments allowed.");
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    Graph.SetDir(dirBoth, false);
    Graph.Assign(prhs[0]);
    MaxCircleLength = ReadMaxCircleLength(nrhs, prhs);
    Graph.SortNodes();
    NumberOfLinksInGraph = Graph.LinkCount;
}

extern "C" void PerformCalculations(int nlhs, mxArray*[], int, const mxArray*[])
{
    const bool listed = nlhs == 2;
    HostBytesPerId = listed ? sizeof(double) : 0;
    HostBytesPerLength = 2 * sizeof(double) + (listed ? 3 * HostArrayBytes + 2 * sizeof(double) : 0);
    const uint32_t n = Graph.NodeCount;
    RequireMemory(static_cast<double>(n) * (2 * sizeof(uint8_t) + sizeof(uint32_t)));
    TSearchMarks marks;
    marks.Closing.assign(n, 0);
    marks.OnPath.assign(n, 0);
    marks.Reach.assign(n, Far);
    std::vector<uint32_t> path;
    std::vector<TPathFrame> stack;
    std::vector<uint32_t> reached;
    // Every node ID from 1 to N, ascending, as GetAllNodesIDs gives them.
    for (uint32_t s = 1; s <= n; ++s) {
        PollInterrupt();
        FindCircles(s, marks, path, stack, reached);
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    // The cycles stay held while their matrices are made.
    RequireMemory(CirclesBudget.HostBytes());
    // M: the largest number of nodes of a cycle found.
    std::size_t m = 0;
    for (std::size_t k = 0; k < Circles.size(); ++k) {
        if (!Circles[k].empty()) {
            m = k;
        }
    }
    mxArray* sizes = mxCreateDoubleMatrix(1, m, mxREAL);
    mxArray* counts = mxCreateDoubleMatrix(1, m, mxREAL);
    double* sizeValues = mxGetPr(sizes);
    double* countValues = mxGetPr(counts);
    for (std::size_t k = 1; k <= m; ++k) {
        sizeValues[k - 1] = static_cast<double>(k);
        countValues[k - 1] = static_cast<double>(Circles[k].size() / k);
    }
    const char* summaryFields[] = {"CircleSize", "NumberOfCircles"};
    mxArray* summary = mxCreateStructMatrix(1, 1, 2, summaryFields);
    mxSetField(summary, 0, "CircleSize", sizes);
    mxSetField(summary, 0, "NumberOfCircles", counts);

    if (nlhs == 2) {
        const char* fields[] = {"CircleLength", "NumberOfCircles", "Circles"};
        mxArray* byLength = mxCreateStructMatrix(1, m, 3, fields);
        for (std::size_t k = 1; k <= m; ++k) {
            const std::vector<uint32_t>& flat = Circles[k];
            const std::size_t c = flat.size() / k;
            mxArray* matrix = mxCreateDoubleMatrix(c, k, mxREAL);
            double* values = mxGetPr(matrix);
            for (std::size_t r = 0; r < c; ++r) {
                PollInterrupt(k);
                for (std::size_t j = 0; j < k; ++j) {
                    values[r + j * c] = flat[r * k + j];
                }
            }
            mxSetField(byLength, k - 1, "CircleLength", mxCreateDoubleScalar(static_cast<double>(k)));
            mxSetField(byLength, k - 1, "NumberOfCircles", mxCreateDoubleScalar(static_cast<double>(c)));
            mxSetField(byLength, k - 1, "Circles", matrix);
            std::vector<uint32_t>().swap(Circles[k]);
        }
        plhs[1] = byLength;
    }
    ForgetState();
    SetOutput(nlhs, plhs, 0, summary);
}
