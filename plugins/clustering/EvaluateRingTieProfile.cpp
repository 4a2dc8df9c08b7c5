// Ring tie profile: everything nwRingCohesion computes (the rings around every chosen root, their
// per-radius records and the means over all roots), and for every link (u, v) that some root's
// expansion examined, how often over all roots it pointed inwards, stayed within a ring or
// reached v first.
//
// S = nwRingTieProfile(Graph [, NodeIDs [, Direction [, MaxRadius]]])
//
// Method: the ring engine (RingEngine.cpp), with one flat counter triple per entry of the
// neighbour lists, so that counting a link costs one increment. "LinksData" lists the examined
// links by source, then target, ascending; under 'both' a link enters two lists and the listed
// links can outnumber the rows of "Data" up to twice, so the matrix has as many rows as the
// larger of the two counts.
//
// The counters and "LinksData" follow from the graph's lists; both are checked against the memory
// budget before they are made.
//
// Cost: that of nwRingCohesion, plus O(L) for the counters and the matrix.
#include <algorithm>
#include <cstdint>

#include "HostAdapter.h"
#include "PluginFrame.h"
#include "RingEngine.h"

uint32_t NumberOfLinksInGraph = 0;
TLinkCounts LinkPathData;

namespace {

// The n-by-5 rows [u v In At Out] of the examined links, followed by rows of 0 up to the larger
// of the number of rows of "Data" and the number of examined links.
mxArray* BuildLinksData()
{
    const TNodeLists& lists = Graph.NodeLinks;
    std::size_t examined = 0;
    for (std::size_t e = 0; e < LinkPathData.In.size(); ++e) {
        PollInterruptAt(e);
        if (LinkPathData.In[e] != 0 || LinkPathData.At[e] != 0 || LinkPathData.Out[e] != 0) {
            ++examined;
        }
    }
    const std::size_t rows = std::max<std::size_t>(NumberOfLinksInGraph, examined);
    RequireMemory(static_cast<double>(rows) * 5 * sizeof(double));
    mxArray* matrix = mxCreateDoubleMatrix(rows, 5, mxREAL);
    double* column = mxGetPr(matrix);
    std::size_t i = 0;
    for (std::size_t u = 0; u < lists.size(); ++u) {
        PollInterrupt(lists[u].size() + 1);
        const std::size_t slot = LinkPathData.Offsets[u];
        for (std::size_t j = 0; j < lists[u].size(); ++j) {
            const std::size_t e = slot + j;
            if (LinkPathData.In[e] == 0 && LinkPathData.At[e] == 0 && LinkPathData.Out[e] == 0) {
                continue;
            }
            column[i] = static_cast<double>(u + 1);
            column[rows + i] = static_cast<double>(lists[u][j]);
            column[2 * rows + i] = static_cast<double>(LinkPathData.In[e]);
            column[3 * rows + i] = static_cast<double>(LinkPathData.At[e]);
            column[4 * rows + i] = static_cast<double>(LinkPathData.Out[e]);
            ++i;
        }
    }
    return matrix;
}

}  // namespace

void ForgetState()
{
    LinkPathData.Clear();
    NumberOfLinksInGraph = 0;
    ForgetRingState();
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    RingSetInputParameters(nlhs, nrhs, prhs);
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    RingPrepareToRun(nrhs, prhs);
    NumberOfLinksInGraph = Graph.LinkCount;
    LinkPathData.Reset(Graph.NodeLinks);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    RingPerformCalculations(&LinkPathData);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    mxArray* average = nullptr;
    mxArray* summary = nullptr;
    RingBuildAverages(&average, &summary);
    mxArray* links = BuildLinksData();
    const char* fields[] = {"KCCData", "KCCDataAverage", "Summary", "LinksData"};
    mxArray* result = mxCreateStructMatrix(1, 1, 4, fields);
    mxSetFieldByNumber(result, 0, 0, KCCDataCellArray);
    mxSetFieldByNumber(result, 0, 1, average);
    mxSetFieldByNumber(result, 0, 2, summary);
    mxSetFieldByNumber(result, 0, 3, links);
    KCCDataCellArray = nullptr;
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
