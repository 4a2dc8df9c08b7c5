// The breadth-first search shared by the reach commands (nwReachPerDistance, nwReachCount,
// nwReachByLevel), the packed neighbour lists it runs over, and the pieces of input and output
// that these commands and nwWalkShells have in common. What a command counts, its argument counts
// and messages, how it turns an ID value into an ID and which IDs it accepts stay in the command's
// own source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "GraphUtilities.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

// A breadth-first search from one node at a time over packed lists. Every node is counted once, at
// its shortest distance from the source, and the source not at all (a self-loop adds nothing).
//
// A level is found either top-down, by expanding the lists of the level before it, or bottom-up,
// by looking, for each node not yet reached, for a node of the level before it among the nodes
// that list it; a node not yet reached that is listed by a reached node can only be listed by one
// of the last level, so that a single reached one suffices (the direction-optimizing search of
// Beamer, Asanovic and Patterson, SC 2012). Each level goes bottom-up when the links leaving the
// last level outweigh a scan of every node plus half the links into the nodes not yet reached,
// else top-down; both ways give the same levels. Only the flags of the nodes a search reached are
// cleared before the next one.
class TReachSearch {
public:
    // symmetric: every list of lists is its own reverse (the links taken both ways).
    TReachSearch(const TPackedLists& lists, uint32_t nodeCount, bool symmetric);

    // Searches from source, a node ID from 1 to the node count.
    void Run(uint32_t source);

    // m(1), ..., m(d) of the last search: the number of nodes at each distance from 1 up to the
    // largest distance d at which it reached a node (empty when it reached none).
    const std::vector<uint32_t>& LevelSizes() const { return Levels; }
    // The nodes of the last search, level by level, the source first.
    const std::vector<uint32_t>& ReachedNodes() const { return Queue; }
    // The number of nodes the last search reached, the source not counted.
    uint32_t ReachedCount() const { return static_cast<uint32_t>(Queue.size() - 1); }

private:
    void ExpandTopDown(std::size_t begin, std::size_t end);
    void FindBottomUp();

    const TPackedLists& Lists;
    TPackedLists ReverseLists;    // empty when the lists are symmetric
    const TPackedLists& Incoming;
    uint32_t NodeCount;
    std::vector<uint8_t> Visited;  // per node ID, slot 0 unused
    std::vector<uint32_t> Queue;
    std::vector<uint32_t> Levels;
};

// Loads input into graph in the direction of the reach commands: the word of input 3 whenever
// there are three inputs (GetDirection rejects an empty one), else 'direct'; the word is checked
// before the graph.
void AssignReachGraph(TStaticGraph& graph, const mxArray* input, int nrhs, const mxArray* prhs[]);

// The listed nodes of a node-ID argument: every node 1 .. N of graph when ids is absent or empty,
// else the IDs that ReadNodeIDs reads with convert, each checked to lie in 1 .. N.
std::vector<uint32_t> ReadListedNodes(const mxArray* ids, const TStaticGraph& graph,
                                      uint32_t (*convert)(double) = nullptr);

// A double column holding the values, for the counts and histograms of the reach commands.
mxArray* DoubleColumn(const std::vector<uint32_t>& values);

// Sets the fields "HistogramX" and "HistogramY" of result: the distinct values, ascending, and the
// number of entries of values equal to each.
void SetHistogramFields(mxArray* result, const std::set<uint32_t>& distinct, const std::vector<uint32_t>& values);
