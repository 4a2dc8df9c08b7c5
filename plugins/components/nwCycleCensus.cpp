// nwCycleCensus: simple cycles up to a length, each found from its smallest node. See EvaluateCycleCensus.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
