// Ring cohesion: for every chosen root, the rings of nodes at each breadth-first distance in the
// chosen direction, with per radius the nodes inside, on and beyond the ring, the ring's links
// split into inward, within-ring and outward ones, and the ring's cohesion (the share of its
// ordered node pairs that are linked); then the means of these records per radius over all roots.
//
// S = nwRingCohesion(Graph [, NodeIDs [, Direction [, MaxRadius]]])
//
// Method and cost: the ring engine (RingEngine.cpp), one breadth-first search per root that costs
// what the root reaches within MaxRadius + 1 rings, plus its records.
#include "HostAdapter.h"
#include "PluginFrame.h"
#include "RingEngine.h"

void ForgetState()
{
    ForgetRingState();
}

extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    ForgetState();
    RingSetInputParameters(nlhs, nrhs, prhs);
}

extern "C" void PrepareToRun(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    RingPrepareToRun(nrhs, prhs);
}

extern "C" void PerformCalculations(int, mxArray*[], int, const mxArray*[])
{
    RingPerformCalculations(nullptr);
}

extern "C" void FreeResourses(int nlhs, mxArray* plhs[], int, const mxArray*[])
{
    mxArray* average = nullptr;
    mxArray* summary = nullptr;
    RingBuildAverages(&average, &summary);
    const char* fields[] = {"KCCData", "KCCDataAverage", "Summary"};
    mxArray* result = mxCreateStructMatrix(1, 1, 3, fields);
    mxSetFieldByNumber(result, 0, 0, KCCDataCellArray);
    mxSetFieldByNumber(result, 0, 1, average);
    mxSetFieldByNumber(result, 0, 2, summary);
    KCCDataCellArray = nullptr;
    ForgetState();
    SetOutput(nlhs, plhs, 0, result);
}
