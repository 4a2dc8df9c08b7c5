// nwRingTieProfile: ring cohesion with per-link ring counts. See EvaluateRingTieProfile.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
