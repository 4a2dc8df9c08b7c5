// The ring engine: for every root, the nodes it reaches grouped into rings by breadth-first
// distance in the loaded direction (ring R holds the nodes at distance exactly R), one record per
// radius with the node counts inside, on and beyond the ring, the split of the ring's links into
// inward, within-ring and outward ones, and the ring's cohesion (LinksAt / (NodesAt (NodesAt - 1))).
// The records are summed per radius over all roots and averaged.
//
// Method: a breadth-first search, one ring at a time, whose nodes are walked in ascending ID
// order; a link to a node not yet reached is outward and puts that node on the next ring, a link
// to a node of the ring itself is within it, any other link is inward. One radius table serves all
// roots: after a root only the entries it reached are reset, so a root costs what its rings hold.
// The records of all roots are handed to the host as one matrix, which it turns into the struct
// arrays of the output in a few calls (num2cell, cell2struct, mat2cell): made field by field
// through the array interface, the millions of scalars of an all-roots call would cost the host
// microseconds each.
//
// The expansions poll for Ctrl-C once per node whose list they walk. The records grow with the
// output, as far as the roots reach: they are charged to the memory budget as they are made,
// together with what the host's struct arrays of them will take, so that rings too large for the
// machine end with the out-of-memory error before the host is asked to build them.
//
// Cost: per root O(N_r log N_r + L_r) for the N_r nodes it reaches within the radius limit and the
// L_r links they list, plus its records; O(N + L) once to load the graph.
#include "RingEngine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "GraphUtilities.h"
#include "HostAdapter.h"

const char* KCCDataFieldNames[] = {"NodeID",  "R",       "NodesIn",  "NodesAt", "NodesOut", "LinksIn",
                                   "LinksAt", "LinksOut", "CCIn",    "CCAt",    "CCOut"};
const int KCCDataFieldNamesCount = 11;

const mxArray* pNodeIDs = nullptr;
std::size_t NumberOfNodes = 0;
std::vector<uint32_t> NodeIDsVector;
double MaxRadius = 0.0;
std::vector<TKCCSums> SummedKCCData;
std::vector<uint64_t> SummedKCCDataCount;
TStaticGraph Graph;
mxArray* KCCDataCellArray = nullptr;

namespace {

constexpr uint32_t Unreached = std::numeric_limits<uint32_t>::max();

// What the host takes for the struct arrays of the output at the peak of their build from the
// record matrix (num2cell, cell2struct, mat2cell), as measured with Octave 7: a struct array holds
// one cell array per field, about 1.2 KB, and each record nine double scalars in them, about
// 0.6 KB (the empty fields share one empty array).
constexpr double HostBytesPerStructArray = 1408;
constexpr double HostBytesPerRecord = 640;
// The record matrix's values while the roots run: one double per field.
constexpr double RecordBytes = KCCDataFieldNamesCount * sizeof(double);

// The rings and records of one root, in containers that live for the whole call.
struct TRings {
    std::vector<uint32_t> Radius;       // per node ID (slot 0 unused): the radius it was reached at
    std::vector<uint32_t> Nodes;        // the rings one after the other, each ascending (N slots)
    std::vector<std::size_t> Starts;    // ring R is Nodes[Starts[R]] .. Nodes[Starts[R + 1] - 1]
    std::vector<NodeKCCData> Records;   // record R
};

NodeKCCData NewRecord(uint32_t root, uint32_t radius)
{
    const double nan = mxGetNaN();
    return NodeKCCData{root, radius, 0, 0, 0, 0, 0, 0, nan, nan, nan};
}

bool RadiusIsBuilt(uint32_t radius)
{
    return std::isinf(MaxRadius) || !(static_cast<double>(radius) > MaxRadius + 1.0);
}

}  // namespace

void TLinkCounts::Reset(const TNodeLists& lists)
{
    std::size_t entries = 0;
    for (const std::vector<uint32_t>& list : lists) {
        entries += list.size();
    }
    RequireMemory(static_cast<double>(lists.size() + 1) * sizeof(std::size_t) +
                  3.0 * static_cast<double>(entries) * sizeof(uint32_t));
    Offsets.assign(lists.size() + 1, 0);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        Offsets[i + 1] = Offsets[i] + lists[i].size();
    }
    In.assign(Offsets.back(), 0);
    At.assign(Offsets.back(), 0);
    Out.assign(Offsets.back(), 0);
}

void TLinkCounts::Clear()
{
    std::vector<std::size_t>().swap(Offsets);
    std::vector<uint32_t>().swap(In);
    std::vector<uint32_t>().swap(At);
    std::vector<uint32_t>().swap(Out);
}

namespace {

// Counting each examined link in its slot, or not at all.
struct TCountLinks {
    TLinkCounts& Counts;
    std::size_t Slot(uint32_t u) const { return Counts.Offsets[u - 1]; }
    void Out(std::size_t e) { ++Counts.Out[e]; }
    void At(std::size_t e) { ++Counts.At[e]; }
    void In(std::size_t e) { ++Counts.In[e]; }
};

struct TSkipLinks {
    std::size_t Slot(uint32_t) const { return 0; }
    void Out(std::size_t) {}
    void At(std::size_t) {}
    void In(std::size_t) {}
};

// A new record of a root, charged to the budget with its ring's start and its copy among the
// values of all roots here, and what the host will take for it.
void AddRecord(TRings& rings, uint32_t root, uint32_t radius, TResultBudget& budget)
{
    budget.Add(sizeof(NodeKCCData) + sizeof(std::size_t) + RecordBytes, HostBytesPerRecord);
    rings.Records.push_back(NewRecord(root, radius));
}

// Builds the rings and records of root from radius 0 on. rings.Radius must hold Unreached for
// every node; the entries this root reaches are set back before it returns.
template <typename TLinks>
void FindNodeDistances(uint32_t root, TRings& rings, TLinks links, TResultBudget& budget)
{
    uint32_t* const radius = rings.Radius.data();
    uint32_t* const nodes = rings.Nodes.data();  // room for every node: each is reached once
    std::vector<std::size_t>& starts = rings.Starts;
    std::vector<NodeKCCData>& records = rings.Records;
    starts.clear();
    records.clear();
    if (!RadiusIsBuilt(0)) {
        return;
    }
    radius[root] = 0;
    nodes[0] = root;
    std::size_t size = 1;
    starts.push_back(0);
    starts.push_back(1);
    AddRecord(rings, root, 0, budget);
    for (uint32_t r = 1; RadiusIsBuilt(r); ++r) {
        const std::size_t begin = starts[r - 1];
        const std::size_t end = starts[r];
        uint32_t in = 0;
        uint32_t at = 0;
        uint32_t out = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const uint32_t u = nodes[i];
            const std::vector<uint32_t>& list = Graph.NodeLinks[u - 1];
            const uint32_t* const targets = list.data();
            const std::size_t length = list.size();
            const std::size_t slot = links.Slot(u);
            PollInterrupt(length + 1);
            for (std::size_t j = 0; j < length; ++j) {
                const uint32_t v = targets[j];
                const uint32_t d = radius[v];
                if (d == Unreached) {
                    radius[v] = r;
                    nodes[size++] = v;
                    ++out;
                    links.Out(slot + j);
                } else if (d == r - 1) {
                    ++at;
                    links.At(slot + j);
                } else {
                    ++in;
                    links.In(slot + j);
                }
            }
        }
        NodeKCCData& inner = records[r - 1];
        inner.LinksIn = in;
        inner.LinksAt = at;
        inner.LinksOut = out;
        // A ring found from the list of a single node is ascending, and one found from several
        // lists often is.
        if (end - begin > 1 && !std::is_sorted(nodes + end, nodes + size)) {
            std::sort(nodes + end, nodes + size);
        }
        starts.push_back(size);
        AddRecord(rings, root, r, budget);
        if (size == end) {
            break;
        }
    }
    // Completion from the final ring sizes.
    for (std::size_t r = 0; r < records.size(); ++r) {
        NodeKCCData& record = records[r];
        record.NodesIn = static_cast<uint32_t>(starts[r]);
        record.NodesAt = static_cast<uint32_t>(starts[r + 1] - starts[r]);
        record.NodesOut = static_cast<uint32_t>(size - starts[r + 1]);
        if (record.NodesAt >= 2) {
            record.CCAt = (static_cast<double>(record.LinksAt) / record.NodesAt) / (record.NodesAt - 1.0);
        }
    }
    for (std::size_t i = 0; i < size; ++i) {
        radius[nodes[i]] = Unreached;
    }
}

}  // namespace

void RingSetInputParameters(int nlhs, int nrhs, const mxArray* prhs[])
{
    if (nrhs < 1 || nrhs > 4) {
        mexErrMsgTxt("One, two, three or four input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
    if (nrhs >= 2) {
        pNodeIDs = prhs[1];
    }
}

void RingPrepareToRun(int nrhs, const mxArray* prhs[])
{
    const EDirection direction = ArgGiven(nrhs, prhs, 2) ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(prhs[0]);
    // An empty MaxRadius sets no limit, as an absent one does.
    MaxRadius = ArgGiven(nrhs, prhs, 3) ? ReadScalar(prhs[3], "MaxRadius") : mxGetInf();
    if (pNodeIDs != nullptr && !mxIsEmpty(pNodeIDs)) {
        // Every numeric class, sparse too, by value: floor(x + 0.5), then the low 32 bits; an
        // array of one-byte elements takes four times its size as IDs.
        RequireMemory(static_cast<double>(mxGetNumberOfElements(pNodeIDs)) * sizeof(uint32_t));
        NodeIDsVector = ReadNodeIDs(pNodeIDs, "NodeIDs");
    } else {
        NodeIDsVector = Graph.GetAllNodesIDs();
    }
    NumberOfNodes = NodeIDsVector.size();
}

namespace {

// The index struct of subsasgn for the elements (index) of an array.
mxArray* ParenthesesIndex(int count, mxArray* subscripts[])
{
    const char* fields[] = {"type", "subs"};
    mxArray* index = mxCreateStructMatrix(1, 1, 2, fields);
    mxArray* subs = mxCreateCellMatrix(1, count);
    for (int k = 0; k < count; ++k) {
        mxSetCell(subs, k, subscripts[k]);
    }
    mxSetFieldByNumber(index, 0, 0, mxCreateString("()"));
    mxSetFieldByNumber(index, 0, 1, subs);
    return index;
}

// array with the elements picked by the subscripts set to [], through subsasgn; array is consumed.
mxArray* AssignEmpty(mxArray* array, int count, mxArray* subscripts[])
{
    mxArray* value = mxCreateCellMatrix(1, 1);
    mxSetCell(value, 0, mxCreateDoubleMatrix(0, 0, mxREAL));
    mxArray* in[] = {array, ParenthesesIndex(count, subscripts), value};
    mxArray* out = CallBuiltin("subsasgn", 3, in);
    for (mxArray* a : in) {
        mxDestroyArray(a);
    }
    return out;
}

// The values of the records field by field: column f holds field f of every record, in order.
typedef std::vector<double> TRecordColumns[KCCDataFieldNamesCount];

// A struct array with the fields of KCCDataFieldNames and one element per record of columns (as a
// column); the fields of the listed columns (from 1) are left empty. The columns are released as
// they are copied, before the host's own copies are made. The host builds the array from one
// matrix in a few calls: field values made one by one through the array interface cost the host
// some microseconds each.
mxArray* RecordsToStruct(TRecordColumns& columns, std::initializer_list<double> emptyColumns)
{
    const std::size_t rows = columns[0].size();
    if (rows == 0) {
        return mxCreateStructMatrix(0, 1, KCCDataFieldNamesCount, KCCDataFieldNames);
    }
    mxArray* matrix = mxCreateDoubleMatrix(rows, KCCDataFieldNamesCount, mxREAL);
    double* values = mxGetPr(matrix);
    for (std::vector<double>& column : columns) {
        values = std::copy(column.begin(), column.end(), values);
        std::vector<double>().swap(column);
    }
    mxArray* cells = CallBuiltin("num2cell", 1, &matrix);
    mxDestroyArray(matrix);
    mxArray* empty = mxCreateDoubleMatrix(1, emptyColumns.size(), mxREAL);
    std::copy(emptyColumns.begin(), emptyColumns.end(), mxGetPr(empty));
    mxArray* subscripts[] = {mxCreateString(":"), empty};
    cells = AssignEmpty(cells, 2, subscripts);

    mxArray* names = mxCreateCellMatrix(1, KCCDataFieldNamesCount);
    for (int f = 0; f < KCCDataFieldNamesCount; ++f) {
        mxSetCell(names, f, mxCreateString(KCCDataFieldNames[f]));
    }
    mxArray* in[] = {cells, names, mxCreateDoubleScalar(2)};
    mxArray* records = CallBuiltin("cell2struct", 3, in);
    for (mxArray* a : in) {
        mxDestroyArray(a);
    }
    return records;
}

// The "KCCData" cell: cell i holds the counts[i] records of root i, which follow one another in
// columns (released), as a struct array, or [] when invalid[i] is set.
mxArray* BuildRecordCells(TRecordColumns& columns, const std::vector<double>& counts,
                          const std::vector<mxLogical>& invalid, bool anyInvalid)
{
    mxArray* sizes = mxCreateDoubleMatrix(counts.size(), 1, mxREAL);
    std::copy(counts.begin(), counts.end(), mxGetPr(sizes));
    mxArray* in[] = {RecordsToStruct(columns, {9, 11}), sizes, mxCreateDoubleScalar(1)};
    mxArray* cells = CallBuiltin("mat2cell", 3, in);
    for (mxArray* a : in) {
        mxDestroyArray(a);
    }
    if (anyInvalid) {
        mxArray* mask = mxCreateLogicalMatrix(invalid.size(), 1);
        std::copy(invalid.begin(), invalid.end(), mxGetLogicals(mask));
        cells = AssignEmpty(cells, 1, &mask);
    }
    return cells;
}

}  // namespace

void RingPerformCalculations(TLinkCounts* counts)
{
    const uint32_t n = Graph.NodeCount;
    // Per root: its record count and validity, and the host's copies of both for mat2cell and
    // subsasgn, and its cell of "KCCData"; then the radius table and the rings.
    const double roots = static_cast<double>(NumberOfNodes);
    RequireMemory(roots * (2 * (sizeof(double) + sizeof(mxLogical)) + sizeof(mxArray*)) +
                  (2.0 * n + 1) * sizeof(uint32_t));
    // The records of all roots, one after the other.
    TRecordColumns columns;
    std::vector<double> recordCounts(NumberOfNodes, 0.0);
    std::vector<mxLogical> invalid(NumberOfNodes, 0);
    bool anyValid = false;
    bool anyInvalid = false;
    TRings rings;
    rings.Radius.assign(static_cast<std::size_t>(n) + 1, Unreached);
    rings.Nodes.assign(n, 0);
    TResultBudget budget;
    for (std::size_t i = 0; i < NumberOfNodes; ++i) {
        const uint32_t root = NodeIDsVector[i];
        PollInterrupt();
        if (root < 1 || root > n) {
            invalid[i] = 1;
            anyInvalid = true;
            continue;
        }
        anyValid = true;
        if (counts != nullptr) {
            FindNodeDistances(root, rings, TCountLinks{*counts}, budget);
        } else {
            FindNodeDistances(root, rings, TSkipLinks{}, budget);
        }
        const std::size_t count = rings.Records.size();
        recordCounts[i] = static_cast<double>(count);
        budget.Add(0, HostBytesPerStructArray);  // the root's struct array
        if (SummedKCCDataCount.size() < count) {
            // A radius no root reached before: its sums, and its record of the averages with its
            // column of "Summary".
            const double radii = static_cast<double>(count - SummedKCCDataCount.size());
            budget.Add(radii * (sizeof(TKCCSums) + sizeof(uint64_t) + RecordBytes),
                       radii * (HostBytesPerRecord + 9 * sizeof(double)));
            SummedKCCDataCount.resize(count, 0);
            SummedKCCData.resize(count);
        }
        for (std::size_t j = 0; j < count; ++j) {
            const NodeKCCData& r = rings.Records[j];
            const double values[] = {static_cast<double>(r.NodeID),   static_cast<double>(r.R),
                                     static_cast<double>(r.NodesIn),  static_cast<double>(r.NodesAt),
                                     static_cast<double>(r.NodesOut), static_cast<double>(r.LinksIn),
                                     static_cast<double>(r.LinksAt),  static_cast<double>(r.LinksOut),
                                     0.0,                             r.CCAt,
                                     0.0};
            for (int f = 0; f < KCCDataFieldNamesCount; ++f) {
                columns[f].push_back(values[f]);
            }

            ++SummedKCCDataCount[j];
            TKCCSums& sum = SummedKCCData[j];
            sum.NodesIn += r.NodesIn;
            sum.NodesAt += r.NodesAt;
            sum.NodesOut += r.NodesOut;
            sum.LinksIn += r.LinksIn;
            sum.LinksAt += r.LinksAt;
            sum.LinksOut += r.LinksOut;
            sum.CCAt += r.CCAt;
        }
    }
    if (!anyValid) {
        KCCDataCellArray = mxCreateCellMatrix(NumberOfNodes, 1);
        return;
    }
    rings = TRings();
    KCCDataCellArray = BuildRecordCells(columns, recordCounts, invalid, anyInvalid);
}

void RingBuildAverages(mxArray** average, mxArray** summary)
{
    const std::size_t m = SummedKCCDataCount.size();
    const char* summaryFields[] = {"NumberOfNodes", "R",       "NodesIn",  "NodesAt", "NodesOut",
                                   "LinksIn",       "LinksAt", "LinksOut", "CCAt"};
    constexpr int summaryFieldCount = 9;
    *summary = mxCreateStructMatrix(1, 1, summaryFieldCount, summaryFields);
    double* rows[summaryFieldCount];
    for (int f = 0; f < summaryFieldCount; ++f) {
        mxArray* row = mxCreateDoubleMatrix(1, m, mxREAL);
        rows[f] = mxGetPr(row);
        mxSetFieldByNumber(*summary, 0, f, row);
    }
    // The averages as record fields: "R" is column 2, "NodesIn" .. "LinksOut" columns 3 .. 8,
    // "CCAt" column 10; "NodeID", "CCIn" and "CCOut" stay empty.
    TRecordColumns columns;
    for (std::vector<double>& column : columns) {
        column.assign(m, 0.0);
    }
    for (std::size_t q = 0; q < m; ++q) {
        const double c = static_cast<double>(SummedKCCDataCount[q]);
        const TKCCSums& s = SummedKCCData[q];
        const double means[] = {static_cast<double>(s.NodesIn) / c, static_cast<double>(s.NodesAt) / c,
                                static_cast<double>(s.NodesOut) / c, static_cast<double>(s.LinksIn) / c,
                                static_cast<double>(s.LinksAt) / c,  static_cast<double>(s.LinksOut) / c,
                                s.CCAt / c};
        rows[0][q] = c;
        rows[1][q] = static_cast<double>(q);
        columns[1][q] = static_cast<double>(q);
        for (int k = 0; k < 6; ++k) {
            rows[2 + k][q] = means[k];
            columns[2 + k][q] = means[k];
        }
        rows[8][q] = means[6];
        columns[9][q] = means[6];
    }
    *average = RecordsToStruct(columns, {1, 9, 11});
}

void ForgetRingState()
{
    Graph.Clear();
    pNodeIDs = nullptr;
    std::vector<uint32_t>().swap(NodeIDsVector);
    NumberOfNodes = 0;
    MaxRadius = 0.0;
    std::vector<uint64_t>().swap(SummedKCCDataCount);
    std::vector<TKCCSums>().swap(SummedKCCData);
    // Set only between the roots' end and the hand-over of the output.
    mxDestroyArray(KCCDataCellArray);
    KCCDataCellArray = nullptr;
}
