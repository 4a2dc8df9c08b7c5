// Local clustering coefficient of chosen nodes, with its mean and its mean per degree.
//
// S = nwTriangleDensity(Graph [, NodeIDs [, Direction]])
//
// The graph is loaded in the chosen direction, so that the list L(v) of node v holds its targets
// ('direct'), its sources ('inverse') or both. For each listed node v of degree d = |L(v)|,
// links(v) is the number of ordered pairs (p, w) of entries of L(v) with w in L(p), and its
// coefficient is links(v) / ((d - 1) d) when d is 2 or more, else 0. Under 'both' a link between
// two neighbours counts once from each end, which gives the usual undirected coefficient. The
// result adds the mean over all listed nodes ("Cave"), over those of degree 2 or more ("C"), and
// per degree ("Ck", "k").
//
// Method: links(v) marks the entries of L(v) and scans their lists, sum over p in L(v) of |L(p)|
// steps. When many nodes are asked for under 'both', whose lists are symmetric, links(v) follows
// instead from the number of triangles at v and the self-loops around it; the triangles are
// enumerated once each, over the links oriented from the end of lower degree to the other
// (the "forward" order of Schank and Wagner), in O(M^1.5) steps at worst and far fewer on sparse
// graphs. Loading the M rows costs O(N + M).
//
// Both counts poll for Ctrl-C once per list they scan. The per-entry vectors and the four n-by-1
// output columns follow from the number of entries (NodeIDs, or all N nodes): they are checked
// against the memory budget before they are made.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "GraphUtilities.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

const mxArray* pNodeIDs = nullptr;
std::size_t NumberOfNodes = 0;  // the number of listed entries, which a long NodeIDs can push past 2^32
uint32_t NumberOfLinksInGraph = 0;
std::vector<uint32_t> NodeIDsVector;
std::vector<uint32_t> NodeDegree;
std::vector<uint64_t> NodeInterNeighboursLinks;
TStaticGraph Graph;

namespace {

// One flag per node (slot = ID - 1), all clear between two uses.
std::vector<uint8_t> NeighbourMarks;

// What one entry takes: its ID, degree and link count here, and its four rows of output.
constexpr double EntryBytes = 2 * sizeof(uint32_t) + sizeof(uint64_t) + 4 * sizeof(double);

// True when the entries ask for enough work that counting the triangles of the whole graph once
// is cheaper than walking the neighbourhood of every entry. Both sides are estimated from the
// degrees: an entry of degree d costs about d^2 steps, the whole graph a share of the sum of d^2
// over all nodes, since it visits each triangle once, from its end of lowest degree. On a sparse
// random graph the whole count took a tenth of the time of walking every node; 1/8 errs towards
// the walk.
bool CountingAllTrianglesPays()
{
    const TNodeLists& lists = Graph.NodeLinks;
    double all = 0.0;
    for (const std::vector<uint32_t>& list : lists) {
        const double d = static_cast<double>(list.size());
        all += d * d;
    }
    const double share = all / 8.0;
    double entries = 0.0;
    for (std::size_t i = 0; i < NodeIDsVector.size(); ++i) {
        PollInterruptAt(i);
        const uint32_t v = NodeIDsVector[i];
        if (v >= 1 && v <= Graph.NodeCount) {
            const double d = static_cast<double>(lists[v - 1].size());
            entries += d * d;
            if (entries > share) {
                return true;
            }
        }
    }
    return false;
}

// links(v) of every node of a graph whose lists are symmetric (w is in L(v) exactly when v is in
// L(w)), equal to what FindInterconnectedNodes gives for each list:
//   links(v) = 2 T(v) + S(v) + loop(v) (2 d - 1),
// with T(v) the triangles at v, S(v) the neighbours w != v that list themselves, loop(v) 1 when v
// lists itself, and d = |L(v)|. Entry p = v of a self-listing v meets all d entries; every other
// entry p meets v (when v lists itself), p itself (when p lists itself) and the common neighbours.
std::vector<uint64_t> CountLinksFromTriangles()
{
    const uint32_t n = Graph.NodeCount;
    const TNodeLists& lists = Graph.NodeLinks;
    std::size_t entries = 0;
    for (const std::vector<uint32_t>& list : lists) {
        entries += list.size();
    }
    // Degrees, self-loop flags, forward runs and link counts per node; half the entries forward.
    constexpr double nodeBytes = sizeof(uint32_t) + sizeof(uint8_t) + sizeof(std::size_t) + sizeof(uint64_t);
    RequireMemory(n * nodeBytes + static_cast<double>(entries / 2 + 1) * sizeof(uint32_t));
    std::vector<uint32_t> degree(n);
    std::vector<uint8_t> selfListed(n, 0);
    for (uint32_t v = 0; v < n; ++v) {
        degree[v] = static_cast<uint32_t>(lists[v].size());
    }
    // The links oriented from the lower end to the higher one, by degree and then by ID, as one
    // run of slots (0-based) per node.
    std::vector<std::size_t> forwardStart(static_cast<std::size_t>(n) + 1);
    std::vector<uint32_t> forward;
    forward.reserve(entries / 2 + 1);
    for (uint32_t v = 0; v < n; ++v) {
        PollInterrupt(lists[v].size() + 1);
        forwardStart[v] = forward.size();
        const uint32_t dv = degree[v];
        for (uint32_t id : lists[v]) {
            const uint32_t w = id - 1;
            if (w == v) {
                selfListed[v] = 1;
            } else if (dv < degree[w] || (dv == degree[w] && v < w)) {
                forward.push_back(w);
            }
        }
    }
    forwardStart[n] = forward.size();

    std::vector<uint64_t> links(n, 0);
    std::vector<uint8_t>& marks = NeighbourMarks;
    const uint32_t* const next = forward.data();
    for (uint32_t v = 0; v < n; ++v) {
        const uint32_t* const begin = next + forwardStart[v];
        const uint32_t* const end = next + forwardStart[v + 1];
        if (end - begin < 2) {
            continue;
        }
        for (const uint32_t* w = begin; w != end; ++w) {
            marks[*w] = 1;
        }
        uint64_t atV = 0;
        for (const uint32_t* u = begin; u != end; ++u) {
            uint64_t atU = 0;
            const uint32_t* const stop = next + forwardStart[*u + 1];
            PollInterrupt(static_cast<uint64_t>(stop - (next + forwardStart[*u])) + 1);
            for (const uint32_t* w = next + forwardStart[*u]; w != stop; ++w) {
                if (marks[*w]) {
                    ++atU;
                    ++links[*w];
                }
            }
            links[*u] += atU;
            atV += atU;
        }
        links[v] += atV;
        for (const uint32_t* w = begin; w != end; ++w) {
            marks[*w] = 0;
        }
    }
    for (uint32_t v = 0; v < n; ++v) {
        links[v] *= 2;
    }
    for (uint32_t v = 0; v < n; ++v) {
        PollInterruptAt(v);
        if (!selfListed[v]) {
            continue;
        }
        links[v] += 2 * static_cast<uint64_t>(degree[v]) - 1;
        for (uint32_t id : lists[v]) {
            if (id - 1 != v) {
                ++links[id - 1];  // v is a self-listing neighbour of id
            }
        }
    }
    return links;
}

}  // namespace

// The number of ordered pairs (p, w) of entries of list such that w is in the list of p.
uint64_t FindInterconnectedNodes(const std::vector<uint32_t>& list)
{
    std::vector<uint8_t>& marks = NeighbourMarks;
    for (uint32_t w : list) {
        marks[w - 1] = 1;
    }
    uint64_t count = 0;
    for (uint32_t p : list) {
        const std::vector<uint32_t>& pList = Graph.NodeLinks[p - 1];
        PollInterrupt(pList.size() + 1);
        for (uint32_t w : pList) {
            count += marks[w - 1];
        }
    }
    for (uint32_t w : list) {
        marks[w - 1] = 0;
    }
    return count;
}

void ForgetState()
{
    Graph.Clear();
    pNodeIDs = nullptr;
    NumberOfNodes = 0;
    NumberOfLinksInGraph = 0;
    std::vector<uint32_t>().swap(NodeIDsVector);
    std::vector<uint32_t>().swap(NodeDegree);
    std::vector<uint64_t>().swap(NodeInterNeighboursLinks);
    std::vector<uint8_t>().swap(NeighbourMarks);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 3) {
        mexErrMsgTxt("One, two or three input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
    if (ArgGiven(nrhs, prhs, 1)) {
        pNodeIDs = prhs[1];
        if (!mxIsDouble(pNodeIDs)) {
            mexErrMsgTxt("Second parameter must be vector of doubles or empty");
        }
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    const EDirection direction = ArgGiven(nrhs, prhs, 2) ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(prhs[0]);
    NumberOfLinksInGraph = Graph.LinkCount;
    const double entries =
        pNodeIDs != nullptr ? static_cast<double>(mxGetNumberOfElements(pNodeIDs)) : Graph.NodeCount;
    RequireMemory(entries * EntryBytes);
    // Doubles, sparse ones too, are read by value: floor(x + 0.5), then the low 32 bits.
    NodeIDsVector = pNodeIDs != nullptr ? MexToVectorOfIDs(pNodeIDs) : Graph.GetAllNodesIDs();
    NumberOfNodes = NodeIDsVector.size();
    NodeDegree.assign(NumberOfNodes, 0);
    NodeInterNeighboursLinks.assign(NumberOfNodes, 0);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = Graph.NodeCount;
    RequireMemory(n);
    NeighbourMarks.assign(n, 0);
    std::vector<uint64_t> allLinks;
    if (Graph.Dir == dirBoth && CountingAllTrianglesPays()) {
        allLinks = CountLinksFromTriangles();
    }
    for (std::size_t i = 0; i < NumberOfNodes; ++i) {
        const uint32_t v = NodeIDsVector[i];
        PollInterrupt();
        if (v < 1 || v > n) {
            continue;  // no list: degree 0, no links
        }
        const std::vector<uint32_t>& list = Graph.NodeLinks[v - 1];
        NodeDegree[i] = static_cast<uint32_t>(list.size());
        if (list.size() >= 2) {
            NodeInterNeighboursLinks[i] = allLinks.empty() ? FindInterconnectedNodes(list) : allLinks[v - 1];
        }
    }
    std::vector<uint8_t>().swap(NeighbourMarks);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t n = NumberOfNodes;
    uint32_t maxDegree = 0;
    for (uint32_t d : NodeDegree) {
        maxDegree = d > maxDegree ? d : maxDegree;
    }
    // The four per-entry columns; then per distinct degree (at most n, and at most the largest
    // degree + 1) its table row here and its two output rows.
    const double distinctDegrees = std::min(static_cast<double>(n), maxDegree + 1.0);
    RequireMemory(static_cast<double>(n) * 4 * sizeof(double) + (maxDegree + 1.0) * sizeof(uint32_t) +
                  distinctDegrees * (2 * sizeof(uint32_t) + sizeof(uint64_t) + 2 * sizeof(double)));
    mxArray* ids = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* degrees = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* links = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* coefficients = mxCreateDoubleMatrix(n, 1, mxREAL);
    double* idValues = mxGetPr(ids);
    double* degreeValues = mxGetPr(degrees);
    double* linkValues = mxGetPr(links);
    double* coefficientValues = mxGetPr(coefficients);

    // The distinct degrees, ascending: row[d] is the row of degree d, for the degrees that occur.
    std::vector<uint32_t> row(n == 0 ? 0 : static_cast<std::size_t>(maxDegree) + 1, 0);
    for (uint32_t d : NodeDegree) {
        row[d] = 1;
    }
    std::vector<uint32_t> rowDegree;
    for (std::size_t d = 0; d < row.size(); ++d) {
        if (row[d] != 0) {
            row[d] = static_cast<uint32_t>(rowDegree.size());
            rowDegree.push_back(static_cast<uint32_t>(d));
        }
    }
    const std::size_t m = rowDegree.size();

    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        PollInterruptAt(i);
        const uint32_t d = NodeDegree[i];
        // (d - 1) d in double precision: in 32 bits it wraps from 65,537 neighbours on.
        const double c = d > 1 ? static_cast<double>(NodeInterNeighboursLinks[i]) /
                                     ((static_cast<double>(d) - 1.0) * static_cast<double>(d))
                               : 0.0;
        idValues[i] = NodeIDsVector[i];
        degreeValues[i] = d;
        linkValues[i] = static_cast<double>(NodeInterNeighboursLinks[i]);
        coefficientValues[i] = c;
        sum += c;
    }
    const double cave = n == 0 ? mxGetNaN() : sum / static_cast<double>(n);

    mxArray* ck = mxCreateDoubleMatrix(m, 1, mxREAL);
    mxArray* k = mxCreateDoubleMatrix(m, 1, mxREAL);
    double* ckValues = mxGetPr(ck);
    double* kValues = mxGetPr(k);
    std::vector<uint64_t> rowCount(m, 0);
    uint64_t total = 0;
    double meanOverDegreeTwoAndUp = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        PollInterruptAt(i);
        const uint32_t d = NodeDegree[i];
        if (d < 2) {
            continue;
        }
        const std::size_t r = row[d];
        ++rowCount[r];
        ckValues[r] += coefficientValues[i];
        meanOverDegreeTwoAndUp += coefficientValues[i];
        ++total;
    }
    if (total != 0) {
        meanOverDegreeTwoAndUp /= static_cast<double>(total);
    }
    for (std::size_t r = 0; r < m; ++r) {
        if (rowCount[r] != 0) {
            ckValues[r] /= static_cast<double>(rowCount[r]);
            kValues[r] = rowDegree[r];
        }
    }

    const char* fields[] = {"NodeIDs", "NodeDegrees", "NodeNeighboursLinks", "NodeClusteringCoefficient",
                            "Ck", "k", "C", "Cave"};
    mxArray* result = mxCreateStructMatrix(1, 1, 8, fields);
    mxSetField(result, 0, "NodeIDs", ids);
    mxSetField(result, 0, "NodeDegrees", degrees);
    mxSetField(result, 0, "NodeNeighboursLinks", links);
    mxSetField(result, 0, "NodeClusteringCoefficient", coefficients);
    mxSetField(result, 0, "Ck", ck);
    mxSetField(result, 0, "k", k);
    mxSetField(result, 0, "C", mxCreateDoubleScalar(meanOverDegreeTwoAndUp));
    mxSetField(result, 0, "Cave", mxCreateDoubleScalar(cave));

    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
