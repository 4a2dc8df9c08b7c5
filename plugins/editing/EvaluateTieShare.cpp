// Mutual link weight shares.
//
// P = nwTieShare(G)
//
// For every node i and every node j linked to i in either direction, the row (i, j, p_ij) with
// p_ij = (w(i, j) + w(j, i)) / s(i): the weight that i and j exchange over the strength of i, the
// total weight of i's distinct out- and in-links (a self-loop counts twice and gives p_ii = 0).
// Rows are ascending by i and, for one i, by j. The graph is loaded with the direction 'direct';
// a link repeated in "Data" counts once, with the weight of its first row.
//
// The neighbours of i in either direction are the merge of its out-list with its in-list, both
// ascending (the in-lists are the out-lists packed and reversed), and a weight w(a, b) is found by
// binary search in a's ascending out-list.
//
// Cost: O(M) to load the M rows (the core's counting sorts), then O(L log d) for the L distinct
// links and out-degrees d. Every pass over the nodes and rows polls for Ctrl-C; the output, of up
// to two rows per distinct link, and the strengths are checked against the memory budget before
// they are made.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "HostAdapter.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticWeightedGraph.h"

TStaticWeightedGraph Graph;
mxArray* pOutGraphLinks = nullptr;

void ForgetState()
{
    Graph.Clear();
    pOutGraphLinks = nullptr;
}

// The weight of the link from a to b: 0 when a equals b or there is no such link.
static double GetWeight(uint32_t a, uint32_t b)
{
    if (a == b) {
        return 0.0;
    }
    const std::vector<uint32_t>& targets = Graph.NodeLinks[a - 1];
    const auto at = std::lower_bound(targets.begin(), targets.end(), b);
    if (at == targets.end() || *at != b) {
        return 0.0;
    }
    return Graph.LinkWeights[a - 1][static_cast<std::size_t>(at - targets.begin())];
}

static double GetMutualWeight(uint32_t a, uint32_t b)
{
    return GetWeight(a, b) + GetWeight(b, a);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray*[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 3) {
        mexErrMsgTxt("One, two or three input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray* prhs[])
{
    Graph.SetDir(dirDirect, false);
    Graph.Assign(prhs[0]);
    const uint32_t n = Graph.NodeCount;

    // In-lists of every node, ascending.
    const TPackedLists inLists = TPackedLists(Graph.NodeLinks).Reversed();
    // U[i]: the union of i's out-list and in-list, ascending; first counted, then written.
    auto forEachNeighbour = [&](uint32_t i, auto visit) {
        const std::vector<uint32_t>& out = Graph.NodeLinks[i - 1];
        const uint32_t* in = inLists.Targets.data() + inLists.Offsets[i - 1];
        const uint32_t* inEnd = inLists.Targets.data() + inLists.Offsets[i];
        PollInterrupt(out.size() + static_cast<std::size_t>(inEnd - in) + 1);
        auto o = out.begin();
        while (o != out.end() || in != inEnd) {
            uint32_t j;
            if (in == inEnd || (o != out.end() && *o < *in)) {
                j = *o++;
            } else if (o == out.end() || *in < *o) {
                j = *in++;
            } else {
                j = *o++;
                ++in;
            }
            visit(j);
        }
    };
    std::size_t k = 0;
    for (uint32_t i = 1; i <= n; ++i) {
        forEachNeighbour(i, [&](uint32_t) { ++k; });
    }
    RequireMemory(3.0 * static_cast<double>(k) * sizeof(double));
    pOutGraphLinks = mxCreateDoubleMatrix(k, 3, mxREAL);
    double* rows = mxGetPr(pOutGraphLinks);
    std::size_t r = 0;
    for (uint32_t i = 1; i <= n; ++i) {
        forEachNeighbour(i, [&](uint32_t j) {
            rows[r] = i;
            rows[k + r] = j;
            ++r;
        });
    }
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = Graph.NodeCount;
    RequireMemory((static_cast<double>(n) + 1) * sizeof(double));
    std::vector<double> s(static_cast<std::size_t>(n) + 1, 0.0);
    for (uint32_t i = 1; i <= n; ++i) {
        const std::vector<uint32_t>& targets = Graph.NodeLinks[i - 1];
        const std::vector<double>& weights = Graph.LinkWeights[i - 1];
        PollInterrupt(targets.size() + 1);
        for (std::size_t e = 0; e < targets.size(); ++e) {
            s[i] += weights[e];
            s[targets[e]] += weights[e];
        }
    }
    const std::size_t k = mxGetM(pOutGraphLinks);
    double* rows = mxGetPr(pOutGraphLinks);
    for (std::size_t r = 0; r < k; ++r) {
        PollInterruptAt(r);
        const uint32_t i = static_cast<uint32_t>(rows[r]);
        const uint32_t j = static_cast<uint32_t>(rows[k + r]);
        rows[2 * k + r] = GetMutualWeight(i, j) / s[i];
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    SetOutput(nlhs, plhs, 0, pOutGraphLinks);
    ForgetState();
}
