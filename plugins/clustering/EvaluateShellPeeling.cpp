// k-shell number of every node, by peeling in- and out-degrees.
//
// S = nwShellPeeling(Graph [, Direction])
//
// Pass k = 0, 1, 2, ... first removes every node whose remaining in-degree or out-degree is k
// (seeding, in ascending ID order), and then, wave by wave from a queue, every node whose
// remaining in- or out-degree falls to k through those removals; a node's shell is the pass that
// removes it. Under 'both' both degrees are the undirected degree and the shells are the usual
// k-shells (the core numbers of Batagelj and Zaversnik); under 'direct' or 'inverse' a node of
// shell k belongs to the largest subgraph in which every node keeps k in- and k out-links. The
// passes go on while a seeding leaves an unassigned node with links, so the last pass removes
// nothing.
//
// The nodes not yet assigned are kept in one ascending list, shortened by every seeding, so that a
// pass looks only at the nodes still in the graph instead of all N. No pass goes past the largest
// degree, which bounds the loop plainly; the seedings and the waves poll for Ctrl-C.
//
// Cost: O(M + N) to load the M rows twice; the waves walk every distinct link twice, and the
// seedings take O(N + the sum of all shells), which is at most O(N + L) over the L distinct links.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "HostAdapter.h"
#include "PluginFrame.h"
#include "TStaticGraph.h"

uint32_t NumberOfLinksInGraph = 0;
std::vector<uint32_t> ActualInDegree;
std::vector<uint32_t> ActualOutDegree;
// Per node ID (slot 0 not output): the pass that removed the node, or Unassigned.
std::vector<uint32_t> ShellNumber;
uint32_t MaximalShellNumber = 0;
TStaticGraph Graph;
TStaticGraph InverseGraph;

namespace {

constexpr uint32_t Unassigned = 0xFFFFFFFFu;
// How an unassigned node shows in "NodeShell".
constexpr double UnassignedShell = 65535.0;

}  // namespace

void ForgetState()
{
    Graph.Clear();
    InverseGraph.Clear();
    NumberOfLinksInGraph = 0;
    MaximalShellNumber = 0;
    std::vector<uint32_t>().swap(ActualInDegree);
    std::vector<uint32_t>().swap(ActualOutDegree);
    std::vector<uint32_t>().swap(ShellNumber);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray*[])
{
    ForgetState();
    if (nrhs < 1 || nrhs > 2) {
        mexErrMsgTxt("1 or 2 input parameters are allowed");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    const bool given = ArgGiven(nrhs, prhs, 1);
    Graph.SetDir(given ? TBasicGraph::GetDirection(prhs[1]) : dirDirect, false);
    Graph.Assign(prhs[0]);
    InverseGraph.SetDir(given ? TBasicGraph::GetDirection(prhs[1]) : dirDirect, true);
    InverseGraph.Assign(prhs[0]);
    NumberOfLinksInGraph = Graph.LinkCount;
    const uint32_t n = Graph.NodeCount;
    RequireMemory((static_cast<double>(n) + 1) * 3 * sizeof(uint32_t));
    ActualInDegree.assign(static_cast<std::size_t>(n) + 1, 0);
    ActualOutDegree.assign(static_cast<std::size_t>(n) + 1, 0);
    for (uint32_t v = 1; v <= n; ++v) {
        ActualOutDegree[v] = static_cast<uint32_t>(Graph.NodeLinks[v - 1].size());
        ActualInDegree[v] = static_cast<uint32_t>(InverseGraph.NodeLinks[v - 1].size());
    }
    ShellNumber.assign(static_cast<std::size_t>(n) + 1, Unassigned);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    const uint32_t n = Graph.NodeCount;
    uint32_t* in = ActualInDegree.data();
    uint32_t* out = ActualOutDegree.data();
    uint32_t* shell = ShellNumber.data();
    const TNodeLists& targets = Graph.NodeLinks;
    const TNodeLists& sources = InverseGraph.NodeLinks;

    RequireMemory(static_cast<double>(n) * 2 * sizeof(uint32_t));
    std::vector<uint32_t> remaining(n);  // the unassigned nodes, ascending, as of the last seeding
    uint64_t lastPass = 0;
    for (uint32_t v = 1; v <= n; ++v) {
        remaining[v - 1] = v;
        lastPass = std::max<uint64_t>(lastPass, std::max(in[v], out[v]));
    }
    std::vector<uint32_t> queue;
    queue.reserve(n);
    uint64_t k = 0;
    bool goOn = true;
    // A node keeps the passes going only while both its remaining degrees lie above the pass, and
    // they never grow: no pass after the largest degree can run.
    while (goOn && k <= lastPass) {
        goOn = false;
        queue.clear();
        auto remove = [&](uint32_t v) {
            queue.push_back(v);
            shell[v] = static_cast<uint32_t>(k);
            in[v] = 0;
            out[v] = 0;
        };
        // Seeding. A node removed by an earlier pass has both degrees 0 and, from pass 1 on,
        // neither seeds nor keeps the passes going, so dropping it from the list changes nothing.
        std::size_t kept = 0;
        for (uint32_t v : remaining) {
            if (shell[v] != Unassigned) {
                continue;
            }
            if (out[v] == k || in[v] == k) {
                remove(v);
            } else {
                if (out[v] != 0 || in[v] != 0) {
                    goOn = true;
                }
                remaining[kept++] = v;
            }
        }
        PollInterrupt(remaining.size() + 1);
        remaining.resize(kept);
        // Waves: each removal lowers the degrees of the unassigned nodes around it.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const uint32_t u = queue[head];  // a copy: the queue grows below
            PollInterrupt(targets[u - 1].size() + sources[u - 1].size() + 1);
            for (uint32_t v : targets[u - 1]) {
                if (shell[v] != Unassigned) {
                    continue;
                }
                if (in[v] == k + 1 && out[v] >= k) {
                    remove(v);
                } else {
                    --in[v];
                }
            }
            for (uint32_t w : sources[u - 1]) {
                if (shell[w] != Unassigned) {
                    continue;
                }
                if (out[w] == k + 1 && in[w] >= k) {
                    remove(w);
                } else {
                    --out[w];
                }
            }
        }
        ++k;
    }
    MaximalShellNumber = static_cast<uint32_t>(k - 1);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    const char* fields[] = {"NodeIDs", "NodeShell", "NodesInShell", "ShellNumber"};
    mxArray* result = mxCreateStructMatrix(1, 1, 4, fields);
    const std::size_t nodes = ShellNumber.empty() ? 0 : ShellNumber.size() - 1;
    const std::size_t shells = static_cast<std::size_t>(MaximalShellNumber) + 1;
    RequireMemory((2.0 * nodes + 2.0 * (shells + 1)) * sizeof(double));
    mxArray* ids = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    mxArray* nodeShell = mxCreateDoubleMatrix(nodes, 1, mxREAL);
    mxArray* nodesInShell = mxCreateDoubleMatrix(shells + 1, 1, mxREAL);
    mxArray* shellNumber = mxCreateDoubleMatrix(shells + 1, 1, mxREAL);
    double* idValues = mxGetPr(ids);
    double* shellValues = mxGetPr(nodeShell);
    double* countValues = mxGetPr(nodesInShell);
    double* numberValues = mxGetPr(shellNumber);
    for (std::size_t v = 1; v <= nodes; ++v) {
        PollInterruptAt(v);
        idValues[v - 1] = static_cast<double>(v);
        const uint32_t s = ShellNumber[v];
        if (s == Unassigned) {
            shellValues[v - 1] = UnassignedShell;
            countValues[shells] += 1.0;
        } else {
            shellValues[v - 1] = static_cast<double>(s);
            countValues[s] += 1.0;
        }
    }
    for (std::size_t s = 0; s < shells; ++s) {
        numberValues[s] = static_cast<double>(s);
    }
    numberValues[shells] = mxGetInf();
    mxSetField(result, 0, "NodeIDs", ids);
    mxSetField(result, 0, "NodeShell", nodeShell);
    mxSetField(result, 0, "NodesInShell", nodesInShell);
    mxSetField(result, 0, "ShellNumber", shellNumber);
    SetOutput(nlhs, plhs, 0, result);
    ForgetState();
}
