// Argument check of the neighbour-set command, which prints a marker and returns nothing.
//
// nwAdjacencySets(Graph [, NodeIDs [, Direction]])
//
// The arguments are tested as nwPeerValencyMeans tests them, with the same messages: the counts,
// the Graph type and the direction word. When they pass, the line 1 is printed through the debug
// text collector. No neighbour sets are gathered, since none of them would reach an output.
//
// Cost: the type check's call-back and one printed line; "Data" is not read.
#include <string>

#include "MLDebugHelper.h"
#include "PeerValencyArguments.h"
#include "PluginFrame.h"

TMLDebugHelper MLDebugHelper;

void ForgetState()
{
    std::string().swap(MLDebugHelper.Buffer);
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    ReadPeerValencyArguments(nlhs, nrhs, prhs);  // the direction it gives is not needed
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
