// nwShellPeeling: k-shell number of every node. See EvaluateShellPeeling.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
