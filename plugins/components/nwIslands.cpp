// nwIslands: strongly connected components of two or more nodes. See EvaluateIslands.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
