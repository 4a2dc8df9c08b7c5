// nwBrokerageScore: weighted structural constraint of chosen nodes. See EvaluateBrokerageScore.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
