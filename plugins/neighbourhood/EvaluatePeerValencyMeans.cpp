// Mean in- and out-degree of the neighbours of chosen nodes, and their means per degree.
//
// S = nwPeerValencyMeans(Graph [, NodeIDs [, Direction]])
//
// Every row (s, t) of "Data" is an entry of s with the other end t ('direct'), an entry of t with
// the other end s ('inverse'), or both; repeated rows repeat the entry. For each listed node the
// command counts its entries and averages the in-degrees and the out-degrees of their other ends,
// taking the degrees from the companion nwValencyTable (row r of its table is node r; an ID
// without a row has degrees 0). The listed nodes are then grouped by their number of entries:
// per distinct number, how many nodes have it and the mean of their neighbour means.
//
// Method: one pass over the rows adds each entry straight into the sums of its listed node, found
// through a table from node ID to listed position; the sums are whole numbers kept in 64 bits, so
// the order in which they are added does not matter. The grouping is a counting sort over the
// entry numbers, which adds the node means of each group in ascending ID order.
//
// Cost: O(M + R + L) time for M rows, the R rows of the degree table and L listed IDs, whose
// sort is a radix sort when they are many; O(R + L) memory besides the rows' IDs. Every loop over
// the rows, the IDs or the tables polls for Ctrl-C. The tables per ID and per listed node, and the
// output fields with the host's copy of them, are charged to the memory budget before they are
// made.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Conversions.h"
#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "PeerValencyArguments.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

const mxArray* pInputGraph = nullptr;
const mxArray* pNodeIDs = nullptr;
int32_t Direction = -1;
uint32_t NumberOfLinksInGraph = 0;
uint32_t NumberOfNodes = 0;
// The listed node IDs, distinct, ascending.
std::vector<uint32_t> NodeIDsVector;
// Per node ID (entry ID - 1): the in- and out-degree of the degree table's row ID.
std::vector<uint32_t> InNodeDegree;
std::vector<uint32_t> OutNodeDegree;
// Per listed node: its number of entries, and the sums of the in- and out-degrees of their ends.
std::vector<uint32_t> NodeDegree;
std::vector<uint64_t> TotalInNeighborsDegree;
std::vector<uint64_t> TotalOutNeighborsDegree;

namespace {

// The rounded IDs of "Data": the sources of rows 1..M, then their targets.
std::vector<uint32_t> RoundedIDs;
// The largest ID of "Data"; 0 without rows.
uint32_t MaxDataID = 0;
// Per node ID 0..MaxDataID: 1 + the position of the ID in NodeIDsVector, or 0 when not listed.
std::vector<uint32_t> ListedPosition;

const char* const FieldNames[] = {
    "NodeIDs", "NodeDegree", "NodeInDegree", "NodeOutDegree", "NodeAverageNeiborsInDegree",
    "NodeAverageNeiborsOutDegree", "AverageNeiborsInDegree", "AverageNeiborsOutDegree", "Degree",
    "DegreeHistogram",
};

uint32_t InDegreeOf(uint32_t id)
{
    return id >= 1 && id <= InNodeDegree.size() ? InNodeDegree[id - 1] : 0;
}

uint32_t OutDegreeOf(uint32_t id)
{
    return id >= 1 && id <= OutNodeDegree.size() ? OutNodeDegree[id - 1] : 0;
}

// Reads the in- and out-degrees of the companion's table, which must be a real full double
// matrix of three or more columns.
void ReadDegreeTable()
{
    mxArray* argument = const_cast<mxArray*>(pInputGraph);
    mxArray* table = nullptr;
    mexCallMATLAB(1, &table, 1, &argument, "nwValencyTable");
    if (table == nullptr || !mxIsDouble(table) || mxIsComplex(table) || mxIsSparse(table) ||
        mxGetNumberOfDimensions(table) != 2 || mxGetN(table) < 3) {
        mxDestroyArray(table);
        mexErrMsgTxt("nwValencyTable must return a real full double matrix of at least 3 columns.");
    }
    const std::size_t rows = mxGetM(table);
    const double* values = mxGetPr(table);
    RequireMemory(static_cast<double>(rows) * 2 * sizeof(uint32_t));
    InNodeDegree.resize(rows);
    OutNodeDegree.resize(rows);
    ForEachIndex<std::size_t>(0, rows, [&](std::size_t r) {
        InNodeDegree[r] = LowBits32(RoundHalfUp(values[rows + r]));
        OutNodeDegree[r] = LowBits32(RoundHalfUp(values[2 * rows + r]));
    });
    mxDestroyArray(table);
}

// Adds the entry (key, other) to the sums of key, when key is listed.
inline void AddEntry(uint32_t key, uint32_t other)
{
    const uint32_t position = ListedPosition[key];
    if (position != 0) {
        ++NodeDegree[position - 1];
        TotalInNeighborsDegree[position - 1] += InDegreeOf(other);
        TotalOutNeighborsDegree[position - 1] += OutDegreeOf(other);
    }
}

mxArray* CreateColumn(std::size_t rows, double*& values)
{
    mxArray* column = mxCreateDoubleMatrix(rows, 1, mxREAL);
    values = mxGetPr(column);
    return column;
}

}  // namespace

void ForgetState()
{
    std::vector<uint32_t>().swap(NodeIDsVector);
    std::vector<uint32_t>().swap(InNodeDegree);
    std::vector<uint32_t>().swap(OutNodeDegree);
    std::vector<uint32_t>().swap(NodeDegree);
    std::vector<uint64_t>().swap(TotalInNeighborsDegree);
    std::vector<uint64_t>().swap(TotalOutNeighborsDegree);
    std::vector<uint32_t>().swap(RoundedIDs);
    std::vector<uint32_t>().swap(ListedPosition);
    NumberOfLinksInGraph = 0;
    NumberOfNodes = 0;
    MaxDataID = 0;
    pInputGraph = nullptr;
    pNodeIDs = nullptr;
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    Direction = ReadPeerValencyArguments(nlhs, nrhs, prhs);
    pInputGraph = prhs[0];
    if (nrhs >= 2) {
        pNodeIDs = prhs[1];
    }
    const TGraphData data = ValidateGraphData(pInputGraph, 2, EIdRounding::HalfUp, &RoundedIDs);
    NumberOfLinksInGraph = data.Rows;
    MaxDataID = data.MaxNodeID;
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
    // The position table, and the degree table of nwValencyTable: three doubles per ID.
    RequireMemory((static_cast<double>(MaxDataID) + 1) * (sizeof(uint32_t) + 3 * sizeof(double)));
    ListedPosition.assign(static_cast<std::size_t>(MaxDataID) + 1, 0);
    if (pNodeIDs != nullptr && !mxIsEmpty(pNodeIDs)) {
        NodeIDsVector = ReadNodeIDs(pNodeIDs, "NodeIDs");
        SortDistinctIDs(NodeIDsVector);
    } else {
        ForEachIndex<std::size_t>(0, RoundedIDs.size(), [&](std::size_t i) {
            ListedPosition[RoundedIDs[i]] = 1;
        });
        ForEachIndex<std::size_t>(1, ListedPosition.size(), [&](std::size_t id) {
            if (ListedPosition[id] != 0) {
                NodeIDsVector.push_back(static_cast<uint32_t>(id));
            }
        });
    }
    NumberOfNodes = static_cast<uint32_t>(NodeIDsVector.size());
    // The sums per listed node, and its six fields of the output with the host's copy of them.
    RequireMemory(static_cast<double>(NumberOfNodes) * (sizeof(uint32_t) + 2 * sizeof(uint64_t) + 2 * 6 * sizeof(double)));
    ForEachIndex<uint32_t>(0, NumberOfNodes, [&](uint32_t i) {
        if (NodeIDsVector[i] <= MaxDataID) {
            ListedPosition[NodeIDsVector[i]] = i + 1;  // IDs above MaxDataID have no entries
        }
    });
    ReadDegreeTable();
    TotalInNeighborsDegree.assign(NumberOfNodes, 0);
    TotalOutNeighborsDegree.assign(NumberOfNodes, 0);
    NodeDegree.assign(NumberOfNodes, 0);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t rows = NumberOfLinksInGraph;
    const uint32_t* sources = RoundedIDs.data();
    const uint32_t* targets = sources + rows;
    if (NumberOfNodes == 0) {
        return;
    }
    if (Direction == dirDirect || Direction == dirBoth) {
        ForEachIndex(0u, rows, [&](uint32_t r) { AddEntry(sources[r], targets[r]); });
    }
    if (Direction == dirInverse || Direction == dirBoth) {
        ForEachIndex(0u, rows, [&](uint32_t r) { AddEntry(targets[r], sources[r]); });
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t n = NumberOfNodes;
    double *ids, *degrees, *inDegrees, *outDegrees, *meanIn, *meanOut;
    mxArray* nodeFields[] = {
        CreateColumn(n, ids), CreateColumn(n, degrees), CreateColumn(n, inDegrees),
        CreateColumn(n, outDegrees), CreateColumn(n, meanIn), CreateColumn(n, meanOut),
    };
    uint32_t maxDegree = 0;
    ForEachIndex<std::size_t>(0, n, [&](std::size_t i) {
        const uint32_t x = NodeIDsVector[i];
        const uint32_t d = NodeDegree[i];
        ids[i] = x;
        degrees[i] = d;
        inDegrees[i] = InDegreeOf(x);
        outDegrees[i] = OutDegreeOf(x);
        meanIn[i] = d != 0 ? static_cast<double>(TotalInNeighborsDegree[i]) / d : 0.0;
        meanOut[i] = d != 0 ? static_cast<double>(TotalOutNeighborsDegree[i]) / d : 0.0;
        maxDegree = std::max(maxDegree, d);
    });

    // Per entry number: its row among the distinct numbers, ascending, counted first.
    const std::size_t degreeCount = n == 0 ? 0 : static_cast<std::size_t>(maxDegree) + 1;
    RequireMemory(static_cast<double>(degreeCount) * sizeof(uint32_t));
    std::vector<uint32_t> row(degreeCount, 0);
    ForEachIndex<std::size_t>(0, n, [&](std::size_t i) {
        row[NodeDegree[i]] = 1;
    });
    std::size_t k = 0;
    ForEachIndex<std::size_t>(0, degreeCount, [&](std::size_t d) {
        if (row[d] != 0) {
            row[d] = static_cast<uint32_t>(++k);
        }
    });
    // The four fields per distinct number, with the host's copy of them.
    RequireMemory(static_cast<double>(k) * 2 * 4 * sizeof(double));
    double *groupIn, *groupOut, *groupDegree, *histogram;
    mxArray* groupFields[] = {
        CreateColumn(k, groupIn), CreateColumn(k, groupOut), CreateColumn(k, groupDegree),
        CreateColumn(k, histogram),
    };
    ForEachIndex<std::size_t>(0, row.size(), [&](std::size_t d) {
        if (row[d] != 0) {
            groupDegree[row[d] - 1] = static_cast<double>(d);
        }
    });
    ForEachIndex<std::size_t>(0, n, [&](std::size_t i) {
        const uint32_t r = row[NodeDegree[i]] - 1;
        histogram[r] += 1;
        groupIn[r] += meanIn[i];
        groupOut[r] += meanOut[i];
    });
    for (std::size_t r = 0; r < k; ++r) {
        groupIn[r] /= histogram[r];
        groupOut[r] /= histogram[r];
    }

    mxArray* result = mxCreateStructMatrix(1, 1, 10, const_cast<const char**>(FieldNames));
    for (int f = 0; f < 6; ++f) {
        mxSetFieldByNumber(result, 0, f, nodeFields[f]);
    }
    for (int f = 0; f < 4; ++f) {
        mxSetFieldByNumber(result, 0, 6 + f, groupFields[f]);
    }
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
