// nwSharedSuccessors: common out-neighbour counts between the nodes of two lists. See
// EvaluateSharedSuccessors.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
