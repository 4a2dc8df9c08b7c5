// In- and out-degree histograms of chosen nodes, with the mean degrees of their in- and
// out-neighbours per degree.
//
// [DegreeHist, NeighbourDegreeHist] = nwValencyHistograms(Graph [, NodeIDs])
//
// Degrees count rows of "Data": a repeated row counts again, a self-loop once as an in-link and
// once as an out-link. Row d + 1 of DegreeHist holds how many listed entries have in-degree d
// (column 1) and out-degree d (column 2). Row d + 1 of NeighbourDegreeHist holds, over the
// in-links of the listed entries of in-degree d, the mean in- and out-degree of the links' sources
// (columns 1 and 2), and over the out-links of the listed entries of out-degree d, the mean in-
// and out-degree of their targets (columns 3 and 4). Only listed nodes have their degrees
// recorded: a link end that is not listed counts as degree 0. Both results have N rows, N being
// the number of listed entries (1..largest ID by default), or more when a listed degree reaches N.
//
// Method: one pass over the rows counts the degrees, a second adds into each node the recorded
// degrees of the other ends of its in- and out-links, and each listed entry then adds its node's
// sums to the row of its degree. All sums are whole numbers, so the order in which they are added
// does not change them. The IDs index the per-node tables directly, or through a dense renumbering
// by sorting when the largest ID is far above the size of the input.
//
// Cost: O(M + N + D) time and memory for M rows, N listed entries and the largest listed degree D
// (plus O(M log M) time for the renumbering). Every loop over the rows, the entries or the degrees
// polls for Ctrl-C. The per-node tables, and the two results with the host's copy of them, are
// charged to the memory budget before they are made.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

const mxArray* pInputGraph = nullptr;
const mxArray* pNodeIDs = nullptr;
uint32_t NumberOfLinksInGraph = 0;
std::size_t NumberOfNodes = 0;
// The listed node IDs, in the order given, repeats kept (1..N by default).
std::vector<uint32_t> NodeIDsVector;
mxArray* ResultNodesDegreeHist = nullptr;
mxArray* ResultNodesNeighboursDegreeHist = nullptr;

namespace {

// The rounded IDs of "Data" (sources of rows 1..M, then their targets), replaced by node numbers
// when the IDs are renumbered.
std::vector<uint32_t> RoundedIDs;
uint32_t MaxDataID = 0;
// The distinct IDs of "Data", ascending, when they are renumbered (number k is Present[k - 1]);
// empty when the IDs are their own numbers.
std::vector<uint32_t> Present;
bool Renumbered = false;
// The number of the node numbers: 1..NodeSlots - 1; slot 0 belongs to no node of "Data".
std::size_t NodeSlots = 0;

// The node number of a listed ID: 0 for an ID that does not occur in "Data".
uint32_t NumberOf(uint32_t id)
{
    if (!Renumbered) {
        return id <= MaxDataID ? id : 0;
    }
    const auto found = std::lower_bound(Present.begin(), Present.end(), id);
    return found != Present.end() && *found == id ? static_cast<uint32_t>(found - Present.begin()) + 1 : 0;
}

// Numbers the IDs of "Data" 1..K in ascending order when the largest one is far above the size
// of the input, so that the per-node tables stay in proportion to it.
void NumberNodes()
{
    const uint64_t inputSize = 2 * static_cast<uint64_t>(RoundedIDs.size()) + NumberOfNodes + 1;
    Renumbered = MaxDataID > inputSize;
    if (!Renumbered) {
        NodeSlots = static_cast<std::size_t>(MaxDataID) + 1;
        return;
    }
    RenumberDensely(RoundedIDs, Present);
    NodeSlots = Present.size() + 1;
}

}  // namespace

void ForgetState()
{
    std::vector<uint32_t>().swap(NodeIDsVector);
    std::vector<uint32_t>().swap(RoundedIDs);
    std::vector<uint32_t>().swap(Present);
    NumberOfLinksInGraph = 0;
    NumberOfNodes = 0;
    MaxDataID = 0;
    Renumbered = false;
    NodeSlots = 0;
    pInputGraph = nullptr;
    pNodeIDs = nullptr;
    ResultNodesDegreeHist = nullptr;  // the host reclaims the arrays of a call that ends early
    ResultNodesNeighboursDegreeHist = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 1 && nrhs != 2) {
        mexErrMsgTxt("One, two or three input arguments required.");
    }
    if (nlhs != 2) {
        mexErrMsgTxt("Two output arguments are required.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    if (nrhs == 2) {
        pNodeIDs = prhs[1];
    }
    const TGraphData data = ValidateGraphData(pInputGraph, 2, EIdRounding::HalfUp, &RoundedIDs);
    NumberOfLinksInGraph = data.Rows;
    MaxDataID = data.MaxNodeID;
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    if (pNodeIDs != nullptr && !mxIsEmpty(pNodeIDs)) {
        NodeIDsVector = ReadNodeIDs(pNodeIDs, "NodeIDs");
    } else {
        // Every ID is listed, and gets its rows in the two histograms: six doubles, which the host
        // copies again on return.
        RequireMemory(static_cast<double>(MaxDataID) * (sizeof(uint32_t) + 2 * 6 * sizeof(double)));
        NodeIDsVector.resize(MaxDataID);
        ForEachIndex<uint64_t>(1, static_cast<uint64_t>(MaxDataID) + 1,
                                     [&](uint64_t id) { NodeIDsVector[id - 1] = static_cast<uint32_t>(id); });
    }
    NumberOfNodes = NodeIDsVector.size();
    NumberNodes();
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const std::size_t slots = NodeSlots;
    const uint32_t rows = NumberOfLinksInGraph;
    const uint32_t* sources = RoundedIDs.data();
    const uint32_t* targets = sources + rows;

    // The degrees of every node, the listed entries as node numbers, the four sums per node, and
    // the two results of at least one row per listed entry with the host's copy of them.
    RequireMemory(static_cast<double>(slots) * (2 * sizeof(uint32_t) + 1 + 4 * sizeof(uint64_t)) +
                  static_cast<double>(NumberOfNodes) * (sizeof(uint32_t) + 2 * 6 * sizeof(double) + 2 * sizeof(uint64_t)));
    std::vector<uint32_t> inDegree(slots, 0);
    std::vector<uint32_t> outDegree(slots, 0);
    ForEachIndex<uint32_t>(0, rows, [&](uint32_t r) {
        ++outDegree[sources[r]];
        ++inDegree[targets[r]];
    });
    std::vector<uint32_t> entries(NumberOfNodes);
    std::vector<uint8_t> listed(slots, 0);
    uint32_t maxDegree = 0;
    ForEachIndex<std::size_t>(0, NumberOfNodes, [&](std::size_t k) {
        const uint32_t x = NumberOf(NodeIDsVector[k]);
        entries[k] = x;
        listed[x] = 1;
        maxDegree = std::max(maxDegree, std::max(inDegree[x], outDegree[x]));
    });

    // Per node: the recorded degrees of the sources of its in-links and of the targets of its
    // out-links, summed.
    std::vector<uint64_t> sourcesIn(slots, 0), sourcesOut(slots, 0), targetsIn(slots, 0), targetsOut(slots, 0);
    ForEachIndex<uint32_t>(0, rows, [&](uint32_t r) {
        const uint32_t s = sources[r];
        const uint32_t t = targets[r];
        if (listed[s]) {
            sourcesIn[t] += inDegree[s];
            sourcesOut[t] += outDegree[s];
        }
        if (listed[t]) {
            targetsIn[s] += inDegree[t];
            targetsOut[s] += outDegree[t];
        }
    });

    const std::size_t resultRows =
        NumberOfNodes == 0 ? 0 : std::max<std::size_t>(NumberOfNodes, static_cast<std::size_t>(maxDegree) + 1);
    // Rows beyond the listed entries, for degrees of N or more.
    RequireMemory(static_cast<double>(resultRows - NumberOfNodes) * (2 * 6 * sizeof(double) + 2 * sizeof(uint64_t)));
    ResultNodesDegreeHist = mxCreateDoubleMatrix(resultRows, 2, mxREAL);
    ResultNodesNeighboursDegreeHist = mxCreateDoubleMatrix(resultRows, 4, mxREAL);
    double* histogram = mxGetPr(ResultNodesDegreeHist);
    double* means = mxGetPr(ResultNodesNeighboursDegreeHist);
    const std::size_t R = resultRows;
    std::vector<uint64_t> inLinks(R, 0), outLinks(R, 0);
    ForEachIndex<std::size_t>(0, NumberOfNodes, [&](std::size_t k) {
        const uint32_t x = entries[k];
        const uint32_t in = inDegree[x];
        const uint32_t out = outDegree[x];
        histogram[in] += 1;
        histogram[R + out] += 1;
        means[in] += static_cast<double>(sourcesIn[x]);
        means[R + in] += static_cast<double>(sourcesOut[x]);
        inLinks[in] += in;
        means[2 * R + out] += static_cast<double>(targetsIn[x]);
        means[3 * R + out] += static_cast<double>(targetsOut[x]);
        outLinks[out] += out;
    });
    ForEachIndex<std::size_t>(0, R, [&](std::size_t d) {
        if (inLinks[d] != 0) {
            means[d] /= static_cast<double>(inLinks[d]);
            means[R + d] /= static_cast<double>(inLinks[d]);
        }
        if (outLinks[d] != 0) {
            means[2 * R + d] /= static_cast<double>(outLinks[d]);
            means[3 * R + d] /= static_cast<double>(outLinks[d]);
        }
    });
}

extern "C" void FreeResourses(int, mxArray* plhs[], int, const mxArray*[])
{
    plhs[0] = ResultNodesDegreeHist;
    plhs[1] = ResultNodesNeighboursDegreeHist;
    ForgetState();
}
