// A graph held as one ascending, duplicate-free list of neighbour IDs per node (slot = ID - 1),
// in the direction set with SetDir.
#pragma once

#include <utility>
#include <vector>

#include "GraphUtilities.h"
#include "TBasicGraph.h"

class TStaticGraph : public TBasicGraph {
public:
    TStaticGraph() = default;
    TStaticGraph(const mxArray* graph, EDirection dir);
    TStaticGraph(const mxArray* graph, const mxArray* direction);
    ~TStaticGraph() override = default;

    // Clears the graph, checks the type of graph and loads its "Data".
    void Assign(const mxArray* graph) override;
    void Clear() override;
    // 1, 2, ..., NodeCount.
    std::vector<uint32_t> GetAllNodesIDs() const override;

    void SortNodes();
    // (node ID, list length) per node, sorted by the length only.
    std::vector<std::pair<uint32_t, uint32_t>> GetNodesByDegree(bool descending) const;

    TNodeLists NodeLinks;
};

bool CompairDegreesAscending(const std::pair<uint32_t, uint32_t>& a, const std::pair<uint32_t, uint32_t>& b);
bool CompairDegreesDescending(const std::pair<uint32_t, uint32_t>& a, const std::pair<uint32_t, uint32_t>& b);
