/*
 * Loads the neighbour lists together with a parallel set of link weights. Assign fills both from
 * one GraphNodeLinks call and Clear empties both, so entry and weight positions stay matched.
 */
#include "TStaticWeightedGraph.h"

TStaticWeightedGraph::TStaticWeightedGraph(const mxArray* graph, EDirection dir) : TStaticGraph(graph, dir)
{
    // The base constructor has already set Dir, which this Assign reads; its own load holds no
    // weights and is replaced here.
    TStaticWeightedGraph::Assign(graph);
}

TStaticWeightedGraph::TStaticWeightedGraph(const mxArray* graph, const mxArray* direction)
    : TStaticGraph(graph, direction)
{
    TStaticWeightedGraph::Assign(graph);
}

TStaticWeightedGraph::~TStaticWeightedGraph()
{
    TWeightLists().swap(LinkWeights);
}

void TStaticWeightedGraph::Assign(const mxArray* graph)
{
    Clear();
    CheckIfGraph(graph);
    TNodeLists lists;
    TWeightLists weights;
    const uint32_t n = GraphNodeLinks(graph, Dir, lists, weights);
    NodeLinks.swap(lists);
    LinkWeights.swap(weights);
    NodeCount = n;
    LinkCount = static_cast<uint32_t>(mxGetM(mxGetField(graph, 0, "Data")));
}

void TStaticWeightedGraph::Clear()
{
    TWeightLists().swap(LinkWeights);
    TStaticGraph::Clear();
}

std::vector<uint32_t> TStaticWeightedGraph::GetAllNodesIDs() const
{
    return TStaticGraph::GetAllNodesIDs();
}

void TStaticWeightedGraph::SortNodes()
{
    // Throws a const char*, which a handler for std::exception does not catch.
    throw "Not implemented";
}

std::vector<std::pair<uint32_t, uint32_t>> TStaticWeightedGraph::GetNodesByDegree(bool) const
{
    throw "Not implemented";
}
