// nwValencyHistograms: in- and out-degree histograms with the mean degrees of the neighbours per
// degree. See EvaluateValencyHistograms.cpp.
#include "PluginFrame.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
