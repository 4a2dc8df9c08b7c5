/*
 * Tests the counts before touching any input, then the graph, then the direction word, and leaves
 * input 2 unread.
 */
#include "PeerValencyArguments.h"

#include "HostAdapter.h"
#include "TBasicGraph.h"

int32_t ReadPeerValencyArguments(int nlhs, int nrhs, const mxArray* prhs[])
{
    if (nrhs < 1 || nrhs > 3) {
        mexErrMsgTxt("One, two or three input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to one output arguments required.");
    }
    // Input 1 exists here because the count test has ruled out nrhs 0.
    TBasicGraph::CheckIfGraph(prhs[0]);
    if (nrhs < 3) {
        return dirDirect;
    }
    const char* const message = "\"Direction\" must be string: either 'direct', 'inverse' or 'both'.";
    if (!mxIsChar(prhs[2])) {
        mexErrMsgTxt(message);
    }
    char word[16];
    const int direction = TBasicGraph::MatchDirection(prhs[2], word);
    if (direction >= 0) {
        return direction;
    }
    // mexErrMsgTxt does not return, so the value after it only completes the function.
    mexErrMsgTxt(message);
    return dirDirect;
}
