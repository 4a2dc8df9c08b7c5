// HITS hub and authority scores by a fixed number of synchronous iterations.
//
// S = nwHubAuthority(Graph [, NumberOfIterations [, Direction [, ShowProgress]]])
//
// Every iteration sets, from the scores of the previous one (1.0 everywhere at the start), each
// node's authority to the sum of the hub scores of the nodes linking to it and its hub score to
// the sum of the authorities of the nodes it links to, then scales both vectors to unit Euclidean
// length; the two lengths before scaling, divided by N, are recorded per iteration. This is the
// power iteration of Kleinberg's HITS, in double precision, without a convergence test.
//
// The graph is held twice: once in the chosen direction (each node's targets) and once reversed
// (each node's sources). The reversed lists are built from the forward ones, which gives the same
// ascending lists as loading "Data" again; under 'both' one object serves as both.
//
// Cost: O(M + N) to load the M rows and O(N + L) to reverse the L distinct links; then O(N + L)
// per iteration, over the lists packed into flat arrays.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

uint32_t NumberOfIterations = 50;
TStaticGraph* GraphDirect = nullptr;
TStaticGraph* GraphInverse = nullptr;  // equals GraphDirect under 'both'
uint32_t NumberOfNodes = 0;
// Per node ID (slot 0 not output): (authority, hub score).
std::vector<std::pair<double, double>> Weights;
bool ShowProgress = false;
// Per iteration: (authority length / N, hub length / N), before scaling.
std::vector<std::pair<double, double>> AverageScore;

namespace {

// Releases the graph objects, the shared one once, and leaves both pointers null.
void ReleaseGraphs()
{
    if (GraphInverse != GraphDirect) {
        delete GraphInverse;
    }
    delete GraphDirect;
    GraphInverse = nullptr;
    GraphDirect = nullptr;
}

// Releases what a call that ended in an error left behind, when the host unloads the plug-in.
struct TGraphRelease {
    ~TGraphRelease() { ReleaseGraphs(); }
} GraphRelease;

// Fills inverse with the lists of forward reversed: u stands in the list of v exactly when v
// stands in the list of u. Walking u in ascending order keeps every new list ascending.
void ReverseLists(const TStaticGraph& forward, TStaticGraph& inverse)
{
    const TNodeLists& lists = forward.NodeLinks;
    std::vector<uint32_t> counts(lists.size(), 0);
    for (const std::vector<uint32_t>& list : lists) {
        for (uint32_t v : list) {
            ++counts[v - 1];
        }
    }
    TNodeLists reversed(lists.size());
    for (std::size_t v = 0; v < lists.size(); ++v) {
        reversed[v].reserve(counts[v]);
    }
    for (std::size_t u = 0; u < lists.size(); ++u) {
        for (uint32_t v : lists[u]) {
            reversed[v - 1].push_back(static_cast<uint32_t>(u + 1));
        }
    }
    inverse.NodeLinks.swap(reversed);
    inverse.NodeCount = forward.NodeCount;
    inverse.LinkCount = forward.LinkCount;
}

}  // namespace

void DisplayProgressUpdate(unsigned current, unsigned total)
{
    ReportProgress(current, total, ShowProgress);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    if (nrhs < 1 || nrhs > 4) {
        mexErrMsgTxt("One to four input arguments allowed.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to 1  output arguments allowed.");
    }
    NumberOfIterations = 50;
    if (ArgGiven(nrhs, prhs, 1)) {
        NumberOfIterations = ReadIterationCount(prhs[1], "NumberOfIterations");
    }
    ShowProgress = false;
    if (ArgGiven(nrhs, prhs, 3)) {
        ShowProgress = LowBits32(RoundHalfUp(ReadScalar(prhs[3], "ShowProgress"))) != 0;
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ReleaseGraphs();
    Weights.clear();
    AverageScore.clear();
    GraphDirect = new TStaticGraph();
    const EDirection direction = ArgGiven(nrhs, prhs, 2) ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    GraphDirect->SetDir(direction, false);
    GraphDirect->Assign(prhs[0]);
    if (GraphDirect->Dir == dirBoth) {
        GraphInverse = GraphDirect;
    } else {
        GraphInverse = new TStaticGraph();
        GraphInverse->SetDir(GraphDirect->Dir, true);
        ReverseLists(*GraphDirect, *GraphInverse);
    }
    NumberOfNodes = GraphDirect->NodeCount;
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = NumberOfNodes;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    Weights.assign(slots, {1.0, 1.0});
    AverageScore.assign(NumberOfIterations, {1.0, 1.0});
    std::vector<std::pair<double, double>> next(slots, {1.0, 1.0});

    const TPackedLists targets(GraphDirect->NodeLinks);
    const TPackedLists sources(GraphInverse->NodeLinks);
    const std::size_t* targetStart = targets.Offsets.data();
    const uint32_t* targetIds = targets.Targets.data();
    const std::size_t* sourceStart = sources.Offsets.data();
    const uint32_t* sourceIds = sources.Targets.data();

    if (ShowProgress) {
        DisplayProgressUpdate(0, 0);
    }
    for (uint32_t i = 0; i < NumberOfIterations; ++i) {
        if (ShowProgress) {
            DisplayProgressUpdate(i, NumberOfIterations);
        }
        const std::pair<double, double>* w = Weights.data();
        double sumA = 0.0;
        double sumH = 0.0;
        for (uint32_t v = 1; v <= n; ++v) {
            double a = 0.0;
            for (std::size_t k = sourceStart[v - 1]; k < sourceStart[v]; ++k) {
                a += w[sourceIds[k]].second;
            }
            double h = 0.0;
            for (std::size_t k = targetStart[v - 1]; k < targetStart[v]; ++k) {
                h += w[targetIds[k]].first;
            }
            next[v] = {a, h};
            sumA += a * a;
            sumH += h * h;
        }
        Weights.swap(next);  // next keeps the older scores, all overwritten before they are read
        const double lengthA = std::sqrt(sumA);
        const double lengthH = std::sqrt(sumH);
        for (uint32_t v = 1; v <= n; ++v) {
            Weights[v].first /= lengthA;
            Weights[v].second /= lengthH;
        }
        AverageScore[i] = {lengthA / static_cast<double>(n), lengthH / static_cast<double>(n)};
    }
    if (ShowProgress) {
        DisplayProgressUpdate(NumberOfIterations, NumberOfIterations);
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const char* fields[] = {"Average", "NodeID", "Authority", "Hub"};
    mxArray* result = mxCreateStructMatrix(1, 1, 4, fields);
    const std::size_t iterations = AverageScore.size();
    const std::size_t nodes = Weights.empty() ? 0 : Weights.size() - 1;
    mxArray* average = mxCreateDoubleMatrix(iterations, 2, mxREAL);
    mxArray* nodeIds = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    mxArray* authority = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    mxArray* hub = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    double* averageValues = mxGetPr(average);
    for (std::size_t i = 0; i < iterations; ++i) {
        averageValues[i] = AverageScore[i].first;
        averageValues[iterations + i] = AverageScore[i].second;
    }
    double* idValues = mxGetPr(nodeIds);
    double* authorityValues = mxGetPr(authority);
    double* hubValues = mxGetPr(hub);
    for (std::size_t v = 0; v < nodes; ++v) {
        idValues[v] = static_cast<double>(v + 1);
        authorityValues[v] = Weights[v + 1].first;
        hubValues[v] = Weights[v + 1].second;
    }
    mxSetField(result, 0, "Average", average);
    mxSetField(result, 0, "NodeID", nodeIds);
    mxSetField(result, 0, "Authority", authority);
    mxSetField(result, 0, "Hub", hub);
    SetOutput(nlhs, plhs, 0, result);
    std::vector<std::pair<double, double>>().swap(AverageScore);
    std::vector<std::pair<double, double>>().swap(Weights);
    ReleaseGraphs();
}
