// nwFractalCover: greedy box covering for all box sizes. See EvaluateFractalCover.cpp and BoxCovering.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
