// Directed cycles that close a shortest path, grouped by their number of nodes.
//
// [ByLength, Counts] = nwCyclesByLength(Graph [, SkipTrivialCircles])
//
// The graph is loaded with the direction 'direct' (repeated rows collapse, weights are not read).
// For every source s and every link u -> s whose start u is reachable from s, each shortest path
// [s, ..., u] together with that link is a cycle. A cycle is stored once, as its node sequence
// along its links from its smallest node on, however many of its nodes and shortest paths lead to
// it. With SkipTrivialCircles set, cycles of one or two nodes (self-loops and pairs of opposite
// links) are left out.
//
// Method: a cycle through s, and every shortest path from s to an in-neighbour u of s, lie in the
// strongly connected component of s, which the search therefore never leaves. From every source s
// with an in-neighbour in its own component, a breadth-first search gives the distance of every
// node of that component, and stops once every such in-neighbour of s is reached. Then for every
// in-neighbour u of s that was reached, the shortest paths from s to u are enumerated backwards
// from u over the in-lists (the out-lists reversed), stepping from a node at distance d only to
// its in-neighbours at distance d - 1, by an explicit stack; every node met on the way lies on a
// shortest path, so the enumeration does no work beyond the paths it yields. No path is held but
// the one under construction.
//
// Cost: O(N + L) for the components, O(N_C (N_C + L_C)) for the searches within a component of
// N_C nodes and L_C links, plus O(k) per shortest path of k nodes that closes a cycle
// and O(k log C) to merge it into the C cycles of its length. Memory: O(N + L) plus the cycles,
// which are charged to the memory budget as they are stored, together with the host arrays they
// will become, so that more cycles than the machine can hold end with the out-of-memory error.
// The searches poll for Ctrl-C as they go, counting the nodes they scan and the path steps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

uint32_t SourceNodeNumber = UINT32_MAX;
TStaticGraph Graph;
const mxArray* pInputGraph = nullptr;
uint32_t NumberOfLinksInGraph = 0;
// Every cycle found, under its number of nodes: Circles[k] is the set of the cycles of k nodes,
// in lexicographic order.
std::vector<std::set<std::vector<uint32_t>>> Circles;
bool SkipTrivialCircles = false;

namespace {

// The out-lists of the graph packed end to end, and the in-lists (the sources of every node's
// links, ascending, without repeats) packed the same way: the searches walk them many times.
TPackedLists OutLinks;
TPackedLists InLinks;
// Per node (slot = ID - 1): its distance from the current source; Unreached when the search did
// not get there.
std::vector<uint32_t> Distance;

// Per node (slot = ID - 1): 1 for the in-neighbours of the current source while its distances
// are sought, else 0.
std::vector<uint8_t> IsTarget;

// The strongly connected component of every node ID (slot 0 unused).
std::vector<uint32_t> Component;

constexpr uint32_t Unreached = UINT32_MAX;

// The cycles stored and the output arrays they will become: every cycle of k nodes costs its set
// node and its list here and a column of k doubles in ByLength; every length costs its set here,
// and there its element's three arrays and its entry of Counts.
TResultBudget CirclesBudget;

// What the heap hands out for a request of bytes: at least 32, and 8 bytes of header rounded up
// to a multiple of 16.
double HeapBytes(std::size_t bytes)
{
    return static_cast<double>(std::max<std::size_t>(32, (bytes + 8 + 15) & ~static_cast<std::size_t>(15)));
}

// A set node holding one cycle, its list excluded.
constexpr std::size_t SetNodeBytes = 4 * sizeof(void*) + sizeof(std::vector<uint32_t>);

// A step of the backward enumeration: a node of the path and the position in InLinks.Targets of
// the next predecessor to try.
struct TStepFrame {
    uint32_t Node;
    std::size_t Next;
};

// Breadth-first distances from s over the out-lists, until every in-neighbour of s has one.
// queue receives the nodes reached, in the order reached; their Distance entries are to be reset.
void FindDistances(uint32_t s, std::vector<uint32_t>& queue)
{
    const uint32_t* in = InLinks.Targets.data();
    const std::size_t inBegin = InLinks.Offsets[s - 1];
    const std::size_t inEnd = InLinks.Offsets[s];
    const uint32_t component = Component[s];
    std::size_t waiting = 0;
    for (std::size_t e = inBegin; e < inEnd; ++e) {
        const uint32_t u = in[e];
        if (u != s && Component[u] == component) {  // the others cannot be reached from s
            IsTarget[u - 1] = 1;
            ++waiting;
        }
    }
    // Plain views of the containers, which stay in registers across the poll's rare call.
    const std::size_t* outOffsets = OutLinks.Offsets.data();
    const uint32_t* outTargets = OutLinks.Targets.data();
    const uint32_t* componentOf = Component.data();
    const uint8_t* isTarget = IsTarget.data();
    uint32_t* distance = Distance.data();
    queue.assign(1, s);
    distance[s - 1] = 0;
    for (std::size_t head = 0; head < queue.size() && waiting > 0; ++head) {
        PollInterruptAt(head);
        const uint32_t v = queue[head];
        const uint32_t next = distance[v - 1] + 1;
        for (std::size_t e = outOffsets[v - 1]; e < outOffsets[v]; ++e) {
            const uint32_t w = outTargets[e];
            if (distance[w - 1] == Unreached && componentOf[w] == component) {
                distance[w - 1] = next;
                queue.push_back(w);
                if (isTarget[w - 1] && --waiting == 0) {
                    break;
                }
            }
        }
    }
    for (std::size_t e = inBegin; e < inEnd; ++e) {
        IsTarget[in[e] - 1] = 0;
    }
}

// Stores the cycle made of path (nodes in link order, read backwards: path.back() is s) and the
// link back to s, rotated to begin at its smallest node, and charges a new one to the budget.
void RecordCycle(const std::vector<uint32_t>& reversed, std::vector<uint32_t>& cycle)
{
    cycle.assign(reversed.rbegin(), reversed.rend());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    const std::size_t k = cycle.size();
    if (Circles.size() <= k) {
        const double lengths = static_cast<double>(k + 1 - Circles.size());
        CirclesBudget.Add(lengths * sizeof(std::set<std::vector<uint32_t>>),
                          lengths * (3 * HostArrayBytes + 3 * sizeof(double)));
        Circles.resize(k + 1);
    }
    if (Circles[k].insert(cycle).second) {
        CirclesBudget.Add(HeapBytes(SetNodeBytes) + HeapBytes(k * sizeof(uint32_t)),
                          static_cast<double>(k) * sizeof(double));
    }
}

// Every shortest path from s to u, each with the link u -> s, as cycles. The path is built
// backwards, from u down to s.
void EnumerateClosedPaths(uint32_t s, uint32_t u, std::vector<uint32_t>& path, std::vector<TStepFrame>& stack,
                          std::vector<uint32_t>& cycle)
{
    const std::size_t* inOffsets = InLinks.Offsets.data();
    const uint32_t* in = InLinks.Targets.data();
    const uint32_t* distance = Distance.data();
    path.assign(1, u);
    stack.assign(1, TStepFrame{u, inOffsets[u - 1]});
    for (std::size_t step = 1; !stack.empty(); ++step) {
        PollInterruptAt(step);
        TStepFrame& frame = stack.back();
        const uint32_t v = frame.Node;
        if (v == s) {
            RecordCycle(path, cycle);
            stack.pop_back();
            path.pop_back();
            continue;
        }
        const uint32_t wanted = distance[v - 1] - 1;
        const std::size_t end = inOffsets[v];
        std::size_t next = frame.Next;
        while (next < end && distance[in[next] - 1] != wanted) {
            ++next;
        }
        if (next == end) {
            stack.pop_back();
            path.pop_back();
            continue;
        }
        frame.Next = next + 1;
        const uint32_t p = in[next];
        path.push_back(p);
        stack.push_back({p, inOffsets[p - 1]});
    }
}

}  // namespace

void ForgetState()
{
    Graph.Clear();
    std::vector<std::set<std::vector<uint32_t>>>().swap(Circles);
    OutLinks = TPackedLists();
    InLinks = TPackedLists();
    std::vector<uint32_t>().swap(Component);
    std::vector<uint32_t>().swap(Distance);
    std::vector<uint8_t>().swap(IsTarget);
    CirclesBudget = TResultBudget();
    pInputGraph = nullptr;
    NumberOfLinksInGraph = 0;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 1 && nrhs != 2) {
        mexErrMsgTxt(" one or two input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("one or two output arguments allowed.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    Graph.SetDir(dirDirect, false);
    Graph.Assign(pInputGraph);
    // floor(x), not rounded: 0.9 is false, -0.2 and NaN are true. An empty flag is false.
    SkipTrivialCircles = false;
    if (nrhs >= 2 && !(IsReadableAsNumbers(prhs[1]) && mxIsEmpty(prhs[1]))) {
        SkipTrivialCircles = std::floor(ReadScalar(prhs[1], "SkipTrivialCircles")) != 0.0;
    }
    Graph.SortNodes();
    NumberOfLinksInGraph = Graph.LinkCount;
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = Graph.NodeCount;
    // Per node: the offsets of both packed lists; the component search's order, lowest order,
    // component, open stack entry and frame; the distance, the queue entry and the target flag.
    // Per link: its entry in both packed lists.
    constexpr double BytesPerNode = 2 * sizeof(std::size_t) + 4 * sizeof(uint32_t) + 2 * sizeof(std::size_t) +
                                    2 * sizeof(uint32_t) + sizeof(uint8_t);
    double entries = 0;
    for (const std::vector<uint32_t>& list : Graph.NodeLinks) {
        entries += static_cast<double>(list.size());
    }
    RequireMemory(static_cast<double>(n) * BytesPerNode + 2 * entries * sizeof(uint32_t));
    OutLinks = TPackedLists(Graph.NodeLinks);
    InLinks = OutLinks.Reversed();
    uint32_t componentCount = 0;
    Component = StrongComponents(OutLinks, componentCount);
    Distance.assign(n, Unreached);
    IsTarget.assign(n, 0);
    // A trivial cycle closes a path of one or two nodes, from a node at distance 0 or 1.
    const uint32_t shortest = SkipTrivialCircles ? 2 : 0;
    std::vector<uint32_t> queue;
    std::vector<uint32_t> path;
    std::vector<TStepFrame> stack;
    std::vector<uint32_t> cycle;
    for (uint32_t s = 1; s <= n; ++s) {
        PollInterrupt();
        SourceNodeNumber = s;
        if (InLinks.Length(s) == 0) {
            continue;
        }
        FindDistances(s, queue);
        for (std::size_t e = InLinks.Offsets[s - 1]; e < InLinks.Offsets[s]; ++e) {
            const uint32_t u = InLinks.Targets[e];
            const uint32_t d = Distance[u - 1];
            if (d != Unreached && d >= shortest) {
                EnumerateClosedPaths(s, u, path, stack, cycle);
            }
        }
        for (uint32_t v : queue) {
            Distance[v - 1] = Unreached;
        }
    }
    OutLinks = TPackedLists();
    InLinks = TPackedLists();
    std::vector<uint32_t>().swap(Component);
    std::vector<uint32_t>().swap(Distance);
    std::vector<uint8_t>().swap(IsTarget);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    // The cycles stay held while their matrices are made.
    RequireMemory(CirclesBudget.HostBytes());
    std::vector<std::size_t> lengths;
    for (std::size_t k = 0; k < Circles.size(); ++k) {
        if (!Circles[k].empty()) {
            lengths.push_back(k);
        }
    }
    const std::size_t count = lengths.size();
    const char* fields[] = {"CircleLength", "NumberOfCircles", "Circles"};
    mxArray* byLength = mxCreateStructMatrix(count, 1, 3, fields);
    double* counts = nullptr;
    if (nlhs == 2) {
        plhs[1] = mxCreateDoubleMatrix(1, count + 1, mxREAL);
        counts = mxGetPr(plhs[1]);
    }
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t k = lengths[n];
        std::set<std::vector<uint32_t>>& cycles = Circles[k];
        const std::size_t c = cycles.size();
        mxArray* matrix = mxCreateDoubleMatrix(k, c, mxREAL);
        double* values = mxGetPr(matrix);
        for (const std::vector<uint32_t>& one : cycles) {
            PollInterrupt(k);
            values = std::copy(one.begin(), one.end(), values);
        }
        std::set<std::vector<uint32_t>>().swap(cycles);
        if (counts != nullptr) {
            counts[n] = static_cast<double>(c);
        }
        mxSetField(byLength, n, "CircleLength", mxCreateDoubleScalar(static_cast<double>(k)));
        mxSetField(byLength, n, "NumberOfCircles", mxCreateDoubleScalar(static_cast<double>(c)));
        mxSetField(byLength, n, "Circles", matrix);
    }
    ForgetState();
    SetOutput(nlhs, plhs, 0, byLength);
}
