// nwTriangleDensity: clustering coefficient per node and per degree. See EvaluateTriangleDensity.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
