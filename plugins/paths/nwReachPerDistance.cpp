// nwReachPerDistance: nodes reached at each distance from listed nodes. See EvaluateReachPerDistance.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
