// Walk counts per length.
//
// R = nwWalkShells(Graph, MaxRange [, NodeIDs [, Direction]])
//
// For each source node and each length k = 0 .. MaxRange, the number of walks of exactly k links
// from the source to each end node, modulo 2^32 (a walk may repeat nodes and links; repeated rows
// of "Data" are one link). The counts of length k are those of length k - 1 pushed along the
// neighbour lists: count_k(v) = sum of count_(k-1)(u) over the u whose list holds v. A node that
// ends some walk keeps its row even when its count wraps to 0. Counts are returned as int32, bit
// for bit.
//
// Per length, the counts are summed in an array indexed by node ID, beside one flag bit per node;
// the nodes that a length touched are put in ascending order by a sort when they are few, else by
// a scan of the flag words, and their flags cleared again.
//
// Cost: O(N + L) to pack the lists; per source and length, O(K + L_K) for the K rows of the
// previous length and the L_K links leaving them, and O(K' log K') or O(N / 64) to order the K'
// rows found. Memory: the output, an array per source and length, charged to the memory budget
// as it is made; the fewest arrays the sources and MaxRange call for are refused at once when
// they cannot fit.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "ReachSearch.h"
#include "TStaticGraph.h"

const int32_t ResultDataFieldNamesCount = 2;
const char* ResultDataFieldNames[] = {"SourceNodeID", "Shell"};
TStaticGraph Graph;
const mxArray* pNodeIDs = nullptr;
int32_t MaxRange = 0;
uint32_t NumberOfLinksInGraph = 0;
uint32_t NumberOfNodes = 0;
mxArray* Result = nullptr;
std::vector<uint32_t> NodeIDsVector;

// Result is the host's: it reclaims the array of a call that ends early.
void ForgetState()
{
    Graph.Clear();
    pNodeIDs = nullptr;
    MaxRange = 0;
    NumberOfLinksInGraph = 0;
    NumberOfNodes = 0;
    Result = nullptr;
    std::vector<uint32_t>().swap(NodeIDsVector);
}

namespace {

// The largest MaxRange: one that leaves MaxRange + 1 cells countable in a 32-bit int.
constexpr uint32_t LargestMaxRange = 2147483647u;

// One length's counts: the end nodes in ascending ID order and their counts.
struct TShell {
    std::vector<uint32_t> Nodes;
    std::vector<uint32_t> Counts;
};

// Sums the walks of one length into per-node arrays that stay clear between lengths.
class TWalkCounter {
public:
    TWalkCounter(const TPackedLists& lists, uint32_t nodeCount)
        : Lists(lists), Present(static_cast<std::size_t>(nodeCount) / 64 + 1, 0),
          Count(static_cast<std::size_t>(nodeCount) + 1, 0)
    {
    }

    // next = previous pushed one link further.
    void Extend(const TShell& previous, TShell& next)
    {
        Touched.clear();
        const std::size_t* offsets = Lists.Offsets.data();
        const uint32_t* targets = Lists.Targets.data();
        uint64_t* present = Present.data();
        uint32_t* count = Count.data();
        uint64_t followed = 0;
        for (std::size_t r = 0; r < previous.Nodes.size(); ++r) {
            const uint32_t u = previous.Nodes[r];
            const uint32_t c = previous.Counts[r];
            followed += offsets[u] - offsets[u - 1];
            for (std::size_t e = offsets[u - 1], last = offsets[u]; e < last; ++e) {
                const uint32_t v = targets[e];
                const uint64_t bit = uint64_t{1} << (v & 63);
                if ((present[v >> 6] & bit) == 0) {
                    present[v >> 6] |= bit;
                    count[v] = c;
                    Touched.push_back(v);
                } else {
                    count[v] += c;  // modulo 2^32
                }
            }
        }
        PollInterrupt(previous.Nodes.size() + followed);
        next.Nodes.clear();
        next.Counts.clear();
        // Ascending order: a sort of the few touched nodes, or a scan of the flag words that
        // clears them on the way.
        if (Touched.size() * 1024 < Present.size() * 64) {
            std::sort(Touched.begin(), Touched.end());
            next.Nodes.swap(Touched);
            for (uint32_t v : next.Nodes) {
                present[v >> 6] = 0;
            }
        } else {
            next.Nodes.reserve(Touched.size());
            for (std::size_t w = 0; w < Present.size(); ++w) {
                for (uint64_t word = present[w]; word != 0; word &= word - 1) {
                    next.Nodes.push_back(static_cast<uint32_t>(w * 64 + __builtin_ctzll(word)));
                }
                present[w] = 0;
            }
        }
        next.Counts.reserve(next.Nodes.size());
        for (uint32_t v : next.Nodes) {
            next.Counts.push_back(count[v]);
        }
    }

private:
    const TPackedLists& Lists;
    std::vector<uint64_t> Present;  // one bit per node ID: ends a walk of the length being summed
    std::vector<uint32_t> Count;    // per node ID: its count so far, modulo 2^32
    std::vector<uint32_t> Touched;
};

// The K-by-2 int32 matrix of a shell: node IDs, then counts, bit for bit.
mxArray* ShellMatrix(const TShell& shell)
{
    const std::size_t rows = shell.Nodes.size();
    mxArray* matrix = mxCreateNumericMatrix(rows, 2, mxINT32_CLASS, mxREAL);
    int32_t* data = static_cast<int32_t*>(mxGetData(matrix));
    for (std::size_t r = 0; r < rows; ++r) {
        data[r] = static_cast<int32_t>(shell.Nodes[r]);
        data[rows + r] = static_cast<int32_t>(shell.Counts[r]);
    }
    return matrix;
}

}  // namespace

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 2 || nrhs > 4) {
        mexErrMsgTxt("Two, three or four input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
    const double value = ReadScalar(prhs[1], "MaxRange");
    const uint32_t range = LowBits32(RoundHalfUp(value));
    if (range > LargestMaxRange) {
        RaiseError("MaxRange must round to a number from 0 to %u; got %s.", LargestMaxRange,
                   FormatNumber(value).Text);
    }
    MaxRange = static_cast<int32_t>(range);
    if (nrhs >= 3) {
        pNodeIDs = prhs[2];
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    std::vector<uint32_t>().swap(NodeIDsVector);
    const EDirection direction = ArgGiven(nrhs, prhs, 3) ? TBasicGraph::GetDirection(prhs[3]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(prhs[0]);
    NumberOfLinksInGraph = Graph.LinkCount;
    NodeIDsVector = ReadListedNodes(pNodeIDs, Graph);
    NumberOfNodes = static_cast<uint32_t>(NodeIDsVector.size());
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const std::size_t lengths = static_cast<std::size_t>(MaxRange) + 1;
    // Every source gets an element of two fields, its ID, and a cell per length, each holding a
    // matrix of its own: the first of one row, the others at least empty.
    const double sources = NumberOfNodes;
    const double cells = static_cast<double>(lengths);
    RequireMemory(sources * OutputBytes(2 * sizeof(void*) + sizeof(double) + cells * sizeof(void*) + 2 * sizeof(int32_t),
                                        2 + cells));
    Result = mxCreateStructMatrix(1, NumberOfNodes, ResultDataFieldNamesCount, ResultDataFieldNames);
    if (NumberOfNodes == 0) {
        return;
    }
    const TPackedLists lists = TPackedLists(Graph.NodeLinks);
    // The counter's count and touched list of up to a node each, and the two shells of up to a
    // row (node and count) per node; its flags are a bit per node.
    RequireMemory((static_cast<double>(Graph.NodeCount) + 1) * 6 * sizeof(uint32_t));
    TWalkCounter counter(lists, Graph.NodeCount);
    // The shell matrices: made now, and copied by the host when the command returns.
    TResultBudget budget;
    TShell previous;
    TShell next;
    for (uint32_t j = 0; j < NumberOfNodes; ++j) {
        const uint32_t x = NodeIDsVector[j];
        mxSetField(Result, j, "SourceNodeID", mxCreateDoubleScalar(x));
        mxArray* shells = mxCreateCellMatrix(lengths, 1);
        mxSetField(Result, j, "Shell", shells);
        previous.Nodes.assign(1, x);
        previous.Counts.assign(1, 1);
        mxSetCell(shells, 0, ShellMatrix(previous));
        for (std::size_t k = 1; k < lengths; ++k) {
            if (previous.Nodes.empty()) {
                PollInterrupt();
                mxSetCell(shells, k, mxCreateNumericMatrix(0, 2, mxINT32_CLASS, mxREAL));
                continue;
            }
            counter.Extend(previous, next);
            const double bytes = ArrayBytes(static_cast<double>(next.Nodes.size()) * 2 * sizeof(int32_t));
            budget.Add(bytes, bytes);
            mxSetCell(shells, k, ShellMatrix(next));
            std::swap(previous, next);
        }
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    std::vector<uint32_t>().swap(NodeIDsVector);
    mxArray* result = Result;
    Result = nullptr;
    SetOutput(nlhs, plhs, 0, result);
}
