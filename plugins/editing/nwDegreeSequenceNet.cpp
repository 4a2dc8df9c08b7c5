// nwDegreeSequenceNet: random graph from a degree distribution. See EvaluateDegreeSequenceNet.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
