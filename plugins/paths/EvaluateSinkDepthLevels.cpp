// Flow-hierarchy levels: the longest path from each node down to a node without out-links.
//
// S = nwSinkDepthLevels(Graph [, MaxDepth [, DisplayDebugInfo]])
//
// The nodes are the IDs that the companion nwVertexRoster lists for the graph (truncated toward
// zero). A node that is the source of no row of "Data" gets level 0; any other node gets level
// p + 1 in the first pass p + 1 after all its distinct targets have a level, p being the highest
// of them. Nodes on a cycle, above one, or linking to an ID the roster does not list, and nodes
// whose level would exceed MaxDepth, get none. Passes end when every node has a level, when a pass
// gives none, or after pass MaxDepth; D is the number of passes made.
//
// The passes peel the graph in the manner of Kahn's topological order: every node counts the rows
// leaving it whose target has no level yet (a row into an ID the roster does not list never gets
// one), and each node that gets a level lowers the count of the sources of the rows into it, so
// the nodes of the next pass are exactly those whose count reached zero. The copies of a repeated
// row all fall in the same pass, so they change no pass. This gives the same passes as rescanning
// all remaining nodes in every pass.
//
// Cost: O(N log N) to sort the roster of N IDs, O(M) (O(M log N) when the IDs are sparse) to
// enter the M rows, then O(M + N) for the peeling.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Conversions.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "MLDebugHelper.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

namespace {

// The rows of "Data" whose source is listed, over the positions of the listed nodes in Nodes: the
// sources of the rows into node b (those between listed nodes, repeats kept) are
// Sources[Offsets[b]] .. Sources[Offsets[b + 1] - 1], and OutRows[a] counts every row out of node
// a, the rows into an unlisted ID included.
struct TLinkTable {
    std::vector<uint32_t> Offsets;
    std::vector<uint32_t> Sources;
    std::vector<uint32_t> OutRows;
};

constexpr uint32_t NoLevel = std::numeric_limits<uint32_t>::max();
constexpr uint32_t NotListed = std::numeric_limits<uint32_t>::max();

const char* const ResultFieldNames[] = {"NodeIDs", "NodeScores", "Hist", "k", "Average"};

}  // namespace

const mxArray* pInputGraph = nullptr;
uint32_t MaxDeapth = 0;
uint32_t NumberOfNodes = 0;
uint32_t NumberOfLinksInGraph = 0;
// Entry p: the number of nodes that got level p in pass p.
std::vector<uint32_t> Histogram;
TLinkTable Links;
// The level of each listed node, by its position in Nodes; NoLevel for none.
std::vector<uint32_t> NodeScores;
// The listed node IDs, ascending and distinct.
std::vector<uint32_t> Nodes;
bool DisplayDebugInfo = false;
TMLDebugHelper MLDebugHelper;

// The rounded IDs of "Data" (sources, then targets), from the check of the input until the links
// are built.
static std::vector<uint32_t> RoundedIDs;

void ForgetState()
{
    std::vector<uint32_t>().swap(Histogram);
    Links = TLinkTable();
    std::vector<uint32_t>().swap(NodeScores);
    std::vector<uint32_t>().swap(Nodes);
    std::vector<uint32_t>().swap(RoundedIDs);
    pInputGraph = nullptr;
    MaxDeapth = 0;
    NumberOfNodes = 0;
    NumberOfLinksInGraph = 0;
    DisplayDebugInfo = false;
    MLDebugHelper.Buffer.clear();
}

// Fills Nodes from the answer of nwVertexRoster for the graph: every value truncated toward zero,
// its low 32 bits the ID, repeats once.
static void ReadRoster(const mxArray* graph)
{
    mxArray* in[1] = {const_cast<mxArray*>(graph)};
    mxArray* out[1] = {nullptr};
    mexCallMATLAB(1, out, 1, in, "nwVertexRoster");
    struct TAnswer {
        mxArray* Array;
        ~TAnswer() { mxDestroyArray(Array); }
    } answer{out[0]};
    const mxArray* roster = answer.Array;
    if (roster == nullptr || !mxIsDouble(roster) || mxIsComplex(roster) || mxIsSparse(roster) ||
        mxGetNumberOfDimensions(roster) != 2 || (!mxIsEmpty(roster) && mxGetM(roster) != 1 && mxGetN(roster) != 1)) {
        RaiseError("nwVertexRoster must return a real full double vector of node IDs.");
    }
    const std::size_t count = mxGetNumberOfElements(roster);
    const double* values = mxGetPr(roster);
    RequireMemory(static_cast<double>(count) * sizeof(uint32_t));
    Nodes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        PollInterruptAt(i);
        Nodes[i] = LowBits32(DoubleToInt64(values[i]));
    }
    if (!std::is_sorted(Nodes.begin(), Nodes.end())) {  // the companion's roster comes sorted
        std::sort(Nodes.begin(), Nodes.end());
    }
    Nodes.erase(std::unique(Nodes.begin(), Nodes.end()), Nodes.end());
    Nodes.shrink_to_fit();
}

// The position in Nodes of every ID of ids, or NotListed. A direct table serves when the largest
// ID is in proportion to the number of IDs; otherwise each ID is searched.
static void PositionsInNodes(std::vector<uint32_t>& ids, uint32_t maxID)
{
    if (ids.empty()) {
        return;
    }
    if (static_cast<uint64_t>(maxID) <= 4 * static_cast<uint64_t>(ids.size() + Nodes.size())) {
        RequireMemory((static_cast<double>(maxID) + 1) * sizeof(uint32_t));
        std::vector<uint32_t> position(static_cast<std::size_t>(maxID) + 1, NotListed);
        for (std::size_t i = 0; i < Nodes.size() && Nodes[i] <= maxID; ++i) {
            PollInterruptAt(i);
            position[Nodes[i]] = static_cast<uint32_t>(i);
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            PollInterruptAt(i);
            ids[i] = position[ids[i]];
        }
        return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        PollInterrupt();
        uint32_t& id = ids[i];
        const auto at = std::lower_bound(Nodes.begin(), Nodes.end(), id);
        id = at != Nodes.end() && *at == id ? static_cast<uint32_t>(at - Nodes.begin()) : NotListed;
    }
}

// Builds Links from the rows of "Data" whose source is listed.
static void BuildLinks()
{
    const std::size_t n = Nodes.size();
    const std::size_t rows = NumberOfLinksInGraph;
    const uint32_t* sources = RoundedIDs.data();
    const uint32_t* targets = RoundedIDs.data() + rows;
    // The offsets, row counts and fill positions per node, and a source per row.
    RequireMemory((3 * static_cast<double>(n) + 1 + static_cast<double>(rows)) * sizeof(uint32_t));
    Links.Offsets.assign(n + 1, 0);
    Links.OutRows.assign(n, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        PollInterruptAt(r);
        if (sources[r] == NotListed) {
            continue;
        }
        ++Links.OutRows[sources[r]];
        if (targets[r] != NotListed) {
            ++Links.Offsets[targets[r] + 1];
        }
    }
    for (std::size_t b = 0; b < n; ++b) {
        PollInterruptAt(b);
        Links.Offsets[b + 1] += Links.Offsets[b];
    }
    Links.Sources.resize(Links.Offsets[n]);
    std::vector<uint32_t> fill(Links.Offsets.begin(), Links.Offsets.end() - 1);
    for (std::size_t r = 0; r < rows; ++r) {
        PollInterruptAt(r);
        if (sources[r] != NotListed && targets[r] != NotListed) {
            Links.Sources[fill[targets[r]]++] = sources[r];
        }
    }
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 3) {
        mexErrMsgTxt("One, two or three input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    const TGraphData data = ValidateGraphData(pInputGraph, 2, EIdRounding::HalfUp, &RoundedIDs);
    // The options are checked before the roster is asked for; an empty one counts as absent.
    const bool maxDepthGiven = ArgGiven(nrhs, prhs, 1);
    const double maxDepth = maxDepthGiven ? ReadScalar(prhs[1], "MaxDepth") : 0.0;
    if (maxDepthGiven && std::isfinite(maxDepth) && RoundHalfUp(maxDepth) < 0) {
        RaiseError("MaxDepth must be at least 0; got %s.", FormatNumber(maxDepth).Text);
    }
    if (ArgGiven(nrhs, prhs, 2)) {
        DisplayDebugInfo = ReadScalar(prhs[2], "DisplayDebugInfo") > 0.5;
    }
    ReadRoster(pInputGraph);
    NumberOfNodes = static_cast<uint32_t>(Nodes.size());
    if (!maxDepthGiven || std::isinf(maxDepth) || maxDepth > NumberOfNodes) {
        MaxDeapth = NumberOfNodes;
    } else {
        MaxDeapth = LowBits32(RoundHalfUp(maxDepth));  // NaN gives 0
    }
    NumberOfLinksInGraph = data.Rows;
    PositionsInNodes(RoundedIDs, data.MaxNodeID);
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    BuildLinks();
    std::vector<uint32_t>().swap(RoundedIDs);
    // MaxDeapth is at most the node count.
    RequireMemory((static_cast<double>(MaxDeapth) + 1) * sizeof(uint32_t));
    Histogram.assign(static_cast<std::size_t>(MaxDeapth) + 1, 0);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const std::size_t n = Nodes.size();
    // A level per node, and the leaves of two passes.
    RequireMemory(3 * static_cast<double>(n) * sizeof(uint32_t));
    NodeScores.assign(n, NoLevel);
    // pending[a]: the rows out of a whose target has no level yet.
    std::vector<uint32_t>& pending = Links.OutRows;
    // Pass 0: the nodes without out-links, in ascending ID.
    std::vector<uint32_t> leaves;
    for (std::size_t a = 0; a < n; ++a) {
        PollInterruptAt(a);
        if (pending[a] == 0) {
            if (DisplayDebugInfo) {
                MLDebugHelper << "Oups..." << static_cast<unsigned int>(Nodes[a]) << mlFlush;
            }
            leaves.push_back(static_cast<uint32_t>(a));
        }
    }
    std::size_t remaining = n;
    std::vector<uint32_t> next;
    uint32_t p = 0;
    for (;;) {
        Histogram[p] = static_cast<uint32_t>(leaves.size());
        next.clear();
        for (uint32_t a : leaves) {
            PollInterrupt(Links.Offsets[a + 1] - Links.Offsets[a] + 1);
            NodeScores[a] = p;
            for (uint32_t e = Links.Offsets[a]; e < Links.Offsets[a + 1]; ++e) {
                const uint32_t source = Links.Sources[e];
                if (--pending[source] == 0) {
                    next.push_back(source);
                }
            }
        }
        remaining -= leaves.size();
        if (remaining == 0 || leaves.empty() || static_cast<uint64_t>(p) + 1 > MaxDeapth) {
            break;
        }
        // The order of a pass's leaves changes nothing: they all get the same level.
        leaves.swap(next);
        ++p;
    }
    if (DisplayDebugInfo) {
        MLDebugHelper << "Nodes Left=" << static_cast<unsigned int>(remaining) << ". Last Value= "
                      << static_cast<unsigned int>(Histogram[p]) << " .Deapth=" << static_cast<unsigned int>(p + 1)
                      << mlFlush;
    }
    MaxDeapth = p + 1;
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t n = Nodes.size();
    const std::size_t passes = MaxDeapth;
    // Two columns of n and two of D + 1 doubles, and the mean.
    RequireMemory(OutputBytes(static_cast<double>(2 * n + 2 * (passes + 1) + 1) * sizeof(double), 5));
    mxArray* result = mxCreateStructMatrix(1, 1, 5, const_cast<const char**>(ResultFieldNames));
    mxArray* ids = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* scores = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* hist = mxCreateDoubleMatrix(passes + 1, 1, mxREAL);
    mxArray* k = mxCreateDoubleMatrix(passes + 1, 1, mxREAL);
    double* kValues = mxGetPr(k);
    for (std::size_t l = 0; l <= passes; ++l) {
        kValues[l] = static_cast<double>(l);
    }
    double* idValues = mxGetPr(ids);
    double* scoreValues = mxGetPr(scores);
    double* histValues = mxGetPr(hist);
    double sum = 0.0;
    uint32_t scored = 0;
    for (std::size_t i = 0; i < n; ++i) {
        PollInterruptAt(i);
        idValues[i] = Nodes[i];
        const uint32_t level = NodeScores[i];
        if (level == NoLevel) {
            scoreValues[i] = mxGetNaN();
        } else {
            scoreValues[i] = level;
            histValues[level] += 1;
            sum += level;
            ++scored;
        }
    }
    if (DisplayDebugInfo) {
        MLDebugHelper << "Number of scored nodes: " << static_cast<unsigned int>(scored) << mlFlush;
    }
    mxSetField(result, 0, "NodeIDs", ids);
    mxSetField(result, 0, "NodeScores", scores);
    mxSetField(result, 0, "Hist", hist);
    mxSetField(result, 0, "k", k);
    mxSetField(result, 0, "Average", mxCreateDoubleScalar(scored == 0 ? mxGetNaN() : sum / scored));
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
