// nwGeodesicTrees: breadth-first shortest-path trees from chosen nodes. See EvaluateGeodesicTrees.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
