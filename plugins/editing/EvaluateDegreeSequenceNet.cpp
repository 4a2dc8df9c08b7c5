// Random graph from a degree distribution.
//
// G = nwDegreeSequenceNet(N, DegreeValues, DegreeWeights [, Directional])
//
// The weights are scaled to N nodes: C_k = floor(N * w_k / sum(w) + 0.5) nodes get degree X_k,
// numbered 1, 2, ... in the order of the entries. Every node owns as many link ends (stubs) as its
// degree, and the stubs are paired at random with the C library's generator, seeded with the
// calendar time in seconds, so two calls in the same second give the same graph:
// - undirected (configuration model): the stubs are shuffled (Fisher-Yates) into a queue; the
//   stub v at the front is paired with the first stub after it that is neither v's node nor one
//   of its neighbours, the stubs passed over going to the back; a stub that finds none is dropped.
//   Each link is listed in both directions; there are no self-loops or repeats, and a node may
//   end with fewer links than its degree.
// - directed: the stubs, taken from the last node's down, are in-link ends; each goes to a node
//   drawn at random among those still open (not itself, not yet linked to it); a node closes when
//   it has as many out-links as its degree. The out-links of nodes still open at the end are lost.
// The links go to the companion nwNewNetwork, which builds the Graph returned.
//
// Cost, for S stubs over K nodes: undirected O(S log d) for the largest degree d, plus the stubs
// passed over in the queue. The queue is a ring of links over the stub vector, so passing a stub
// over to the back costs nothing, and a node whose every remaining stub in the queue is its own
// or a neighbour's is dropped at once instead of after a full turn of the queue: a count per node
// of its neighbours that still hold stubs, against the number of nodes that do, tells when. The
// pairs and the queue order, and so the graph, are those of the plain queue. Directed: per stub
// a scan for an open node and draws until one is hit, up to O(K) each. Every loop over nodes,
// stubs, pairings and draws polls for Ctrl-C. A node never has more links than there are other
// nodes, so its room in the link table is its degree up to K - 1; the graph's most links, with
// the host's copies of them, are checked against the memory budget before anything is made.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "Conversions.h"
#include "GeneratorCounts.h"
#include "HostAdapter.h"
#include "PluginFrame.h"

// The links of every node: node n's targets, ascending, are Targets[Offsets[n - 1] ..] (Count[n -
// 1] of them). A node never gets more targets than its degree, nor more than the other nodes.
struct TLinkTable {
    std::vector<std::size_t> Offsets;
    std::vector<uint32_t> Count;
    std::vector<uint32_t> Targets;

    void Clear()
    {
        std::vector<std::size_t>().swap(Offsets);
        std::vector<uint32_t>().swap(Count);
        std::vector<uint32_t>().swap(Targets);
    }
    const uint32_t* Begin(uint32_t node) const { return Targets.data() + Offsets[node - 1]; }
    const uint32_t* End(uint32_t node) const { return Begin(node) + Count[node - 1]; }
    bool Holds(uint32_t node, uint32_t target) const
    {
        return std::binary_search(Begin(node), End(node), target);
    }
    void Insert(uint32_t node, uint32_t target)
    {
        uint32_t* begin = Targets.data() + Offsets[node - 1];
        uint32_t* end = begin + Count[node - 1];
        uint32_t* at = std::lower_bound(begin, end, target);
        std::move_backward(at, end, end + 1);
        *at = target;
        ++Count[node - 1];
    }
};

uint32_t NumberOfNodes = 0;
uint32_t NumberOfLinks = 0;
std::vector<uint32_t> DistributionX;
std::vector<uint32_t> DistributionY;
TLinkTable Graph;
bool Directional = true;

void ForgetState()
{
    std::vector<uint32_t>().swap(DistributionX);
    std::vector<uint32_t>().swap(DistributionY);
    Graph.Clear();
    NumberOfNodes = 0;
    NumberOfLinks = 0;
    Directional = true;
}

// The classes read by value here are the core's (text included); an empty array must be of one
// of them too.
static void RequireNumbers(const mxArray* array, const char* name)
{
    if (!IsReadableAsNumbers(array)) {
        RaiseError("%s must be a numeric array; got a %s array.", name, mxGetClassName(array));
    }
}

// The degree of every node, entry n - 1 for node n.
static std::vector<uint32_t> NodeDegrees()
{
    std::vector<uint32_t> degrees;
    degrees.reserve(NumberOfNodes);
    for (std::size_t k = 0; k < DistributionX.size(); ++k) {
        PollInterrupt(DistributionY[k] + uint64_t(1));
        degrees.insert(degrees.end(), DistributionY[k], DistributionX[k]);
    }
    return degrees;
}

// The room of a node of degree d among nodes nodes: d, but never more than the other nodes.
static uint32_t LinkRoom(uint32_t degree, uint32_t nodes)
{
    return std::min(degree, nodes - 1);
}

// Gives every node its room in Graph.
static void MakeRoom(const std::vector<uint32_t>& degrees)
{
    Graph.Offsets.resize(NumberOfNodes);
    Graph.Count.assign(NumberOfNodes, 0);
    std::size_t offset = 0;
    for (std::size_t n = 0; n < NumberOfNodes; ++n) {
        PollInterruptAt(n);
        Graph.Offsets[n] = offset;
        offset += LinkRoom(degrees[n], NumberOfNodes);
    }
    Graph.Targets.resize(offset);
}

void BuildUndirectionalGraph()
{
    const std::vector<uint32_t> degrees = NodeDegrees();
    MakeRoom(degrees);
    const std::size_t stubCount = NumberOfLinks;
    std::vector<uint32_t> stubs;
    stubs.reserve(stubCount);
    for (uint64_t n = 1; n <= NumberOfNodes; ++n) {
        PollInterrupt(degrees[n - 1] + uint64_t(1));
        stubs.insert(stubs.end(), degrees[n - 1], static_cast<uint32_t>(n));
    }
    for (std::size_t k = 1; k < stubCount; ++k) {
        PollInterruptAt(k);
        const std::size_t j = static_cast<std::size_t>(std::rand()) % (k + 1);
        std::swap(stubs[k], stubs[j]);
    }
    if (stubCount < 2) {
        return;
    }
    // The queue: a ring over the positions of stubs, read from head in the order of next.
    std::vector<uint32_t> next(stubCount);
    std::vector<uint32_t> prev(stubCount);
    for (std::size_t i = 0; i < stubCount; ++i) {
        PollInterruptAt(i);
        next[i] = static_cast<uint32_t>(i + 1 == stubCount ? 0 : i + 1);
        prev[i] = static_cast<uint32_t>(i == 0 ? stubCount - 1 : i - 1);
    }
    uint32_t head = 0;
    std::size_t size = stubCount;
    auto unlink = [&](uint32_t i) {
        next[prev[i]] = next[i];
        prev[next[i]] = prev[i];
        --size;
    };
    // inQueue[n - 1]: node n's stubs in the queue; holders: the nodes with at least one there;
    // liveNeighbours[n - 1]: node n's neighbours with at least one there.
    std::vector<uint32_t> inQueue(degrees);
    std::vector<uint32_t> liveNeighbours(NumberOfNodes, 0);
    std::size_t holders = 0;
    for (uint32_t d : degrees) {
        holders += d != 0;
    }
    auto leaveQueue = [&](uint32_t node) {
        if (--inQueue[node - 1] == 0) {
            --holders;
            for (const uint32_t* u = Graph.Begin(node); u != Graph.End(node); ++u) {
                --liveNeighbours[*u - 1];
            }
        }
    };
    while (size > 1) {
        const uint32_t front = head;
        const uint32_t v = stubs[front];
        head = next[front];
        unlink(front);
        leaveQueue(v);
        const std::size_t others = holders - (inQueue[v - 1] != 0 ? 1 : 0);
        if (others == liveNeighbours[v - 1]) {
            continue;  // every stub left is v's own or a neighbour's: a full turn would find none
        }
        uint32_t at = head;
        std::size_t examined = 0;
        for (; examined < size; ++examined, at = next[at]) {
            PollInterruptAt(examined + 1);  // a long turn of the queue
            const uint32_t w = stubs[at];
            if (w == v || Graph.Holds(v, w)) {
                continue;
            }
            head = next[at];
            unlink(at);
            leaveQueue(w);
            Graph.Insert(v, w);
            Graph.Insert(w, v);
            liveNeighbours[v - 1] += inQueue[w - 1] != 0;
            liveNeighbours[w - 1] += inQueue[v - 1] != 0;
            break;
        }
        PollInterrupt(examined + 1);
    }
}

// A node that still takes in-links, with the targets of its out-links so far, ascending.
struct TCandidate {
    uint32_t ID;
    std::vector<uint32_t> Targets;

    bool TakesLinkTo(uint32_t v) const
    {
        return ID != v && !std::binary_search(Targets.begin(), Targets.end(), v);
    }
};

void BuildDirectionalGraph()
{
    const std::vector<uint32_t> degrees = NodeDegrees();
    std::vector<uint32_t> stack;
    stack.reserve(NumberOfLinks);
    for (uint64_t n = 1; n <= NumberOfNodes; ++n) {
        PollInterrupt(degrees[n - 1] + uint64_t(1));
        stack.insert(stack.end(), degrees[n - 1], static_cast<uint32_t>(n));
    }
    MakeRoom(degrees);
    std::vector<TCandidate> candidates(NumberOfNodes);
    for (std::size_t n = 0; n < NumberOfNodes; ++n) {
        PollInterruptAt(n);
        candidates[n].ID = static_cast<uint32_t>(n + 1);
    }
    while (!stack.empty() && !candidates.empty()) {
        const uint32_t v = stack.back();
        stack.pop_back();
        bool anyValid = false;
        std::size_t scanned = 0;
        for (const TCandidate& c : candidates) {
            ++scanned;
            if (c.TakesLinkTo(v)) {
                anyValid = true;
                break;
            }
        }
        PollInterrupt(scanned);
        if (!anyValid) {
            continue;
        }
        const std::size_t n = candidates.size();
        std::size_t a = 0;
        do {
            PollInterrupt();
            const double draw = (std::rand() / 2147483647.0) * static_cast<double>(n);
            a = LowBits32(DoubleToInt64(draw));
        } while (a >= n || !candidates[a].TakesLinkTo(v));
        TCandidate& chosen = candidates[a];
        chosen.Targets.insert(std::lower_bound(chosen.Targets.begin(), chosen.Targets.end(), v), v);
        if (chosen.Targets.size() == degrees[chosen.ID - 1]) {
            std::copy(chosen.Targets.begin(), chosen.Targets.end(),
                      Graph.Targets.begin() + static_cast<std::ptrdiff_t>(Graph.Offsets[chosen.ID - 1]));
            Graph.Count[chosen.ID - 1] = static_cast<uint32_t>(chosen.Targets.size());
            if (a + 1 != n) {
                chosen = std::move(candidates.back());
            }
            candidates.pop_back();
        }
    }
}

// The most memory that building the graph and handing it over can take, the larger of the two
// phases. The graph has at most as many links as the nodes' room; at the hand-over each link is
// an entry of the link table (4 bytes) and a row for nwNewNetwork: the K-by-2 rows (16), the
// host's copy of them for the call (16), and the weight column and "Data" that nwNewNetwork
// makes of them (32), beside 12 bytes per node of the table. While building, each node takes 24
// bytes of lists (undirected: degree, offset, count, stubs in the queue, live neighbours;
// directed 48, with its candidate) and each stub 12 bytes (the stub and its two queue links) or
// 4 (the stub on the stack). A directed candidate's targets take up to 32 bytes per stub it
// holds (room, and the allocator's share of each list), of which the allocator may keep about 8
// after they are freed; a candidate holds distinct nodes, so all hold at most K * (K - 1) stubs.
static double BuildBytes()
{
    const double nodes = NumberOfNodes;
    const double stubs = NumberOfLinks;
    double room = 0.0;
    for (std::size_t k = 0; k < DistributionX.size(); ++k) {
        if (DistributionY[k] != 0) {
            room += static_cast<double>(DistributionY[k]) * LinkRoom(DistributionX[k], NumberOfNodes);
        }
    }
    const double linkBytes = sizeof(uint32_t) + 64.0;
    if (!Directional) {
        return std::max(24.0 * nodes + 12.0 * stubs + 4.0 * room, 12.0 * nodes + linkBytes * room);
    }
    const double held = std::min(stubs, nodes * (nodes - 1.0));
    return std::max(48.0 * nodes + 4.0 * stubs + 4.0 * room + 32.0 * held, 12.0 * nodes + linkBytes * room + 8.0 * held);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 3 || nrhs > 4) {
        mexErrMsgTxt(" Three or four input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("one output arguments allowed.");
    }
    if (mxGetNumberOfElements(prhs[1]) != mxGetNumberOfElements(prhs[2])) {
        mexErrMsgTxt("2'nd and 3'rd parameters sizes mismatch.");
    }
    NumberOfNodes = ReadNodeCount(prhs[0]);
    RequireNumbers(prhs[1], "DegreeValues");
    RequireNumbers(prhs[2], "DegreeWeights");
    // Both inputs by value (a sparse one at its full size), and the two lists of counts.
    const std::size_t entries = mxGetNumberOfElements(prhs[1]);
    RequireMemory(static_cast<double>(entries) * (2 * sizeof(double) + 2 * sizeof(uint32_t)));
    const std::vector<double> values = ElementValues(prhs[1]);
    DistributionX.resize(entries);
    for (std::size_t k = 0; k < entries; ++k) {
        if (!RoundToCount(values[k], DistributionX[k])) {
            RaiseError("DegreeValues must round to degrees from 0 to 4294967295; element %zu is %s.", k + 1,
                       FormatNumber(values[k]).Text);
        }
    }
    const std::vector<double> weights = ElementValues(prhs[2]);
    double sum = 0.0;
    for (std::size_t k = 0; k < entries; ++k) {
        if (!(weights[k] >= 0.0 && std::isfinite(weights[k]))) {
            RaiseError("DegreeWeights must hold finite numbers of 0 or more; element %zu is %s.", k + 1,
                       FormatNumber(weights[k]).Text);
        }
        sum += weights[k];
    }
    const double scale = static_cast<double>(NumberOfNodes) / sum;
    // Node and stub totals in 64 bits, so that a total beyond 32 bits is caught, not wrapped.
    uint64_t nodes = 0;
    uint64_t stubs = 0;
    DistributionY.reserve(entries);
    for (std::size_t k = 0; k < entries; ++k) {
        // With weights that add up to 0 the scale is not finite and every count is 0.
        const double c = std::floor(scale * weights[k] + 0.5);
        uint32_t count = 0;
        if (!std::isnan(c)) {
            if (c > 4294967295.0) {
                RaiseError("N and DegreeWeights give more than 4294967295 nodes.");
            }
            count = LowBits32(DoubleToInt64(c));
        }
        DistributionY.push_back(count);
        nodes += count;
        stubs += static_cast<uint64_t>(count) * DistributionX[k];
        if (nodes > 4294967295u) {
            RaiseError("N and DegreeWeights give more than 4294967295 nodes.");
        }
        if (stubs > 4294967295u) {
            RaiseError("The degree distribution gives more than 4294967295 link ends.");
        }
    }
    NumberOfNodes = static_cast<uint32_t>(nodes);
    NumberOfLinks = static_cast<uint32_t>(stubs);
    Directional = true;
    if (nrhs == 4) {
        Directional = !(std::floor(ReadScalar(prhs[3], "Directional") + 0.5) == 0.0);
    }
    RequireMemory(BuildBytes());
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    Graph.Clear();
    if (Directional) {
        BuildDirectionalGraph();
    } else {
        BuildUndirectionalGraph();
    }
}

extern "C" void FreeResourses(int, mxArray* plhs[], int, const mxArray*[])
{
    std::size_t links = 0;
    for (std::size_t n = 0; n < Graph.Count.size(); ++n) {
        PollInterruptAt(n);
        links += Graph.Count[n];
    }
    mxArray* args[2];
    args[0] = mxCreateDoubleMatrix(links, 2, mxREAL);
    double* rows = mxGetPr(args[0]);
    std::size_t row = 0;
    for (std::size_t s = 1; s <= Graph.Count.size(); ++s) {
        PollInterrupt(Graph.Count[s - 1] + uint64_t(1));
        const uint32_t source = static_cast<uint32_t>(s);
        for (const uint32_t* t = Graph.Begin(source); t != Graph.End(source); ++t, ++row) {
            rows[row] = source;
            rows[links + row] = *t;
        }
    }
    args[1] = mxCreateString("nwDegreeSequenceNet");
    // The two arguments are left to the host, which reclaims them when the command returns.
    mxArray* result = nullptr;
    mexCallMATLAB(1, &result, 2, args, "nwNewNetwork");
    plhs[0] = result;
    ForgetState();
}
