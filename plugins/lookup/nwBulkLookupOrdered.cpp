// nwBulkLookupOrdered: positions of values in sorted arrays, by one forward sweep.
// See EvaluateBulkLookupOrdered.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
