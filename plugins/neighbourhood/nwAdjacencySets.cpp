// nwAdjacencySets: tests the arguments of the neighbour-set command and prints a marker. See
// EvaluateAdjacencySets.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
