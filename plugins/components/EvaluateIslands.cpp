// Strongly connected components of two or more nodes.
//
// C = nwIslands(Graph)
//
// Every row of "Data" is a directed link from its source to its target; the weights are not read.
// Kosaraju's method: a first depth-first pass over the out-links records the order in which the
// nodes finish, and a second pass over the in-links, taking its roots in decreasing finish order,
// grows one tree per component. When every link is stored in both directions these are the
// connected components. C holds one ascending column of node IDs per component of two or more
// nodes, the components ordered by their smallest member.
//
// Only the IDs that occur in "Data" are nodes. They are numbered 1..K densely in ascending order
// before the passes, so that memory follows the number of rows, not the largest ID; since the
// numbering keeps the order of the IDs, the passes visit the nodes in the same relative order as
// they would over the IDs themselves. Both passes and the grouping of the trees run over explicit
// stacks, so a long path costs heap, not call stack.
//
// Cost: O(L + K) time and memory for L rows over K distinct IDs, plus O(L log L) time for the
// renumbering when the largest ID is far above the number of rows. The memory of the passes and
// of the output is checked against the budget before it is taken, and the passes poll for Ctrl-C
// as they go.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

// One list of node numbers per node number 0..K (list 0 stays empty), the lists stored end to end:
// the list of u is Entries[Offsets[u]] .. Entries[Offsets[u + 1] - 1]. Positions fit 32 bits
// since "Data" has fewer than 2^31 rows.
struct TIdLists {
    std::vector<uint32_t> Offsets;
    std::vector<uint32_t> Entries;
};

// The state of one node in one depth-first pass.
struct DFS_Data {
    uint32_t DiscoveryTime;  // pass clock when first reached; 0 until then
    uint32_t FinishTime;     // pass clock when its visit ends
    uint32_t Parent;         // node it was reached from; 0 for a root
    uint32_t FinishOrder;    // 1 for the first node of the pass to finish, 2 for the next, ...
    uint32_t Color;          // White, Grey or Black
};

constexpr uint32_t White = 0;  // not yet reached
constexpr uint32_t Grey = 1;   // visit under way
constexpr uint32_t Black = 2;  // finished

// A visit under way on the explicit stack: the node and the position in Entries of the next entry
// of its list to look at.
struct TVisitFrame {
    uint32_t Node;
    uint32_t Next;
};

const mxArray* pInputGraph = nullptr;
uint32_t NumberOfLinksInGraph = 0;
// Per node number 0..NumberOfNodes: true for every node (slot 0 is not a node).
std::vector<bool> NodesList;
// Out-list of each node number: the target of every row with that source, in row order, repeats
// and self-loops kept.
TIdLists Links;
// In-list of each node number: the source of every row with that target, in row order.
TIdLists LinksT;
// The largest ID in columns 1 and 2 of "Data"; 0 without rows.
uint32_t MaxNodeIndex = 0;
// The components kept, in output order, each the ascending list of its member IDs.
std::vector<std::vector<uint32_t>> Components;
// The rounded IDs of "Data" (sources, then targets) from the check of the input until the lists
// are built; then their node numbers.
std::vector<uint32_t> RoundedIDs;
// The distinct IDs of "Data", ascending: node number k is the ID PresentIDs[k - 1].
std::vector<uint32_t> PresentIDs;
// K, the number of distinct IDs.
uint32_t NumberOfNodes = 0;

// lists gets one list per node number 0..nodes, list u holding to[i] for every i with from[i] == u,
// in the order of i. The lengths are counted first, so each list gets its exact room: Offsets[u]
// is first set to the end of list u, and filling the rows from the last one backwards brings it
// down to the list's start.
static void BuildLists(TIdLists& lists, const uint32_t* from, const uint32_t* to, uint32_t count, uint32_t nodes)
{
    std::vector<uint32_t>& offsets = lists.Offsets;
    offsets.assign(static_cast<std::size_t>(nodes) + 2, 0);
    for (uint32_t i = 0; i < count; ++i) {
        PollInterruptAt(i);
        ++offsets[from[i]];
    }
    for (std::size_t u = 1; u < offsets.size(); ++u) {
        offsets[u] += offsets[u - 1];
    }
    lists.Entries.resize(count);
    for (uint32_t i = count; i-- > 0;) {
        PollInterruptAt(i);
        lists.Entries[--offsets[from[i]]] = to[i];
    }
}

// The visit of one root: a node turns grey when reached and black when every entry of its list has
// been looked at; a white entry is visited before the next entry of the same list, exactly as a
// recursive visit would do it. clock counts discoveries and finishes, finished the finishes.
// The clock only stamps DiscoveryTime and FinishTime, which steer nothing.
void DFS_Visit(const TIdLists& adjacency, std::vector<DFS_Data>& records, uint32_t node, uint32_t& clock,
               uint32_t& finished, std::vector<TVisitFrame>& stack)
{
    const uint32_t* offsets = adjacency.Offsets.data();
    const uint32_t* entries = adjacency.Entries.data();
    DFS_Data* state = records.data();
    state[node].Color = Grey;
    state[node].DiscoveryTime = ++clock;
    stack.push_back({node, offsets[node]});
    for (std::size_t step = 1; !stack.empty(); ++step) {
        PollInterruptAt(step);
        const uint32_t u = stack.back().Node;
        const uint32_t end = offsets[u + 1];
        uint32_t next = stack.back().Next;
        while (next < end && state[entries[next]].Color != White) {
            ++next;  // grey or black: a repeat, a self-loop or a node already reached
        }
        if (next < end) {
            stack.back().Next = next + 1;
            const uint32_t v = entries[next];
            state[v].Parent = u;
            state[v].Color = Grey;
            state[v].DiscoveryTime = ++clock;
            stack.push_back({v, offsets[v]});
        } else {
            DFS_Data& record = state[u];
            record.Color = Black;
            record.FinishTime = ++clock;
            record.FinishOrder = ++finished;
            stack.pop_back();
        }
    }
}

// One whole pass: the entries of order are the candidate roots, in sequence; each present white
// one starts a visit. Gives the number of nodes finished.
uint32_t DFS(const TIdLists& adjacency, std::vector<DFS_Data>& records, const std::vector<bool>& present,
             const std::vector<uint32_t>& order)
{
    uint32_t clock = 0;
    uint32_t finished = 0;
    std::vector<TVisitFrame> stack;
    for (std::size_t i = 0; i < order.size(); ++i) {
        PollInterruptAt(i);
        const uint32_t root = order[i];
        if (present[root] && records[root].Color == White) {
            DFS_Visit(adjacency, records, root, clock, finished, stack);
        }
    }
    return finished;
}

// The root finder: gives node's component number, the number of the root of its tree, numbering a
// root that has none yet with the next value of counter. It climbs the Parent links to the first
// node that has a number or is a root, then numbers every node on the way.
uint32_t FindComponents(const std::vector<DFS_Data>& records, std::vector<uint32_t>& componentOf, uint32_t& counter,
                        uint32_t node, std::vector<uint32_t>& path)
{
    path.clear();
    uint32_t top = node;
    while (componentOf[top] == 0 && records[top].Parent != 0) {
        path.push_back(top);
        top = records[top].Parent;
    }
    if (componentOf[top] == 0) {
        componentOf[top] = ++counter;
    }
    for (uint32_t member : path) {
        componentOf[member] = componentOf[top];
    }
    return componentOf[top];
}

// Groups the trees of the second pass: the trees are numbered in the order of their smallest
// member, and every tree of two or more nodes becomes one list of member IDs, ascending.
void FindComponents(const std::vector<DFS_Data>& records, std::vector<std::vector<uint32_t>>& components)
{
    std::vector<uint32_t> componentOf(static_cast<std::size_t>(NumberOfNodes) + 1, 0);
    uint32_t counter = 0;
    std::vector<uint32_t> path;
    for (uint32_t i = 1; i <= NumberOfNodes; ++i) {
        PollInterruptAt(i);
        if (componentOf[i] == 0) {
            FindComponents(records, componentOf, counter, i, path);
        }
    }
    std::vector<uint32_t> size(static_cast<std::size_t>(counter) + 1, 0);
    for (uint32_t i = 1; i <= NumberOfNodes; ++i) {
        ++size[componentOf[i]];
    }
    // slot[c] is 1 + the position in components of number c, or 0 when c is not kept.
    std::vector<uint32_t> slot(static_cast<std::size_t>(counter) + 1, 0);
    components.clear();
    for (uint32_t c = 1; c <= counter; ++c) {
        if (size[c] >= 2) {
            components.emplace_back();
            components.back().reserve(size[c]);
            slot[c] = static_cast<uint32_t>(components.size());
        }
    }
    for (uint32_t i = 1; i <= NumberOfNodes; ++i) {
        const uint32_t s = slot[componentOf[i]];
        if (s != 0) {
            components[s - 1].push_back(PresentIDs[i - 1]);
        }
    }
}

void ForgetState()
{
    std::vector<std::vector<uint32_t>>().swap(Components);
    Links = TIdLists();
    LinksT = TIdLists();
    std::vector<bool>().swap(NodesList);
    std::vector<uint32_t>().swap(RoundedIDs);
    std::vector<uint32_t>().swap(PresentIDs);
    NumberOfLinksInGraph = 0;
    NumberOfNodes = 0;
    MaxNodeIndex = 0;
    pInputGraph = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs != 1) {
        mexErrMsgTxt("One input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Af most one output arguments allowed.");
    }
    pInputGraph = prhs[0];
    TBasicGraph::CheckIfGraph(pInputGraph);
    NumberOfLinksInGraph = ValidateGraphData(pInputGraph, 2, EIdRounding::HalfUp, &RoundedIDs).Rows;
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    MaxNodeIndex = 0;
    for (uint32_t id : RoundedIDs) {
        MaxNodeIndex = std::max(MaxNodeIndex, id);
    }
    RenumberDensely(RoundedIDs, PresentIDs);
    NumberOfNodes = static_cast<uint32_t>(PresentIDs.size());
    NodesList.assign(static_cast<std::size_t>(NumberOfNodes) + 1, true);
    NodesList[0] = false;
    const uint32_t rows = NumberOfLinksInGraph;
    // The out-lists and the in-lists: an offset per node and an entry per row each.
    RequireMemory(2 * ((static_cast<double>(NumberOfNodes) + 2) + rows) * sizeof(uint32_t));
    const uint32_t* sources = RoundedIDs.data();
    const uint32_t* targets = sources + rows;
    BuildLists(Links, sources, targets, rows, NumberOfNodes);
    BuildLists(LinksT, targets, sources, rows, NumberOfNodes);
    std::vector<uint32_t>().swap(RoundedIDs);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const std::size_t slots = static_cast<std::size_t>(NumberOfNodes) + 1;
    // Per node: its record and its place in the order of roots, a frame of the visit's stack; and
    // for the grouping, its component number, its place on a climbed path, a size, a slot and its
    // entry in a component kept (a component of two or more nodes costs less than two entries).
    RequireMemory(static_cast<double>(slots) *
                  (sizeof(DFS_Data) + sizeof(uint32_t) + sizeof(TVisitFrame) + 5 * sizeof(uint32_t) +
                   sizeof(std::vector<uint32_t>) / 2));
    std::vector<DFS_Data> records(slots, DFS_Data{0, 0, 0, 0, White});
    std::vector<uint32_t> order(NumberOfNodes);
    for (uint32_t i = 0; i < NumberOfNodes; ++i) {
        order[i] = i + 1;
    }
    const uint32_t finished = DFS(Links, records, NodesList, order);
    // Every node finishes in the first pass, so the finish orders are 1..finished: the node that
    // finished last heads the roots of the second pass.
    for (uint32_t i = 1; i <= NumberOfNodes; ++i) {
        order[finished - records[i].FinishOrder] = i;
    }
    records.assign(slots, DFS_Data{0, 0, 0, 0, White});
    DFS(LinksT, records, NodesList, order);
    FindComponents(records, Components);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    // A column array per component, a double per member, while the components are still held.
    double memberCount = 0;
    for (const std::vector<uint32_t>& members : Components) {
        memberCount += static_cast<double>(members.size());
    }
    RequireMemory(static_cast<double>(Components.size()) * HostArrayBytes + memberCount * sizeof(double));
    mxArray* result = mxCreateCellMatrix(Components.size(), 1);
    for (std::size_t k = 0; k < Components.size(); ++k) {
        const std::vector<uint32_t>& members = Components[k];
        PollInterrupt(members.size() + 1);
        mxArray* column = mxCreateDoubleMatrix(members.size(), 1, mxREAL);
        double* values = mxGetPr(column);
        for (std::size_t i = 0; i < members.size(); ++i) {
            values[i] = members[i];
        }
        mxSetCell(result, k, column);
    }
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
