// The ring engine of nwRingCohesion and nwRingTieProfile: breadth-first rings around each root,
// radius by radius, with the links of every ring split into inward, within-ring and outward ones,
// the per-radius sums over all roots and the averaged output. See RingEngine.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PluginFrame.h"
#include "TStaticGraph.h"

// The record of one radius around one root.
struct NodeKCCData {
    uint32_t NodeID;
    uint32_t R;
    uint32_t NodesIn;   // reached nodes closer than R
    uint32_t NodesAt;   // nodes of ring R
    uint32_t NodesOut;  // reached nodes beyond R
    uint32_t LinksIn;   // links from ring R inwards, or to a node of ring R + 1 reached before
    uint32_t LinksAt;   // links from ring R to ring R
    uint32_t LinksOut;  // links from ring R that reached a node first
    double CCIn;        // never computed: NaN
    double CCAt;        // the share of ordered pairs of ring R that are linked
    double CCOut;       // never computed: NaN
};

// The sums of one radius over all roots that have it. They are kept in 64 bits: in 32 they wrap
// from about 65,537 connected nodes on, since radius 0's NodesOut alone sums to N (N - 1).
struct TKCCSums {
    uint64_t NodesIn = 0;
    uint64_t NodesAt = 0;
    uint64_t NodesOut = 0;
    uint64_t LinksIn = 0;
    uint64_t LinksAt = 0;
    uint64_t LinksOut = 0;
    double CCAt = 0.0;
};

// Per-link counts over all roots, one slot per entry of the neighbour lists: the entries of
// node u occupy slots Offsets[u - 1] .. Offsets[u] - 1, in the order of u's list.
struct TLinkCounts {
    std::vector<std::size_t> Offsets;
    std::vector<uint32_t> In;
    std::vector<uint32_t> At;
    std::vector<uint32_t> Out;

    // Sizes the counts for the lists of the graph, all 0; ends with the out-of-memory error when
    // they would not fit.
    void Reset(const TNodeLists& lists);
    void Clear();
};

extern const char* KCCDataFieldNames[];
extern const int KCCDataFieldNamesCount;

extern const mxArray* pNodeIDs;
extern std::size_t NumberOfNodes;  // the number of roots, which a long NodeIDs can push past 2^32
extern std::vector<uint32_t> NodeIDsVector;
extern double MaxRadius;
extern std::vector<TKCCSums> SummedKCCData;           // per radius
extern std::vector<uint64_t> SummedKCCDataCount;      // per radius: the roots that have it
extern TStaticGraph Graph;
extern mxArray* KCCDataCellArray;

// The stages' shared work, in the order of the frame. Each command's SetInputParameters forgets
// its state first (ForgetState, which calls ForgetRingState).
void RingSetInputParameters(int nlhs, int nrhs, const mxArray* prhs[]);
// Parses the direction, loads the graph and reads MaxRadius and NodeIDs.
void RingPrepareToRun(int nrhs, const mxArray* prhs[]);
// Runs every root, counting each examined link in counts when it is given. The records are
// charged to the memory budget as they are made, with the host's struct arrays they become.
void RingPerformCalculations(TLinkCounts* counts);
// The "KCCDataAverage" struct array and the "Summary" struct of the means per radius.
void RingBuildAverages(mxArray** average, mxArray** summary);
// Releases everything the ring engine keeps between the stages: the graph, the roots, the sums and
// a "KCCData" cell not yet handed over.
void ForgetRingState();
