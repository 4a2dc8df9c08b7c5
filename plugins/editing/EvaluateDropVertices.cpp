// Removing nodes.
//
// G2 = nwDropVertices(G, NodeIDs)
//
// G2 is a copy of G whose "Data" has lost every row with a listed node as its source or target;
// the kept rows stay in their order with their three values bit for bit, and every other field
// is copied unchanged. IDs are not renumbered. Listed IDs convert as floor(x + 0.5) while the
// link ends are truncated toward zero, both truncated to 64 bits and cut to their low 32 bits.
//
// The listed IDs are held sorted (or, when the largest is small, as a bit per ID), and each row
// gets a mark; the new "Data" is built from the unmarked rows in one pass. G2 shares no data with
// G: every leaf is copied afresh and "Data" is built new.
//
// Cost: O(M log D + D) for M rows and D listed IDs (the core's renumbering sorts them by radix).
// Every pass polls for Ctrl-C; the sorted IDs, the marks and the new "Data" are checked against
// the memory budget before they are made.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "EditingArrays.h"
#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

const mxArray* pInputGraph = nullptr;
mxArray* pOutputGraph = nullptr;
const mxArray* pNodeIDs = nullptr;
uint32_t NumberOfLinksInGraph = 0;
// The nodes to remove: distinct IDs ascending.
std::vector<uint32_t> NodesCollection;
// One mark per row of "Data": 1 for the rows to drop.
std::vector<uint8_t> LinksIndecesToRemove;

void ForgetState()
{
    std::vector<uint32_t>().swap(NodesCollection);
    std::vector<uint8_t>().swap(LinksIndecesToRemove);
    NumberOfLinksInGraph = 0;
    pInputGraph = nullptr;
    pNodeIDs = nullptr;
    pOutputGraph = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 2) {
        mexErrMsgTxt("Two input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    pNodeIDs = prhs[1];
    NumberOfLinksInGraph = static_cast<uint32_t>(mxGetM(ValidateGraphShape(pInputGraph, 3)));
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    std::vector<uint32_t> ids = ReadEditingNodeIDs(pNodeIDs, "NodeIDs");
    // The distinct IDs ascending. The core's renumbering finds them by a radix sort or a table,
    // polling for Ctrl-C, with up to 32 bytes per ID; it numbers positions in 32 bits.
    if (ids.size() < (uint64_t(1) << 32)) {
        RequireMemory(32.0 * static_cast<double>(ids.size()));
        RenumberDensely(ids, NodesCollection);
    } else {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        NodesCollection.assign(ids.begin(), ids.end());
    }
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const mxArray* data = ValidateGraphShape(pInputGraph, 3);
    const std::size_t rows = NumberOfLinksInGraph;
    const double* values = mxGetPr(data);

    // The marks, then the new "Data" of at most every row; beside them a bit per ID when the
    // largest listed ID is small beside the input and the bits fit, else a search.
    const double rowBytes = static_cast<double>(rows) * (sizeof(uint8_t) + 3 * sizeof(double));
    const uint32_t largest = NodesCollection.empty() ? 0 : NodesCollection.back();
    const bool direct = !NodesCollection.empty() &&
                        static_cast<uint64_t>(largest) <= 64 * (static_cast<uint64_t>(rows) + NodesCollection.size()) &&
                        FitsInMemoryBudget(rowBytes + (static_cast<double>(largest) + 1) / 8);
    if (!direct) {
        RequireMemory(rowBytes);
    }
    LinksIndecesToRemove.assign(rows, 0);
    std::size_t dropped = 0;
    if (!NodesCollection.empty()) {
        std::vector<bool> listed;
        if (direct) {
            listed.assign(static_cast<std::size_t>(largest) + 1, false);
            for (std::size_t k = 0; k < NodesCollection.size(); ++k) {
                PollInterruptAt(k);
                listed[NodesCollection[k]] = true;
            }
        }
        auto isListed = [&](uint32_t id) {
            if (direct) {
                return id <= largest && listed[id];
            }
            return std::binary_search(NodesCollection.begin(), NodesCollection.end(), id);
        };
        ForEachIndex(rows, [&](std::size_t i) {
            if (isListed(TruncatedNodeID(values[i])) || isListed(TruncatedNodeID(values[rows + i]))) {
                LinksIndecesToRemove[i] = 1;
                ++dropped;
            }
        });
    }

    const std::size_t kept = rows - dropped;
    mxArray* newData = mxCreateDoubleMatrix(kept, 3, mxREAL);
    double* out = mxGetPr(newData);
    for (int column = 0; column < 3; ++column) {
        const double* from = values + column * rows;
        double* to = out + column * kept;
        std::size_t k = 0;
        ForEachIndex(rows, [&](std::size_t i) {
            if (LinksIndecesToRemove[i] == 0) {
                to[k++] = from[i];
            }
        });
    }
    pOutputGraph = CopyGraphReplacing(pInputGraph, newData);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    SetOutput(nlhs, plhs, 0, pOutputGraph);
    ForgetState();
}
