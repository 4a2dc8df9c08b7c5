// Common-neighbour counts of node pairs.
//
// [Count, Pairs] = nwPairAnchoring(Graph, NodePairs [, Direction])
//
// For each row (u, v) of NodePairs, the number of nodes that stand in the neighbour lists of both
// u and v in the chosen direction: out-neighbours under 'direct', in-neighbours under 'inverse',
// all neighbours under 'both'. The pairs may be int8, int16, int32, int64 or double; each value
// has 0.5 added and is truncated toward zero, and its low 32 bits are the ID. A pair with an ID of
// 0 or above N counts 0.
//
// Both lists are ascending and free of repeats, so one merge pass counts the common entries.
//
// Cost: O(M + N) to load the graph, then O(deg u + deg v) per pair, polling for Ctrl-C as the
// lists are passed. The count per pair and the copy of the pairs are charged to the memory budget
// before the host makes them, with the host's copy of each on return.
#include <cstdint>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

TStaticGraph Graph;
const mxArray* pNodePairs = nullptr;
mxArray* pEmbeddedTiesCount = nullptr;

namespace {

// The ID of one pair value: plus 0.5, truncated toward zero, low 32 bits.
inline uint32_t PairValueToID(double value)
{
    return LowBits32(DoubleToInt64(value + 0.5));
}

uint32_t CountCommon(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    uint32_t count = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++count;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return count;
}

}  // namespace

// Counts the common neighbours of the pairs (first[i], second[i]), i < count, into output.
template <typename T>
void DoPerformCalculations(const TStaticGraph& graph, const T* first, const T* second, std::size_t count,
                           double* output)
{
    const uint32_t n = graph.NodeCount;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t u = PairValueToID(static_cast<double>(first[i]));
        const uint32_t v = PairValueToID(static_cast<double>(second[i]));
        if (u == 0 || v == 0 || u > n || v > n) {
            output[i] = 0;
            PollInterrupt();
            continue;
        }
        const std::vector<uint32_t>& a = graph.NodeLinks[u - 1];
        const std::vector<uint32_t>& b = graph.NodeLinks[v - 1];
        output[i] = CountCommon(a, b);
        PollInterrupt(a.size() + b.size() + 1);
    }
}

template <typename T>
static void CountPairs(const mxArray* pairs, std::size_t rows, double* output)
{
    const T* values = static_cast<const T*>(mxGetData(pairs));
    DoPerformCalculations<T>(Graph, values, values + rows, rows, output);
}

void ForgetState()
{
    Graph.Clear();
    pNodePairs = nullptr;
    pEmbeddedTiesCount = nullptr;  // the host reclaims the arrays of a call that ends early
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 2 && nrhs != 3) {
        mexErrMsgTxt("Two or three input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("At most two output arguments required.");
    }
    pNodePairs = prhs[1];
    // Rows without two columns to read from are refused as well (3-by-0 holds no element).
    if ((mxGetNumberOfElements(pNodePairs) > 0 || mxGetM(pNodePairs) > 0) && mxGetN(pNodePairs) != 2) {
        mexErrMsgTxt("The parameter NodePairs must be a 2-column list of pairs");
    }
}

// The bytes of the data of an array as the host holds it: all its elements, or for a sparse one
// its stored values with their row indices and its column starts.
static double ArrayDataBytes(const mxArray* array)
{
    if (mxIsSparse(array)) {
        const double stored = static_cast<double>(mxGetNzmax(array));
        return stored * (mxGetElementSize(array) + sizeof(mwIndex)) + (static_cast<double>(mxGetN(array)) + 1) * sizeof(mwIndex);
    }
    return static_cast<double>(mxGetNumberOfElements(array)) * static_cast<double>(mxGetElementSize(array));
}

extern "C" void PrepareToRun(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    const EDirection direction = ArgGiven(nrhs, prhs, 2) ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(prhs[0]);
    // The count per row and, with two outputs, the copy of the pairs, each copied again by the host
    // on return; for sparse pairs also their full values: a sparse NodePairs may have far more rows
    // than it holds in memory.
    const double rows = static_cast<double>(mxGetM(pNodePairs));
    const double outputBytes = HostArrayBytes + rows * sizeof(double) +
                               (nlhs > 1 ? HostArrayBytes + ArrayDataBytes(pNodePairs) : 0);
    RequireMemory((mxIsSparse(pNodePairs) ? 2 * rows * sizeof(double) : 0) + 2 * outputBytes);
    pEmbeddedTiesCount = mxCreateDoubleMatrix(mxGetM(pNodePairs), 1, mxREAL);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const std::size_t rows = mxGetM(pNodePairs);
    double* output = mxGetPr(pEmbeddedTiesCount);
    if (mxIsInt8(pNodePairs)) {
        CountPairs<int8_t>(pNodePairs, rows, output);
    } else if (mxIsInt16(pNodePairs)) {
        CountPairs<int16_t>(pNodePairs, rows, output);
    } else if (mxIsInt32(pNodePairs)) {
        CountPairs<int32_t>(pNodePairs, rows, output);
    } else if (mxIsInt64(pNodePairs)) {
        CountPairs<int64_t>(pNodePairs, rows, output);
    } else if (mxIsDouble(pNodePairs)) {
        if (mxIsSparse(pNodePairs)) {
            const std::vector<double> values = ElementValues(pNodePairs);
            DoPerformCalculations<double>(Graph, values.data(), values.data() + rows, rows, output);
        } else {
            CountPairs<double>(pNodePairs, rows, output);
        }
    } else {
        mexErrMsgTxt("Unsupported data type for NodePairs");
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    SetOutput(nlhs, plhs, 0, pEmbeddedTiesCount);
    pEmbeddedTiesCount = nullptr;
    if (nlhs > 1) {
        SetOutput(nlhs, plhs, 1, mxDuplicateArray(pNodePairs));
    }
    ForgetState();
}
