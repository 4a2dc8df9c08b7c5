// nwLayerRings: breadth-first layers around given nodes. See EvaluateLayerRings.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    if (nrhs == 0) {
        return;  // called without inputs, the command does nothing
    }
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
