// nwReachByLevel: nodes per breadth-first level around listed nodes. See EvaluateReachByLevel.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
