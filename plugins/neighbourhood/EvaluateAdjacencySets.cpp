// Argument check of the neighbour-set command, which prints a marker and returns nothing.
//
// nwAdjacencySets(Graph [, NodeIDs [, Direction]])
//
// The arguments are tested as nwPeerValencyMeans tests them, with the same messages: the counts,
// the Graph type and the direction word. When they pass, the line 1 is printed through the debug
// text collector. No neighbour sets are gathered, since none of them would reach an output.
//
// Cost: the type check's call-back and one printed line; "Data" is not read.
#include <cstdint>

#include "HostAdapter.h"
#include "MLDebugHelper.h"
#include "PeerValencyArguments.h"
#include "PluginFrame.h"
#include "TBasicGraph.h"

const mxArray* pInputGraph = nullptr;
const mxArray* pNodeIDs = nullptr;
int32_t Direction = -1;
TMLDebugHelper MLDebugHelper;

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    pInputGraph = nullptr;
    pNodeIDs = nullptr;
    MLDebugHelper.Buffer.clear();
    Direction = ReadPeerValencyArguments(nlhs, nrhs, prhs);
    pInputGraph = prhs[0];
    if (nrhs >= 2) {
        pNodeIDs = prhs[1];
    }
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[])
{
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    MLDebugHelper << 1u << mlFlush;
}

extern "C" void FreeResourses(int, mxArray*[], int, const mxArray*[])
{
}
