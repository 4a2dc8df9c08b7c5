// A TStaticGraph with the weight of every link beside its list entry: the weight of the first row
// of "Data" seen for the link.
#pragma once

#include "TStaticGraph.h"

class TStaticWeightedGraph : public TStaticGraph {
public:
    TStaticWeightedGraph() = default;
    TStaticWeightedGraph(const mxArray* graph, EDirection dir);
    TStaticWeightedGraph(const mxArray* graph, const mxArray* direction);
    ~TStaticWeightedGraph() override;

    void Assign(const mxArray* graph) override;
    void Clear() override;
    std::vector<uint32_t> GetAllNodesIDs() const override;

    // Not available for weighted graphs: both throw.
    void SortNodes();
    std::vector<std::pair<uint32_t, uint32_t>> GetNodesByDegree(bool descending) const;

    TWeightLists LinkWeights;
};
