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
// The graph is loaded once, in the chosen direction (each node's targets), and packed into flat
// arrays; the sources of every node are those lists reversed, which gives the same ascending lists
// as loading "Data" again in the opposite direction (under 'both' the reversed lists are the lists).
//
// Cost: O(M + N) to load the M rows and O(N + L) to pack and reverse the L distinct links; then
// O(N + L) per iteration.
//
// An iteration polls for Ctrl-C between blocks of about 2^14 nodes and list entries. Before
// anything is allocated, the scores, the packed lists, the lengths of every iteration and the
// host's copies of them in the result are charged to the memory budget.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "SweepBlocks.h"
#include "TStaticGraph.h"

uint32_t NumberOfIterations = 50;
// The graph loaded with the chosen direction; released at the end of every call, or at the start
// of the next one when an error ended the call.
std::unique_ptr<TStaticGraph> GraphDirect;
uint32_t NumberOfNodes = 0;
// Per node ID (slot 0 not output): (authority, hub score).
std::vector<std::pair<double, double>> Weights;
bool ShowProgress = false;
// Per iteration: (authority length / N, hub length / N), before scaling.
std::vector<std::pair<double, double>> AverageScore;

namespace {

// One block of an iteration: sets next[v] to (authority, hub score) from the scores w of the last
// iteration for the nodes first..last, and adds their squares to sumA and sumH, in node order.
// Kept out of line, with the sums in locals, so that they stay in registers while the iteration
// polls for Ctrl-C between blocks.
__attribute__((noinline)) void IterateBlock(const TPackedLists& sources, const TPackedLists& targets,
                                            const std::pair<double, double>* w, std::pair<double, double>* next,
                                            uint32_t first, uint32_t last, double& sumA, double& sumH)
{
    const std::size_t* sourceStart = sources.Offsets.data();
    const uint32_t* sourceIds = sources.Targets.data();
    const std::size_t* targetStart = targets.Offsets.data();
    const uint32_t* targetIds = targets.Targets.data();
    double squaresA = sumA;
    double squaresH = sumH;
    for (uint32_t v = first; v <= last; ++v) {
        double a = 0.0;
        for (std::size_t k = sourceStart[v - 1]; k < sourceStart[v]; ++k) {
            a += w[sourceIds[k]].second;
        }
        double h = 0.0;
        for (std::size_t k = targetStart[v - 1]; k < targetStart[v]; ++k) {
            h += w[targetIds[k]].first;
        }
        next[v] = {a, h};
        squaresA += a * a;
        squaresH += h * h;
    }
    sumA = squaresA;
    sumH = squaresH;
}

}  // namespace

void DisplayProgressUpdate(unsigned current, unsigned total)
{
    ReportProgress(current, total, ShowProgress);
}

void ForgetState()
{
    std::vector<std::pair<double, double>>().swap(AverageScore);
    std::vector<std::pair<double, double>>().swap(Weights);
    GraphDirect.reset();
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
    ForgetState();
    GraphDirect = std::make_unique<TStaticGraph>();
    const EDirection direction = ArgGiven(nrhs, prhs, 2) ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    GraphDirect->SetDir(direction, false);
    GraphDirect->Assign(prhs[0]);
    NumberOfNodes = GraphDirect->NodeCount;
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = NumberOfNodes;
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    std::size_t entries = 0;
    for (const std::vector<uint32_t>& list : GraphDirect->NodeLinks) {
        entries += list.size();
    }
    // Held to the end: the scores and the lengths of every iteration. Beside them, while the
    // iterations run, the next scores and the lists packed both ways; then, in their place, the
    // result's "Average", "NodeID", "Authority" and "Hub". A large graph or iteration count must
    // fail before any of them is touched.
    const double pairBytes = sizeof(std::pair<double, double>);
    const double held = (static_cast<double>(slots) + NumberOfIterations) * pairBytes;
    const double packed = static_cast<double>(slots) * sizeof(std::size_t) + static_cast<double>(entries) * sizeof(uint32_t);
    const double iterating = static_cast<double>(slots) * pairBytes + 2 * packed;
    const double result = (2.0 * NumberOfIterations + 3.0 * n) * sizeof(double);
    RequireMemory(held + std::max(iterating, result));
    Weights.assign(slots, {1.0, 1.0});
    AverageScore.assign(NumberOfIterations, {1.0, 1.0});
    std::vector<std::pair<double, double>> next(slots, {1.0, 1.0});

    const TPackedLists targets(GraphDirect->NodeLinks);
    const TPackedLists sources = targets.Reversed();
    const std::vector<TSweepBlock> blocks = SweepBlocks(n, [&](uint32_t v) {
        return sources.Length(v) + targets.Length(v);
    });

    if (ShowProgress) {
        DisplayProgressUpdate(0, 0);
    }
    for (uint32_t i = 0; i < NumberOfIterations; ++i) {
        if (ShowProgress) {
            DisplayProgressUpdate(i, NumberOfIterations);
        }
        double sumA = 0.0;
        double sumH = 0.0;
        uint32_t first = 1;
        for (const TSweepBlock& block : blocks) {
            IterateBlock(sources, targets, Weights.data(), next.data(), first, block.LastNode, sumA, sumH);
            first = block.LastNode + 1;
            PollInterrupt(block.Steps);
        }
        Weights.swap(next);  // next keeps the older scores, all overwritten before they are read
        const double lengthA = std::sqrt(sumA);
        const double lengthH = std::sqrt(sumH);
        std::pair<double, double>* scaled = Weights.data();
        for (uint32_t v = 1; v <= n; ++v) {
            scaled[v].first /= lengthA;
            scaled[v].second /= lengthH;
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
    ForgetState();
}
