// nwCyclesByLength: directed cycles that close a shortest path, by length. See EvaluateCyclesByLength.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
