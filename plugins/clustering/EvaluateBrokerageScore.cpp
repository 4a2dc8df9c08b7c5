// Weighted structural-constraint score of chosen nodes, from the link weights as they stand.
//
// S = nwBrokerageScore(Graph [, NodeIDs [, Direction]])
//
// For node v with neighbour list N(v) in the chosen direction and w(x, y) the weight stored with
// y in x's list (the first row given for the link), the score is
//   sum over q in N(v), ascending, of (w(v, q) + sum over r in N(q) & N(v), ascending, of w(v, q) w(q, r))^2,
// each inner term added to the running value as w(v, q) * w(q, r) + a, each square as a * a + sum.
// The weights are not normalised, and a self-loop of v or q makes r = v or r = q possible.
//
// Method: the entries of N(v) are marked once per listed node, so that testing r for membership
// costs one look-up; when N(q) is longer than N(v), the common neighbours are found instead by
// searching N(q) for each entry of N(v). Both lists are ascending, so either way the common
// neighbours come in ascending order and the sums are added in the same order.
//
// The scores poll for Ctrl-C once per neighbour q. The per-entry vectors and the three n-by-1
// output columns follow from the number of entries (NodeIDs, or all N nodes): they are checked
// against the memory budget before they are made.
//
// Cost: O(M + N) to load the M rows; then per listed node v, O(|N(v)| + the sum over q in N(v) of
// min(|N(q)|, |N(v)| log |N(q)|)).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "GraphUtilities.h"
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TStaticWeightedGraph.h"

const mxArray* pNodeIDs = nullptr;
std::size_t NumberOfNodes = 0;  // the number of listed entries, which a long NodeIDs can push past 2^32
uint32_t NumberOfLinksInGraph = 0;
std::vector<uint32_t> NodeIDsVector;
std::vector<uint32_t> NodeDegree;
TStaticWeightedGraph Graph;
std::vector<double> Constraint;

namespace {

// What one entry takes: its ID, degree and score here, and its three rows of output.
constexpr double EntryBytes = 2 * sizeof(uint32_t) + sizeof(double) + 3 * sizeof(double);

// The score of node v (1 .. N), with marks[x - 1] clear for every node x on entry and on return.
double NodeConstraint(uint32_t v, std::vector<uint8_t>& marks)
{
    const std::vector<uint32_t>& list = Graph.NodeLinks[v - 1];
    const std::vector<double>& weights = Graph.LinkWeights[v - 1];
    for (uint32_t x : list) {
        marks[x - 1] = 1;
    }
    double sum = 0.0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        const uint32_t q = list[j];
        const double wvq = weights[j];
        const std::vector<uint32_t>& qList = Graph.NodeLinks[q - 1];
        const std::vector<double>& qWeights = Graph.LinkWeights[q - 1];
        double a = wvq;
        PollInterrupt(std::min(qList.size(), list.size()) + 1);
        if (qList.size() <= list.size()) {
            for (std::size_t k = 0; k < qList.size(); ++k) {
                if (marks[qList[k] - 1] != 0) {
                    a = wvq * qWeights[k] + a;
                }
            }
        } else {
            auto from = qList.begin();
            for (uint32_t r : list) {
                from = std::lower_bound(from, qList.end(), r);
                if (from == qList.end()) {
                    break;
                }
                if (*from == r) {
                    a = wvq * qWeights[static_cast<std::size_t>(from - qList.begin())] + a;
                }
            }
        }
        sum = a * a + sum;
    }
    for (uint32_t x : list) {
        marks[x - 1] = 0;
    }
    return sum;
}

}  // namespace

void ForgetState()
{
    Graph.Clear();
    pNodeIDs = nullptr;
    NumberOfNodes = 0;
    NumberOfLinksInGraph = 0;
    std::vector<uint32_t>().swap(NodeIDsVector);
    std::vector<uint32_t>().swap(NodeDegree);
    std::vector<double>().swap(Constraint);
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
    if (nrhs >= 2) {
        pNodeIDs = prhs[1];
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    const EDirection direction = ArgGiven(nrhs, prhs, 2) ? TBasicGraph::GetDirection(prhs[2]) : dirDirect;
    Graph.SetDir(direction, false);
    Graph.Assign(prhs[0]);
    NumberOfLinksInGraph = Graph.LinkCount;
    const bool allNodes = pNodeIDs == nullptr || mxIsEmpty(pNodeIDs);
    const double entries = allNodes ? Graph.NodeCount : static_cast<double>(mxGetNumberOfElements(pNodeIDs));
    RequireMemory(entries * EntryBytes);
    if (allNodes) {
        NodeIDsVector = Graph.GetAllNodesIDs();
    } else {
        // Any numeric class, sparse too, by value: floor(x + 0.5), then the low 32 bits.
        NodeIDsVector = ReadNodeIDs(pNodeIDs, "NodeIDs");
    }
    NumberOfNodes = NodeIDsVector.size();
    NodeDegree.assign(NumberOfNodes, 0);
    Constraint.assign(NumberOfNodes, 0.0);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = Graph.NodeCount;
    RequireMemory(n);
    std::vector<uint8_t> marks(n, 0);
    for (std::size_t i = 0; i < NumberOfNodes; ++i) {
        const uint32_t v = NodeIDsVector[i];
        PollInterrupt();
        if (v < 1 || v > n) {
            continue;  // no list: degree 0, score 0
        }
        NodeDegree[i] = static_cast<uint32_t>(Graph.NodeLinks[v - 1].size());
        Constraint[i] = NodeConstraint(v, marks);
    }
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const std::size_t n = NumberOfNodes;
    RequireMemory(static_cast<double>(n) * 3 * sizeof(double));
    const char* fields[] = {"NodeIDs", "NodeDegrees", "NodeConstraint"};
    mxArray* result = mxCreateStructMatrix(1, 1, 3, fields);
    mxArray* ids = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* degrees = mxCreateDoubleMatrix(n, 1, mxREAL);
    mxArray* constraint = mxCreateDoubleMatrix(n, 1, mxREAL);
    double* idValues = mxGetPr(ids);
    double* degreeValues = mxGetPr(degrees);
    double* constraintValues = mxGetPr(constraint);
    for (std::size_t i = 0; i < n; ++i) {
        PollInterruptAt(i);
        idValues[i] = static_cast<double>(NodeIDsVector[i]);
        degreeValues[i] = static_cast<double>(NodeDegree[i]);
        constraintValues[i] = Constraint[i];
    }
    mxSetField(result, 0, "NodeIDs", ids);
    mxSetField(result, 0, "NodeDegrees", degrees);
    mxSetField(result, 0, "NodeConstraint", constraint);
    SetOutput(nlhs, plhs, 0, result);
    ForgetState();
}
