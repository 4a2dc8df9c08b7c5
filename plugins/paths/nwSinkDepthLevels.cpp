// nwSinkDepthLevels: flow-hierarchy levels by the longest path to a node without out-links. See
// EvaluateSinkDepthLevels.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
