// A test-only plug-in for the benchmarks:
//   nwBenchProbe(G, 'core') loads G with the core's TStaticGraph::Assign;
//   nwBenchProbe(G, 'sets') reads the same lists with one ordered-set insertion per row and copies
//   them into per-node vectors; both give the node count;
//   nwBenchProbe([], 'trim') hands the memory that the process has freed back to the system, so
//   that the next measurement sees its own peak.
#include <malloc.h>

#include <set>
#include <string>
#include <vector>

#include "GraphValidation.h"
#include "HostAdapter.h"
#include "TStaticGraph.h"

namespace {
std::string Mode;
double Result = 0;
}

void ForgetState()  // its containers are locals of the stages
{
    Result = 0;
}

extern "C" void SetInputParameters(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    char mode[8] = {0};
    if (nrhs != 2 || ReadString(prhs[1], mode, sizeof mode) != 0) {
        mexErrMsgTxt("nwBenchProbe(G, 'core' or 'sets'), or nwBenchProbe([], 'trim')");
    }
    Mode = mode;
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[]) {}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray* prhs[])
{
    if (Mode == "trim") {
        malloc_trim(0);
        Result = 0;
        return;
    }
    if (Mode == "core") {
        TStaticGraph graph;
        graph.Assign(prhs[0]);
        Result = graph.NodeCount;
        return;
    }
    const TGraphData data = ValidateGraphData(prhs[0], 2, EIdRounding::HalfDown);
    std::vector<std::set<uint32_t>> sets(data.MaxNodeID);
    for (uint32_t r = 0; r < data.Rows; ++r) {
        const uint32_t s = RoundedNodeID(data.Values[r], EIdRounding::HalfDown);
        const uint32_t t = RoundedNodeID(data.Values[data.Rows + r], EIdRounding::HalfDown);
        sets[s - 1].insert(t);
    }
    TNodeLists lists(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        lists[i].assign(sets[i].begin(), sets[i].end());
    }
    Result = static_cast<double>(lists.size());
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    SetOutput(nlhs, plhs, 0, mxCreateDoubleScalar(Result));
}

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
