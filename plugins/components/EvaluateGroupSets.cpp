// Clusters grown from neighbourhoods: a cover of the nodes by the sets reachable from seeds.
//
// [Clusters, Sizes] = nwGroupSets(Graph [, Direction])
//
// The nodes are the IDs that occur in columns 1 and 2 of "Data"; the weights are not read. The
// seed of each cluster is the smallest node that no earlier cluster holds, and the cluster is
// every node reachable from it along the links in the chosen direction ('direct': source to
// target, 'inverse': target to source, 'both': either way), the seed included. Under 'both' the
// clusters are the connected components, disjoint; under 'direct' and 'inverse' a cluster may hold
// nodes of earlier ones. A warning line with running counts is issued for every cluster.
//
// Method: the IDs are numbered 1..K densely in ascending order (which keeps their order), and the
// links become one list per node number, packed end to end by a counting sort over the rows.
// Under 'both' one breadth-first pass labels every component; the members of each component are
// then collected in ascending order by one sweep over the node numbers. Under 'direct' and
// 'inverse' each cluster is grown by its own breadth-first search, which marks its members with
// the cluster's number, so that the marks never need clearing.
//
// Cost: O(L + K) time and memory under 'both', for L rows over K distinct IDs, plus O(L log L)
// for the numbering when the largest ID is far above the number of rows. Under 'direct' and
// 'inverse' every cluster costs a search of what it reaches: O(C (L + K)) for C clusters at
// worst, as large as the output can be. The clusters are charged to the memory budget as they are
// stored, together with the host arrays they will become, so that a cover too large for the
// machine ends with the out-of-memory error; the searches poll for Ctrl-C as they go.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

int32_t Direction = -1;
const mxArray* pInputGraph = nullptr;
mxArray* Result = nullptr;
uint32_t NumberOfLinksInGraph = 0;
// The clusters in the order they are found, each the ascending list of its members' numbers.
std::vector<std::vector<uint32_t>> Clusters;
// Per node number 0..K: true while no cluster holds the node (slot 0 is not a node); kept up to
// date by the search under 'direct' and 'inverse', whose seeds it gives.
std::vector<bool> NodesList;
// The neighbours of every node number 1..K in the chosen direction, in the order of the rows,
// repeats kept: neither their order nor their repeats change a cluster. Under 'both' a list holds
// up to two entries per row.
TPackedLists Links;
char DummyStr[256];

namespace {

// The rounded IDs of "Data" (sources, then targets) from the check of the input until the lists
// are built.
std::vector<uint32_t> RoundedIDs;
// The distinct IDs of "Data", ascending: node number k is the ID PresentIDs[k - 1].
std::vector<uint32_t> PresentIDs;

// The clusters stored under 'direct' and 'inverse' and the output arrays they will become: every
// member costs its number here and a double in its cell's column; every cluster costs its list
// here, and its column array and its entry of Sizes in the output.
TResultBudget ClustersBudget;
constexpr double BytesPerCluster = sizeof(std::vector<uint32_t>);
constexpr double HostBytesPerCluster = HostArrayBytes + sizeof(double);

// Adds to the counts of lists (at index u) one entry for every i with from[i] == u.
void CountEntries(std::vector<std::size_t>& offsets, const uint32_t* from, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        PollInterruptAt(i);
        ++offsets[from[i]];
    }
}

// Puts to[i] into the list of from[i] for every i; next[u - 1] is the next free position of list u.
void FillEntries(TPackedLists& lists, std::vector<std::size_t>& next, const uint32_t* from, const uint32_t* to,
                 uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        PollInterruptAt(i);
        lists.Targets[next[from[i] - 1]++] = to[i];
    }
}

// The lists of the chosen direction over K node numbers, from the rows' numbers.
void BuildLinks(const uint32_t* sources, const uint32_t* targets, uint32_t rows, uint32_t nodes)
{
    std::vector<std::size_t>& offsets = Links.Offsets;
    offsets.assign(static_cast<std::size_t>(nodes) + 1, 0);
    const bool forward = Direction != dirInverse;
    const bool backward = Direction != dirDirect;
    if (forward) {
        CountEntries(offsets, sources, rows);
    }
    if (backward) {
        CountEntries(offsets, targets, rows);
    }
    for (std::size_t u = 1; u < offsets.size(); ++u) {
        offsets[u] += offsets[u - 1];
    }
    Links.Targets.resize(offsets.back());
    std::vector<std::size_t> next(offsets.begin(), offsets.end() - 1);
    if (forward) {
        FillEntries(Links, next, sources, targets, rows);
    }
    if (backward) {
        FillEntries(Links, next, targets, sources, rows);
    }
}

// Grows the cluster of seed by a breadth-first search over Links: every node reached is marked
// with mark and appended to members (the seed first).
void FindAllNeighbours(uint32_t seed, uint32_t mark, std::vector<uint32_t>& marks, std::vector<uint32_t>& members)
{
    const std::size_t* offsets = Links.Offsets.data();
    const uint32_t* targets = Links.Targets.data();
    uint32_t* markOf = marks.data();
    members.clear();
    members.push_back(seed);
    markOf[seed] = mark;
    for (std::size_t head = 0; head < members.size(); ++head) {
        PollInterruptAt(head);
        const uint32_t u = members[head];
        for (std::size_t e = offsets[u - 1]; e < offsets[u]; ++e) {
            const uint32_t w = targets[e];
            if (markOf[w] != mark) {
                markOf[w] = mark;
                members.push_back(w);
            }
        }
    }
}

// Issues the warning line of one cluster.
void WarnClusterCounts(uint64_t before, uint64_t after, uint64_t size)
{
    std::snprintf(DummyStr, sizeof DummyStr, "List Size: before = %lld, after = %lld, diff=%lld, Neighbours=%lld",
                  static_cast<long long>(before), static_cast<long long>(after),
                  static_cast<long long>(before - after), static_cast<long long>(size));
    mexWarnMsgTxt(DummyStr);
}

// The connected components, each ascending, by ascending smallest member.
void FindComponents(uint32_t nodes)
{
    std::vector<uint32_t> label(static_cast<std::size_t>(nodes) + 1, 0);
    std::vector<uint32_t> members;
    std::vector<uint32_t> sizes;
    uint32_t count = 0;
    for (uint32_t s = 1; s <= nodes; ++s) {
        PollInterruptAt(s);
        if (label[s] == 0) {
            FindAllNeighbours(s, ++count, label, members);
            sizes.push_back(static_cast<uint32_t>(members.size()));
        }
    }
    std::vector<uint32_t>().swap(members);
    // The components are disjoint: the room they and their output need is known before they are
    // stored.
    RequireMemory(count * (BytesPerCluster + HostBytesPerCluster) +
                  static_cast<double>(nodes) * (sizeof(uint32_t) + sizeof(double)));
    Clusters.resize(count);
    for (uint32_t c = 0; c < count; ++c) {
        Clusters[c].reserve(sizes[c]);
    }
    for (uint32_t v = 1; v <= nodes; ++v) {
        PollInterruptAt(v);
        Clusters[label[v] - 1].push_back(v);
    }
    uint64_t left = nodes;
    for (uint32_t c = 0; c < count; ++c) {
        WarnClusterCounts(left, left - sizes[c], sizes[c]);
        left -= sizes[c];
    }
}

// The clusters of the seeds taken in ascending order among the nodes not yet covered.
void FindReachableSets(uint32_t nodes)
{
    std::vector<uint32_t> marks(static_cast<std::size_t>(nodes) + 1, 0);
    std::vector<uint32_t> members;
    uint64_t left = nodes;
    uint32_t mark = 0;
    for (uint32_t s = 1; s <= nodes; ++s) {
        PollInterruptAt(s);
        if (!NodesList[s]) {
            continue;
        }
        FindAllNeighbours(s, ++mark, marks, members);
        ClustersBudget.Add(BytesPerCluster + static_cast<double>(members.size()) * sizeof(uint32_t),
                           HostBytesPerCluster + static_cast<double>(members.size()) * sizeof(double));
        const uint64_t before = left;
        for (uint32_t v : members) {
            if (NodesList[v]) {
                NodesList[v] = false;
                --left;
            }
        }
        // Sorting costs more than one sweep over the marks once a cluster is large.
        std::vector<uint32_t> cluster;
        if (members.size() > nodes / 16) {
            PollInterrupt(nodes);
            cluster.reserve(members.size());
            for (uint32_t v = 1; v <= nodes; ++v) {
                if (marks[v] == mark) {
                    cluster.push_back(v);
                }
            }
        } else {
            cluster = members;
            std::sort(cluster.begin(), cluster.end());
        }
        WarnClusterCounts(before, left, cluster.size());
        Clusters.push_back(std::move(cluster));
    }
}

}  // namespace

void ForgetState()
{
    std::vector<std::vector<uint32_t>>().swap(Clusters);
    std::vector<bool>().swap(NodesList);
    std::vector<uint32_t>().swap(PresentIDs);
    Links = TPackedLists();
    std::vector<uint32_t>().swap(RoundedIDs);
    ClustersBudget = TResultBudget();
    NumberOfLinksInGraph = 0;
    pInputGraph = nullptr;
    Result = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 1 && nrhs != 2) {
        mexErrMsgTxt("One or two input arguments required.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Af most two output arguments allowed.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    if (nrhs < 2) {
        Direction = dirDirect;
    } else {
        if (!mxIsChar(prhs[1])) {
            mexErrMsgTxt("1 \"Direction\" must be string: either 'direct' or 'inverse' or 'both'.");
        }
        char word[16];
        const int direction = TBasicGraph::MatchDirection(prhs[1], word);
        if (direction < 0) {
            mexErrMsgTxt("\"Direction\" must be string: either 'direct' or 'inverse' or 'both'.");
        }
        Direction = static_cast<EDirection>(direction);
    }
    NumberOfLinksInGraph = ValidateGraphData(pInputGraph, 2, EIdRounding::HalfUp, &RoundedIDs).Rows;
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    RenumberDensely(RoundedIDs, PresentIDs);
    const uint32_t nodes = static_cast<uint32_t>(PresentIDs.size());
    const uint32_t rows = NumberOfLinksInGraph;
    BuildLinks(RoundedIDs.data(), RoundedIDs.data() + rows, rows, nodes);
    std::vector<uint32_t>().swap(RoundedIDs);
    NodesList.assign(static_cast<std::size_t>(nodes) + 1, true);
    NodesList[0] = false;
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t nodes = static_cast<uint32_t>(PresentIDs.size());
    if (Direction == dirBoth) {
        FindComponents(nodes);
    } else {
        FindReachableSets(nodes);
    }
    Links = TPackedLists();
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t count = Clusters.size();
    // The clusters stay held while their columns are made.
    double members = 0;
    for (const std::vector<uint32_t>& cluster : Clusters) {
        members += static_cast<double>(cluster.size());
    }
    RequireMemory(count * HostBytesPerCluster + members * sizeof(double));
    Result = mxCreateCellMatrix(count, 1);
    double* sizes = nullptr;
    if (nlhs == 2) {
        plhs[1] = mxCreateDoubleMatrix(count, 1, mxREAL);
        sizes = mxGetPr(plhs[1]);
    }
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<uint32_t>& cluster = Clusters[k];
        PollInterrupt(cluster.size() + 1);
        mxArray* column = mxCreateDoubleMatrix(cluster.size(), 1, mxREAL);
        double* values = mxGetPr(column);
        for (std::size_t i = 0; i < cluster.size(); ++i) {
            values[i] = PresentIDs[cluster[i] - 1];
        }
        if (sizes != nullptr) {
            sizes[k] = static_cast<double>(cluster.size());
        }
        mxSetCell(Result, k, column);
        std::vector<uint32_t>().swap(cluster);
    }
    mxArray* output = Result;
    ForgetState();
    SetOutput(nlhs, plhs, 0, output);
}
