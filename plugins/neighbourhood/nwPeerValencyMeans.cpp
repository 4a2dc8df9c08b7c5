// nwPeerValencyMeans: mean in- and out-degree of the neighbours of chosen nodes, and their means
// per degree. See EvaluatePeerValencyMeans.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
