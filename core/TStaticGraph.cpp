/*
 * Turns the host's graph array into per-node neighbour lists: the constructors set Dir first
 * because Assign reads it while loading, and the remaining methods work on what Assign left.
 */
#include "TStaticGraph.h"

#include <algorithm>

#include "HostAdapter.h"

TStaticGraph::TStaticGraph(const mxArray* graph, EDirection dir)
{
    Dir = dir;
    TStaticGraph::Assign(graph);
}

TStaticGraph::TStaticGraph(const mxArray* graph, const mxArray* direction)
{
    Dir = GetDirection(direction);
    TStaticGraph::Assign(graph);
}

void TStaticGraph::Assign(const mxArray* graph)
{
    Clear();
    CheckIfGraph(graph);
    // Filled aside and swapped in, so a throw while loading leaves NodeLinks empty, not half
    // built.
    TNodeLists lists;
    const uint32_t n = GraphNodeLinks(graph, Dir, lists);
    NodeLinks.swap(lists);
    NodeCount = n;
    // Counts rows, repeats included: a link given twice adds 2 here but a single entry to its
    // list.
    LinkCount = static_cast<uint32_t>(mxGetM(mxGetField(graph, 0, "Data")));
}

void TStaticGraph::Clear()
{
    TNodeLists().swap(NodeLinks);
    TBasicGraph::Clear();
}

std::vector<uint32_t> TStaticGraph::GetAllNodesIDs() const
{
    RequireMemory(static_cast<double>(NodeCount) * sizeof(uint32_t));
    std::vector<uint32_t> ids(NodeCount);
    for (uint32_t i = 0; i < NodeCount; ++i) {
        ids[i] = i + 1;
    }
    return ids;
}

void TStaticGraph::SortNodes()
{
    for (std::vector<uint32_t>& list : NodeLinks) {
        PollInterrupt(list.size() + 1);
        std::sort(list.begin(), list.end());
    }
}

bool CompairDegreesAscending(const std::pair<uint32_t, uint32_t>& a, const std::pair<uint32_t, uint32_t>& b)
{
    return a.second < b.second;
}

bool CompairDegreesDescending(const std::pair<uint32_t, uint32_t>& a, const std::pair<uint32_t, uint32_t>& b)
{
    return a.second > b.second;
}

std::vector<std::pair<uint32_t, uint32_t>> TStaticGraph::GetNodesByDegree(bool descending) const
{
    std::vector<std::pair<uint32_t, uint32_t>> degrees(NodeLinks.size());
    for (std::size_t i = 0; i < NodeLinks.size(); ++i) {
        degrees[i] = {static_cast<uint32_t>(i + 1), static_cast<uint32_t>(NodeLinks[i].size())};
    }
    // std::sort is not stable, so ties have no fixed order: lengths 2, 0, 2 sorted descending put
    // node 2 last, with nodes 1 and 3 either way round.
    std::sort(degrees.begin(), degrees.end(), descending ? CompairDegreesDescending : CompairDegreesAscending);
    return degrees;
}
