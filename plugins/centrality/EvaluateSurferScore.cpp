// PageRank by a fixed number of sweeps.
//
// S = nwSurferScore(Graph [, NumberOfIterations [, DampingFactor [, Direction [, ShowProgress]]]])
//
// Every sweep visits the nodes in ascending ID order and sets, in place and in single precision,
// score(v) = d + (1 - d) * sum of score(p) / outdeg(p) over v's in-neighbours p, so that a node
// already sees the scores of this sweep for the nodes before it. There is no convergence test and
// no normalisation; the mean score after each sweep is recorded. The graph is loaded with the
// direction reversed, so that each node's list holds the nodes whose scores flow into it.
//
// Cost: O(M + N) to load the M rows, then O(N + L) per sweep over the L distinct links. Each
// node's share score / outdeg is kept beside its score and renewed whenever the score changes, so
// that a sweep divides once per node instead of once per link; the shares are the same single
// precision quotients, so the scores are the same too.
//
// A sweep polls for Ctrl-C between blocks of about 2^14 nodes and list entries. Before anything
// is allocated, the per-node and per-sweep vectors and the host's copies of them in the result
// are charged to the memory budget together.
#include <cstdint>
#include <utility>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "SweepBlocks.h"
#include "TStaticGraph.h"

TStaticGraph Graph;
uint32_t NumberOfLinksInGraph = 0;
uint32_t NumberOfNodes = 0;
// Per node ID (slot 0 unused): (out-degree count, score).
std::vector<std::pair<uint32_t, float>> PageRank;
float DampingFactor = 0.15f;
uint32_t NumberOfIterations = 50;
bool ShowProgress = false;
std::vector<float> AverageScore;
// Per node ID: score / out-degree, for the nodes that stand in some list.
std::vector<float> ScoreShare;

void DisplayProgressUpdate(unsigned current, unsigned total)
{
    ReportProgress(current, total, ShowProgress);
}

void ForgetState()
{
    Graph.Clear();
    std::vector<std::pair<uint32_t, float>>().swap(PageRank);
    std::vector<float>().swap(AverageScore);
    std::vector<float>().swap(ScoreShare);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 5) {
        mexErrMsgTxt("One to five input arguments allowed.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to 1  output arguments allowed.");
    }
    NumberOfIterations = 50;
    if (ArgGiven(nrhs, prhs, 1)) {
        NumberOfIterations = ReadIterationCount(prhs[1], "NumberOfIterations");
    }
    DampingFactor = 0.15f;
    if (ArgGiven(nrhs, prhs, 2)) {
        DampingFactor = static_cast<float>(ReadScalar(prhs[2], "DampingFactor"));
    }
    ShowProgress = false;
    if (ArgGiven(nrhs, prhs, 4)) {
        ShowProgress = LowBits32(RoundHalfUp(ReadScalar(prhs[4], "ShowProgress"))) != 0;
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    const EDirection direction = ArgGiven(nrhs, prhs, 3) ? TBasicGraph::GetDirection(prhs[3]) : dirDirect;
    Graph.SetDir(direction, true);
    Graph.Assign(prhs[0]);
    NumberOfNodes = Graph.NodeCount;
    NumberOfLinksInGraph = Graph.LinkCount;
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = NumberOfNodes;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    // The scores, shares and means, and beside them the result's "NodeID", "PageRank" and
    // "Average" in double: a large graph or sweep count must fail before any of them is touched.
    RequireMemory(static_cast<double>(slots) * (sizeof(std::pair<uint32_t, float>) + sizeof(float)) +
                  static_cast<double>(NumberOfIterations) * sizeof(float) +
                  (2.0 * static_cast<double>(n) + NumberOfIterations) * sizeof(double));
    PageRank.assign(slots, {0u, 0.0f});
    if (ShowProgress) {
        Disp("Pre-allocating memmory and computing node degrees. Should take few seconds.");
    }
    for (uint32_t v = 1; v <= n; ++v) {
        const std::vector<uint32_t>& inLinks = Graph.NodeLinks[v - 1];
        for (uint32_t p : inLinks) {
            ++PageRank[p].first;
        }
        PollInterrupt(inLinks.size() + 1);
    }
    ScoreShare.assign(slots, 0.0f);
    AverageScore.assign(NumberOfIterations, 0.0f);
    if (ShowProgress) {
        DisplayProgressUpdate(0, 0);
    }
    const float d = DampingFactor;
    const std::vector<uint32_t>* lists = Graph.NodeLinks.data();
    std::pair<uint32_t, float>* rank = PageRank.data();
    float* share = ScoreShare.data();
    const std::vector<TSweepBlock> blocks = SweepBlocks(n, [lists](uint32_t v) { return lists[v - 1].size(); });
    for (uint32_t j = 0; j < NumberOfIterations; ++j) {
        if (ShowProgress) {
            DisplayProgressUpdate(j, NumberOfIterations);
        }
        float total = 0.0f;
        uint32_t v = 1;
        for (const TSweepBlock& block : blocks) {
            for (; v <= block.LastNode; ++v) {
                float sum = 0.0f;
                for (uint32_t p : lists[v - 1]) {
                    sum += share[p];
                }
                const float score = (1.0f - d) * sum + d;
                rank[v].second = score;
                if (rank[v].first != 0) {
                    share[v] = score / static_cast<float>(rank[v].first);
                }
                total += score;
            }
            PollInterrupt(block.Steps);
        }
        AverageScore[j] = total / static_cast<float>(n);
    }
    if (ShowProgress) {
        DisplayProgressUpdate(NumberOfIterations, NumberOfIterations);
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const char* fields[] = {"Average", "NodeID", "PageRank"};
    mxArray* result = mxCreateStructMatrix(1, 1, 3, fields);
    const std::size_t sweeps = AverageScore.size();
    const std::size_t nodes = PageRank.empty() ? 0 : PageRank.size() - 1;
    mxArray* average = mxCreateDoubleMatrix(sweeps, 1, mxREAL);
    mxArray* nodeIds = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    mxArray* scores = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    double* averageValues = mxGetPr(average);
    for (std::size_t j = 0; j < sweeps; ++j) {
        averageValues[j] = AverageScore[j];
    }
    double* idValues = mxGetPr(nodeIds);
    double* scoreValues = mxGetPr(scores);
    for (std::size_t i = 0; i < nodes; ++i) {
        idValues[i] = static_cast<double>(i + 1);
        scoreValues[i] = PageRank[i + 1].second;
    }
    mxSetField(result, 0, "Average", average);
    mxSetField(result, 0, "NodeID", nodeIds);
    mxSetField(result, 0, "PageRank", scores);
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
