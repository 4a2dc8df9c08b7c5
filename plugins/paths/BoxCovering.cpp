// Greedy box covering of a graph for every box size at once, in one pass over the nodes.
//
// Distances are lengths of directed paths that end at the node being placed, measured over the
// in-neighbour lists and bounded by MaxDistance. The nodes of in-degree 1 or more are placed one
// by one, largest in-degree first. A node x walks the boxes in the order in which they were
// opened, carrying an until value f (at first MaxDistance). A box accepts x at level L when no
// member w, walked level by level and by ascending ID within a level, pushes L up to f: a member
// out of reach (or farther than f) rejects x, and a member farther from x than its own level
// number sets L to that distance, the last such member deciding. x then joins the box at level L
// for the sizes L .. f - 1, f becomes L, and the walk goes on until f is 1; for the sizes that no
// box took, x opens a box of its own. Row k of the result counts the boxes that reach size k and
// lists how many members each box holds at size k.
//
// Method: the test of a box only needs the distances up to f, and f only falls while x is
// placed, so the breadth-first search from x runs lazily, one level at a time, as far as the
// members asked about require; its marks are stamped with x's position, so nothing is reset
// between nodes. Within a level the members are kept in the order they joined: a box rejects x
// exactly when some member would push L up to f, whatever the order of the walk, and the member
// that decides L is the one with the largest ID on the highest level that has one. Since the node
// that opened a box sits on its level 1, a box can only accept x when that node lies within
// f - 1 links of x: once those nodes are fewer than the boxes left, only their boxes are tested.
//
// Cost: per placed node, the links within the distance it needed to search (at most all L links)
// plus the members of the boxes it tested, which while f is large can be most of the nodes, so
// O(N (N + L)) at worst; O(N + L) to load the graph; the output O(B (M + 1) + members) for B
// boxes and M rows. Memory: the boxes, charged to the memory budget as they grow (a node joins
// at most MaxDistance - 1 of them), and the output, found room for before it is made.
#include "BoxCovering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Conversions.h"
#include "HostAdapter.h"
#include "MemoryBudget.h"
#include "PackedLists.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

namespace {

// A member of a box level: a node and the first box size at which it no longer belongs to the
// box (it belongs for the sizes level .. Until - 1).
struct TMember {
    uint32_t ID;
    uint32_t Until;
};

// A box: its levels 1, 2, ... (Levels[l - 1] is level l), each with its members.
struct TBox {
    std::vector<std::vector<TMember>> Levels;
};

}  // namespace

TStaticGraph Graph;
uint32_t NumberOfLinksInGraph = 0;
uint32_t NumberOfNodes = 0;
// The bound of the distance search and the until value each node starts with. Distances, levels
// and until values are kept wider than their range of 0 .. 255, so that no loop over them wraps.
uint32_t MaxDistance = 255;
uint32_t MaxActualDistance = 0;  // M: the largest level at which a node joined an existing box
bool ShowProgress = false;
std::vector<TBox> Boxes;

namespace {

constexpr uint32_t DefaultMaxDistance = 255;

// What the boxes hold, for the memory budget: a member with the room its growing level keeps,
// and a new box with its one level (the vectors and their blocks on the heap).
constexpr double MemberBytes = 2 * sizeof(TMember);
constexpr double OpenedBoxBytes = 2 * sizeof(TBox) + sizeof(std::vector<TMember>) + 2 * 32;

// The breadth-first search toward one node x over the in-neighbour lists, grown level by level
// on demand. A node w is reached when its mark holds the search's own stamp; its distance is then
// the number of links on a shortest path from w to x.
class TLazySearch {
public:
    TLazySearch(const TPackedLists& lists, uint32_t nodeCount)
        : Lists(lists), Marks(static_cast<std::size_t>(nodeCount) + 1, TMark{0, 0})
    {
        Queue.reserve(nodeCount);
    }

    void Start(uint32_t x, uint32_t stamp)
    {
        Current = stamp;
        Queue.clear();
        Queue.push_back(x);
        Marks[x] = TMark{Current, 0};
        LevelStarts.assign(1, 0);
        Label = 0;
    }

    // The distance from w to x when it is at most limit (limit at most MaxDistance), else 0.
    uint32_t DistanceWithin(uint32_t w, uint32_t limit)
    {
        while (Marks[w].Stamp != Current && Label < limit && GrowOneLevel()) {
        }
        const TMark mark = Marks[w];
        return mark.Stamp == Current && mark.Distance <= limit ? mark.Distance : 0;
    }

    // The nodes at distance 0 .. radius from x (x first), as a range of the queue.
    std::pair<const uint32_t*, const uint32_t*> Ball(uint32_t radius)
    {
        while (Label < radius && GrowOneLevel()) {
        }
        const std::size_t end = radius < Label ? LevelStarts[radius + 1] : Queue.size();
        return {Queue.data(), Queue.data() + end};
    }

    // The number of nodes reached so far.
    std::size_t Reached() const { return Queue.size(); }

private:
    struct TMark {
        uint32_t Stamp;
        uint32_t Distance;
    };

    // Adds the nodes one link beyond the last complete level; false when there are none.
    bool GrowOneLevel()
    {
        const std::size_t begin = LevelStarts.back();
        const std::size_t end = Queue.size();
        if (begin == end) {
            return false;
        }
        const uint32_t next = Label + 1;
        const uint32_t* sources = Lists.Targets.data();
        for (std::size_t i = begin; i < end; ++i) {
            const uint32_t u = Queue[i];
            for (std::size_t e = Lists.Offsets[u - 1], stop = Lists.Offsets[u]; e < stop; ++e) {
                const uint32_t w = sources[e];
                if (Marks[w].Stamp != Current) {
                    Marks[w] = TMark{Current, next};
                    Queue.push_back(w);
                }
            }
        }
        LevelStarts.push_back(end);
        Label = next;
        return true;
    }

    const TPackedLists& Lists;
    std::vector<TMark> Marks;
    std::vector<uint32_t> Queue;             // the reached nodes in the order of their distance
    std::vector<std::size_t> LevelStarts;    // the nodes at distance k start at LevelStarts[k]
    uint32_t Label = 0;                      // the levels up to Label are complete
    uint32_t Current = 0;
};

// Per node ID: 1 + the index of the box it opened, or 0.
std::vector<uint32_t> OpenedBox;

// The level (1 .. f - 1) at which box accepts x, or 0 when it rejects x.
uint32_t AcceptingLevel(const TBox& box, uint32_t f, TLazySearch& search)
{
    // A member farther than f rejects x as surely as one out of reach, so the search stops at f.
    uint32_t decidingLevel = 0;
    uint32_t decidingID = 0;
    uint32_t decidingDistance = 1;
    uint32_t level = 1;
    for (const std::vector<TMember>& members : box.Levels) {
        for (const TMember& w : members) {
            const uint32_t d = search.DistanceWithin(w.ID, f);
            if (d == 0) {
                return 0;  // L becomes 255
            }
            if (d <= level) {
                continue;  // L keeps its value
            }
            if (d >= f) {
                return 0;  // L becomes d, which reaches f
            }
            // In the walk by level and then by ID, the last member that sets L decides it.
            if (level > decidingLevel || (level == decidingLevel && w.ID > decidingID)) {
                decidingLevel = level;
                decidingID = w.ID;
                decidingDistance = d;
            }
        }
        ++level;
    }
    return decidingDistance;
}

// Enters x into box b at level (the box accepted it) and gives x's new until value.
uint32_t JoinBox(uint32_t x, std::size_t b, uint32_t level, uint32_t f, TResultBudget& budget)
{
    TBox& box = Boxes[b];
    const double newLevels = box.Levels.size() < level ? level - box.Levels.size() : 0;
    budget.Add(MemberBytes + newLevels * sizeof(std::vector<TMember>), 0);
    if (box.Levels.size() < level) {
        box.Levels.resize(level);
    }
    box.Levels[level - 1].push_back(TMember{x, f});
    // A box can only have more levels than M when x has just been entered at its last one, so M
    // is simply the largest level of any join.
    MaxActualDistance = std::max(MaxActualDistance, level);
    return level;
}

// Places node x: it joins every box that accepts it for a range of sizes, and opens a box for
// the sizes that none took.
//
// A box accepts x only when the node that opened it, a member of its level 1, lies 1 .. f - 1
// links from x. So once the nodes within f - 1 links are fewer than the boxes left to walk, only
// the boxes that they opened are tested, in the order of the boxes; f only falls, so this set
// only shrinks while x is placed.
//
// Gives the number of boxes it tested.
std::size_t PlaceNode(uint32_t x, TLazySearch& search, TResultBudget& budget)
{
    uint32_t f = MaxDistance;
    if (f == 1) {
        return 0;
    }
    std::size_t tested = 0;
    std::vector<uint32_t> candidates;
    std::size_t b = 0;
    while (b < Boxes.size() && f >= 2) {
        const auto ball = search.Ball(f - 1);
        const std::size_t near = static_cast<std::size_t>(ball.second - ball.first);
        if (near * 4 < Boxes.size() - b) {
            candidates.clear();
            for (const uint32_t* w = ball.first; w != ball.second; ++w) {
                if (OpenedBox[*w] > b) {
                    candidates.push_back(OpenedBox[*w] - 1);
                }
            }
            std::sort(candidates.begin(), candidates.end());
            tested += candidates.size();
            for (uint32_t c : candidates) {
                if (f < 2) {
                    break;
                }
                const uint32_t level = AcceptingLevel(Boxes[c], f, search);
                if (level != 0) {
                    f = JoinBox(x, c, level, f, budget);
                }
            }
            break;
        }
        const uint32_t level = AcceptingLevel(Boxes[b], f, search);
        if (level != 0) {
            f = JoinBox(x, b, level, f, budget);
        }
        ++b;
        ++tested;
    }
    if (f == 1) {
        return tested;
    }
    budget.Add(OpenedBoxBytes, 0);
    TBox box;
    box.Levels.resize(1);
    box.Levels[0].push_back(TMember{x, f});
    Boxes.push_back(std::move(box));
    OpenedBox[x] = static_cast<uint32_t>(Boxes.size());
    return tested;
}

}  // namespace

void ForgetState()
{
    Graph.Clear();
    std::vector<TBox>().swap(Boxes);
    std::vector<uint32_t>().swap(OpenedBox);
    NumberOfLinksInGraph = 0;
    NumberOfNodes = 0;
    MaxActualDistance = 0;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 3) {
        mexErrMsgTxt("One to three input arguments allowed.");
    }
    if (nlhs > 2) {
        mexErrMsgTxt("Up to 2  output arguments allowed.");
    }
    MaxDistance = DefaultMaxDistance;
    if (ArgGiven(nrhs, prhs, 1)) {
        // floor(x + 0.5), its low 32 bits; anything above 255 is 255 (so -0.6 gives 255, NaN 0).
        const uint32_t value = LowBits32(RoundHalfUp(ReadScalar(prhs[1], "MaxDistance")));
        MaxDistance = value <= DefaultMaxDistance ? value : DefaultMaxDistance;
    }
    ShowProgress = false;
    if (ArgGiven(nrhs, prhs, 2)) {
        // On when floor(x + 0.5) is not 0, NaN included.
        ShowProgress = std::floor(ReadScalar(prhs[2], "ShowProgress") + 0.5) != 0.0;
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray* prhs[])
{
    Graph.SetDir(dirDirect, true);
    Graph.Assign(prhs[0]);
    Graph.SortNodes();
    NumberOfNodes = Graph.NodeCount;
    NumberOfLinksInGraph = Graph.LinkCount;
    MaxActualDistance = 0;
    if (ShowProgress) {
        DisplayProgressUpdate(0, 0);
    }
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    // Per node: its place in the order (ID and in-degree), the search's mark (stamp and distance)
    // and queue slot, and the box it opened.
    RequireMemory((static_cast<double>(NumberOfNodes) + 1) * 6 * sizeof(uint32_t));
    const std::vector<std::pair<uint32_t, uint32_t>> order = Graph.GetNodesByDegree(true);
    std::size_t processed = 0;
    while (processed < order.size() && order[processed].second != 0) {
        ++processed;
    }
    const TPackedLists lists = TPackedLists(Graph.NodeLinks);
    TNodeLists().swap(Graph.NodeLinks);
    TLazySearch search(lists, NumberOfNodes);
    OpenedBox.assign(static_cast<std::size_t>(NumberOfNodes) + 1, 0);
    TResultBudget budget;
    const unsigned total = static_cast<unsigned>(processed);
    for (std::size_t i = 0; i < processed; ++i) {
        const uint32_t x = order[i].first;
        search.Start(x, static_cast<uint32_t>(i + 1));
        const std::size_t tested = PlaceNode(x, search, budget);
        // A node's steps: the boxes it tested and the nodes its search reached (each test and
        // each node reached costs at most some members or links).
        PollInterrupt(tested + search.Reached());
        if (ShowProgress) {
            DisplayProgressUpdate(static_cast<unsigned>(i + 1), total);
        }
    }
    std::vector<uint32_t>().swap(OpenedBox);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const uint32_t m = MaxActualDistance;
    std::vector<double> boxCounts(m, 0.0);
    std::vector<std::vector<double>> sizes(m);
    for (const TBox& box : Boxes) {
        PollInterrupt(m + 1);
        uint32_t extent = static_cast<uint32_t>(box.Levels.size());
        for (const std::vector<TMember>& members : box.Levels) {
            PollInterrupt(members.size() + 1);
            for (const TMember& w : members) {
                if (w.Until >= 1 && w.Until - 1 > extent) {
                    extent = w.Until - 1;
                }
            }
        }
        for (uint32_t k = 0; k < std::min(extent, m); ++k) {
            boxCounts[k] += 1.0;
        }
    }
    // The box sizes, in our lists and then in the output's columns, beside its 3 M + 1 arrays.
    double entries = 0;
    for (uint32_t k = 0; k < m; ++k) {
        entries += std::floor(boxCounts[k] + 0.5);
    }
    RequireMemory(entries * sizeof(double) + OutputBytes((entries + 3.0 * m) * sizeof(double), 3.0 * m + 1));
    for (uint32_t k = 0; k < m; ++k) {
        sizes[k].reserve(static_cast<std::size_t>(std::floor(boxCounts[k] + 0.5)));
    }
    // c(k), the members at size k, from the changes at the sizes where members enter and leave.
    std::vector<int64_t> change(static_cast<std::size_t>(m) + 2, 0);
    for (const TBox& box : Boxes) {
        PollInterrupt(m + 1);
        std::fill(change.begin(), change.end(), 0);
        for (uint32_t l = 1; l <= box.Levels.size(); ++l) {
            PollInterrupt(box.Levels[l - 1].size() + 1);
            for (const TMember& w : box.Levels[l - 1]) {
                if (l <= m && l < w.Until) {
                    ++change[l];
                    --change[std::min(w.Until, m + 1)];
                }
            }
        }
        int64_t c = 0;
        for (uint32_t k = 1; k <= m; ++k) {
            c += change[k];
            if (c == 0) {
                break;
            }
            sizes[k - 1].push_back(static_cast<double>(c));
        }
    }

    const char* fields[] = {"Distance", "NumberOfBoxes", "BoxSizes"};
    mxArray* rows = mxCreateStructMatrix(m, 1, 3, fields);
    for (uint32_t k = 0; k < m; ++k) {
        mxSetFieldByNumber(rows, k, 0, mxCreateDoubleScalar(k + 1.0));
        mxSetFieldByNumber(rows, k, 1, mxCreateDoubleScalar(boxCounts[k]));
        mxArray* column = mxCreateDoubleMatrix(sizes[k].size(), 1, mxREAL);
        std::copy(sizes[k].begin(), sizes[k].end(), mxGetPr(column));
        mxSetFieldByNumber(rows, k, 2, column);
    }
    SetOutput(nlhs, plhs, 0, rows);
    if (nlhs > 1) {
        mxArray* counts = mxCreateDoubleMatrix(m, 1, mxREAL);
        std::copy(boxCounts.begin(), boxCounts.end(), mxGetPr(counts));
        SetOutput(nlhs, plhs, 1, counts);
    }
    ForgetState();
}
