#include "ReachSearch.h"

#include <algorithm>

#include "HostAdapter.h"

namespace {

// Finds memory for the search's own storage, before it is made: the reversed lists (unless the
// lists are symmetric), and a visited flag and a queue slot per node.
const TPackedLists& RequireSearchMemory(const TPackedLists& lists, uint32_t nodeCount, bool symmetric)
{
    const double slots = static_cast<double>(nodeCount) + 1;
    const double reversed = symmetric ? 0.0 : slots * sizeof(std::size_t) + lists.Targets.size() * sizeof(uint32_t);
    RequireMemory(reversed + slots * (sizeof(uint8_t) + sizeof(uint32_t)));
    return lists;
}

}  // namespace

TReachSearch::TReachSearch(const TPackedLists& lists, uint32_t nodeCount, bool symmetric)
    : Lists(RequireSearchMemory(lists, nodeCount, symmetric)),
      ReverseLists(symmetric ? TPackedLists() : lists.Reversed()),
      Incoming(symmetric ? lists : ReverseLists),
      NodeCount(nodeCount),
      Visited(static_cast<std::size_t>(nodeCount) + 1, 0)
{
    Queue.reserve(static_cast<std::size_t>(nodeCount) + 1);
}

namespace {

// A level is found bottom-up when the links leaving the last level outweigh the cost of a scan of
// every node and of part of the links into the nodes not yet reached: in a scan most nodes not yet
// reached find a reached node early in their lists, when they are to be found at all.
bool PreferBottomUp(uint64_t frontierLinks, uint64_t unexploredLinks, uint32_t nodeCount)
{
    return 4 * frontierLinks > nodeCount + 2 * unexploredLinks;
}

}  // namespace

void TReachSearch::Run(uint32_t source)
{
    uint8_t* visited = Visited.data();
    for (uint32_t v : Queue) {
        visited[v] = 0;
    }
    Queue.clear();
    Levels.clear();
    visited[source] = 1;
    Queue.push_back(source);
    // The links into the nodes not yet reached, and those leaving the last level.
    uint64_t unexploredLinks = Incoming.Targets.size() - Incoming.Length(source);
    uint64_t frontierLinks = Lists.Length(source);
    // The queue holds the levels one after another: [begin, end) is the last level found.
    std::size_t begin = 0;
    std::size_t end = 1;
    while (true) {
        // A level costs a scan of every node bottom-up, the links of the last level top-down.
        if (PreferBottomUp(frontierLinks, unexploredLinks, NodeCount)) {
            PollInterrupt(static_cast<uint64_t>(NodeCount) + 1);
            FindBottomUp();
        } else {
            PollInterrupt(frontierLinks + (end - begin));
            ExpandTopDown(begin, end);
        }
        const std::size_t found = Queue.size() - end;
        if (found == 0) {
            break;
        }
        Levels.push_back(static_cast<uint32_t>(found));
        frontierLinks = 0;
        for (std::size_t k = end; k < Queue.size(); ++k) {
            frontierLinks += Lists.Length(Queue[k]);
            unexploredLinks -= Incoming.Length(Queue[k]);
        }
        begin = end;
        end = Queue.size();
    }
}

// Appends the next level, marked, by expanding the lists of the level at [begin, end).
void TReachSearch::ExpandTopDown(std::size_t begin, std::size_t end)
{
    const std::size_t* offsets = Lists.Offsets.data();
    const uint32_t* targets = Lists.Targets.data();
    uint8_t* visited = Visited.data();
    for (std::size_t k = begin; k < end; ++k) {
        const uint32_t u = Queue[k];
        for (std::size_t e = offsets[u - 1], last = offsets[u]; e < last; ++e) {
            const uint32_t v = targets[e];
            if (visited[v] == 0) {
                visited[v] = 1;
                Queue.push_back(v);
            }
        }
    }
}

// Appends the next level, marked: every node not yet reached that a reached node lists. The new
// nodes are marked only after the scan, so that none of them counts as reached within it.
void TReachSearch::FindBottomUp()
{
    const std::size_t* offsets = Incoming.Offsets.data();
    const uint32_t* sources = Incoming.Targets.data();
    uint8_t* visited = Visited.data();
    const std::size_t first = Queue.size();
    for (uint32_t v = 1; v <= NodeCount; ++v) {
        if (visited[v] != 0) {
            continue;
        }
        for (std::size_t e = offsets[v - 1], last = offsets[v]; e < last; ++e) {
            if (visited[sources[e]] != 0) {
                Queue.push_back(v);
                break;
            }
        }
    }
    for (std::size_t k = first; k < Queue.size(); ++k) {
        visited[Queue[k]] = 1;
    }
}

void AssignReachGraph(TStaticGraph& graph, const mxArray* input, int nrhs, const mxArray* prhs[])
{
    const EDirection direction = nrhs == 3 ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    graph.SetDir(direction, false);
    graph.Assign(input);
}

std::vector<uint32_t> ReadListedNodes(const mxArray* ids, const TStaticGraph& graph, uint32_t (*convert)(double))
{
    if (ids == nullptr || mxIsEmpty(ids)) {
        return graph.GetAllNodesIDs();
    }
    std::vector<uint32_t> listed = ReadNodeIDs(ids, "NodeIDs", convert);
    CheckNodeIDRange(listed, ids, graph.NodeCount, "NodeIDs");
    return listed;
}

mxArray* DoubleColumn(const std::vector<uint32_t>& values)
{
    mxArray* column = mxCreateDoubleMatrix(values.size(), 1, mxREAL);
    double* data = mxGetPr(column);
    for (std::size_t i = 0; i < values.size(); ++i) {
        data[i] = values[i];
    }
    return column;
}

void SetHistogramFields(mxArray* result, const std::set<uint32_t>& distinct, const std::vector<uint32_t>& values)
{
    const std::vector<uint32_t> spectrum(distinct.begin(), distinct.end());
    std::vector<uint32_t> counts(spectrum.size(), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        PollInterruptAt(i);
        ++counts[std::lower_bound(spectrum.begin(), spectrum.end(), values[i]) - spectrum.begin()];
    }
    mxSetField(result, 0, "HistogramX", DoubleColumn(spectrum));
    mxSetField(result, 0, "HistogramY", DoubleColumn(counts));
}
