// Random directed graph with a link probability.
//
// G = nwBernoulliNet(N, p)
//
// Each ordered pair (i, j) of distinct nodes 1..N becomes a link with probability p, independently
// of the others (the directed Erdos-Renyi model G(N, p)). The C library's generator, seeded with
// the calendar time in seconds, is drawn once for every ordered pair in row-major order, the pairs
// i == j included, whose draws are discarded: two calls in the same second give the same graph.
// A draw r links the pair when r < T = floor(2147483647 * p + 0.5). The links, each of weight 1,
// go to the companion nwNewNetwork, which builds the Graph returned.
//
// Cost: N^2 draws, whatever p is, so that the generator's sequence is always the same; O(L)
// memory for the L links. The draws poll for Ctrl-C once a row and every 2^16 draws within one;
// the links to expect, with the host's copies of them, are checked against the memory budget
// before the first draw.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "GeneratorCounts.h"
#include "HostAdapter.h"
#include "PluginFrame.h"

uint32_t NumberOfNodes = 0;
double p = 0.0;
// The links drawn, (source, target), in the order of generation.
std::vector<std::pair<uint32_t, uint32_t>> LinksList;

void ForgetState()
{
    std::vector<std::pair<uint32_t, uint32_t>>().swap(LinksList);
    NumberOfNodes = 0;
    p = 0.0;
}

// The threshold T = floor(2147483647 * p + 0.5) as a signed 32-bit number. A p above 1 links
// every pair as p = 1 does; a NaN gives the most negative value, and so no links.
static int32_t DrawThreshold(double probability)
{
    if (probability > 1.0) {
        return 2147483647;
    }
    const double t = std::floor(2147483647.0 * probability + 0.5);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(t);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 2) {
        mexErrMsgTxt("Two input arguments are required");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments is allowed.");
    }
    NumberOfNodes = ReadNodeCount(prhs[0]);
    p = ReadScalar(prhs[1], "p");
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const int32_t threshold = DrawThreshold(p);
    // The links to expect, at 8 + 2 * 24 bytes each: a pair here (8 bytes, up to 24 while the list
    // doubles), then a row of three doubles handed to nwNewNetwork beside the pairs, and, once they
    // are gone, the host's own copy of those rows, which the Graph it makes keeps as its "Data".
    const double nodes = NumberOfNodes;
    const double share = threshold > 0 ? threshold / 2147483648.0 : 0.0;
    RequireMemory(nodes * (nodes - 1.0) * share * (8.0 + 2 * 24.0));
    const uint64_t n = NumberOfNodes;
    for (uint64_t i = 1; i <= n; ++i) {
        PollInterrupt(n);
        for (uint64_t j = 1; j <= n; ++j) {
            PollInterruptAt(j);
            const int r = std::rand();
            if (r < threshold && i != j) {
                LinksList.emplace_back(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
            }
        }
    }
}

extern "C" void FreeResourses(int, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t links = LinksList.size();
    mxArray* args[2];
    args[0] = mxCreateDoubleMatrix(links, 3, mxREAL);
    double* rows = mxGetPr(args[0]);
    for (std::size_t k = 0; k < links; ++k) {
        PollInterruptAt(k);
        rows[k] = LinksList[k].first;
        rows[links + k] = LinksList[k].second;
        rows[2 * links + k] = 1.0;
    }
    ForgetState();
    args[1] = mxCreateString("nwBernoulliNet");
    mexCallMATLAB(1, plhs, 2, args, "nwNewNetwork");
    mxDestroyArray(args[0]);
    mxDestroyArray(args[1]);
}
