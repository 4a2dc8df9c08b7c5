// nwCompactIds: renumber node IDs to 1..K in "Data" and "Index". See EvaluateCompactIds.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
