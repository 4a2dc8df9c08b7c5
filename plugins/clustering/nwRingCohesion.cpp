// nwRingCohesion: cohesion of the rings around every node, radius by radius. See EvaluateRingCohesion.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
