// Betweenness centrality of every node, by Brandes' method for unweighted graphs.
//
// [B, NodeIDs] = nwBrandesScore(Graph, Direction [, ShowProgress])
//
// From every node with a non-empty list, a breadth-first search counts the shortest paths to each
// node it reaches and notes, per node, the nodes before it on those paths; popping the nodes in
// reverse order of discovery then adds each node's dependency, (dep(w) + 1) * paths(v) / paths(w),
// to every node v before it, and the dependency of every node but the source to its score. The
// score is the plain sum over ordered (source, target) pairs: under 'both' every unordered pair
// counts from both ends, and nothing is halved or normalised. Path counts are doubles, as the
// method's usual implementations keep them.
//
// Each search resets only the nodes it reached, and keeps the nodes before each node in one flat
// array, in the slots of that node's incoming links; the additions come in the same order as with
// one list per node, so the scores are the same to the bit.
//
// Cost: O(M + N) to load the M rows; O(N + L) memory for the L distinct links; then per source
// O(N_r + L_r) over the N_r nodes and L_r links it reaches, O(N (N + L)) at worst in all.
//
// A search polls for Ctrl-C after about every 2^14 nodes and list entries that it takes from the
// queue or the stack, between two nodes, so that its innermost loops stay as they were. Before
// anything is allocated, the working storage, the scores and the host's copy of the result are
// charged to the memory budget.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "HostAdapter.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

TStaticGraph Graph;
const mxArray* pInputGraph = nullptr;
uint32_t NumberOfLinksInGraph = 0;
uint32_t NumberOfNodes = 0;
// Per node ID (slot 0 not output): the betweenness sums.
std::vector<double> Betweeness;
bool ShowProgress = false;

namespace {

constexpr uint32_t Unreached = 0xFFFFFFFFu;
// A search polls for Ctrl-C after about this many nodes and list entries.
constexpr uint64_t StepsPerPoll = uint64_t(1) << 14;

// The working storage of the searches, per node ID (slot 0 unused). Between two searches every
// node holds Distance Unreached, Paths 0, Dependency 0 and no predecessors.
struct TSearchState {
    TPackedLists Lists;
    std::vector<std::size_t> PredStart;  // node w's predecessors: Preds[PredStart[w] ..], PredCount[w] of them
    std::vector<uint32_t> PredCount;
    std::vector<uint32_t> Preds;
    std::vector<uint32_t> Distance;
    std::vector<double> Paths;
    std::vector<double> Dependency;
    std::vector<uint32_t> Order;  // the reached nodes in order of discovery: the queue, then the stack

    explicit TSearchState(const TNodeLists& lists) : Lists(lists)
    {
        const std::size_t n = lists.size();
        PredStart.assign(n + 2, 0);
        for (uint32_t w : Lists.Targets) {
            ++PredStart[w + 1];  // every predecessor of w has w in its list
        }
        for (std::size_t w = 1; w <= n + 1; ++w) {
            PredStart[w] += PredStart[w - 1];
        }
        Preds.assign(Lists.Targets.size(), 0);
        PredCount.assign(n + 1, 0);
        Distance.assign(n + 1, Unreached);
        Paths.assign(n + 1, 0.0);
        Dependency.assign(n + 1, 0.0);
        Order.assign(n, 0);
    }

    // One search from s and its accumulation into scores; leaves the state as it found it.
    void Accumulate(uint32_t s, double* scores)
    {
        const std::size_t* listStart = Lists.Offsets.data();
        const uint32_t* neighbours = Lists.Targets.data();
        const std::size_t* predStart = PredStart.data();
        uint32_t* predCount = PredCount.data();
        uint32_t* preds = Preds.data();
        uint32_t* distance = Distance.data();
        double* paths = Paths.data();
        double* dependency = Dependency.data();
        uint32_t* order = Order.data();

        paths[s] = 1.0;
        distance[s] = 0;
        std::size_t head = 0;
        std::size_t tail = 0;
        order[tail++] = s;
        while (head < tail) {
            uint64_t steps = 0;
            while (head < tail && steps < StepsPerPoll) {
                const uint32_t v = order[head++];
                steps += listStart[v] - listStart[v - 1] + 1;
                const uint32_t next = distance[v] + 1;
                const double pathsV = paths[v];
                for (std::size_t k = listStart[v - 1]; k < listStart[v]; ++k) {
                    const uint32_t w = neighbours[k];
                    if (distance[w] == Unreached) {
                        order[tail++] = w;
                        distance[w] = next;
                    }
                    if (distance[w] == next) {
                        paths[w] += pathsV;
                        preds[predStart[w] + predCount[w]++] = v;
                    }
                }
            }
            PollInterrupt(steps);
        }
        for (std::size_t i = tail; i > 0;) {
            uint64_t steps = 0;
            while (i > 0 && steps < StepsPerPoll) {
                const uint32_t w = order[--i];
                steps += predCount[w] + 1;
                const double share = dependency[w] + 1;
                const double pathsW = paths[w];
                const uint32_t* before = preds + predStart[w];
                for (uint32_t k = 0; k < predCount[w]; ++k) {
                    const uint32_t v = before[k];
                    dependency[v] += share * (paths[v] / pathsW);
                }
                if (w != s) {
                    scores[w] += dependency[w];
                }
            }
            PollInterrupt(steps);
        }
        for (std::size_t i = 0; i < tail; ++i) {
            const uint32_t w = order[i];
            distance[w] = Unreached;
            paths[w] = 0.0;
            dependency[w] = 0.0;
            predCount[w] = 0;
        }
    }
};

}  // namespace

void DisplayProgressUpdate(unsigned current, unsigned total)
{
    ReportProgress(current, total, ShowProgress);
}

void ForgetState()
{
    Graph.Clear();
    std::vector<double>().swap(Betweeness);
    pInputGraph = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 2 || nrhs > 3) {
        mexErrMsgTxt("Two or three input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to 2 output arguments allowed.");
    }
    pInputGraph = prhs[0];
    ShowProgress = false;
    if (ArgGiven(nrhs, prhs, 2)) {
        ShowProgress = std::floor(ReadScalar(prhs[2], "ShowProgress") + 0.5) != 0.0;  // NaN turns it on
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray* prhs[])
{
    const EDirection direction = TBasicGraph::GetDirection(prhs[1]);
    Graph.SetDir(direction, false);
    Graph.Assign(pInputGraph);
    NumberOfNodes = Graph.NodeCount;
    NumberOfLinksInGraph = Graph.LinkCount;
}

extern "C" void PerformCalculations(int nlhs, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = NumberOfNodes;
    // Held to the end: the scores. Beside them, while the searches run, their working storage;
    // then, in its place, the result's B (and NodeIDs). A large graph must fail before any of
    // them is touched.
    std::size_t entries = 0;
    for (const std::vector<uint32_t>& list : Graph.NodeLinks) {
        entries += list.size();
    }
    const double slots = static_cast<double>(n) + 2;
    const double searching = slots * (2 * sizeof(std::size_t) + 3 * sizeof(uint32_t) + 2 * sizeof(double)) +
                             2.0 * static_cast<double>(entries) * sizeof(uint32_t);
    const double result = (nlhs > 1 ? 2.0 : 1.0) * static_cast<double>(n) * sizeof(double);
    RequireMemory(slots * sizeof(double) + std::max(searching, result));
    Betweeness.assign(static_cast<std::size_t>(n) + 1, 0.0);
    TSearchState search(Graph.NodeLinks);
    if (ShowProgress) {
        DisplayProgressUpdate(0, 0);
    }
    for (uint32_t s = 1; s <= n; ++s) {
        PollInterruptAt(s);
        if (!Graph.NodeLinks[s - 1].empty()) {
            search.Accumulate(s, Betweeness.data());
        }
        if (ShowProgress) {
            DisplayProgressUpdate(s, n);
        }
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t n = Betweeness.empty() ? 0 : Betweeness.size() - 1;
    mxArray* scores = mxCreateDoubleMatrix(n, 1, mxREAL);
    double* scoreValues = mxGetPr(scores);
    for (std::size_t v = 0; v < n; ++v) {
        scoreValues[v] = Betweeness[v + 1];
    }
    SetOutput(nlhs, plhs, 0, scores);
    if (nlhs > 1) {
        mxArray* ids = mxCreateDoubleMatrix(n, 1, mxREAL);
        double* idValues = mxGetPr(ids);
        for (std::size_t v = 0; v < n; ++v) {
            idValues[v] = static_cast<double>(v + 1);
        }
        SetOutput(nlhs, plhs, 1, ids);
    }
    ForgetState();
}
