// nwSurferScore: PageRank scores of every node. See EvaluateSurferScore.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
