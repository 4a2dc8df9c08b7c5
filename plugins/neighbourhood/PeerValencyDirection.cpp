/*
 * Turns the optional third input into a direction, testing neither the counts nor the graph.
 */
#include "PeerValencyDirection.h"

#include "HostAdapter.h"
#include "TBasicGraph.h"

int32_t ReadPeerValencyDirection(int nrhs, const mxArray* prhs[])
{
    if (nrhs < 3) {
        return dirDirect;
    }
    const char* const message = "\"Direction\" must be string: either 'direct', 'inverse' or 'both'.";
    if (!mxIsChar(prhs[2])) {
        mexErrMsgTxt(message);
    }
    char word[16];
    const int direction = TBasicGraph::MatchDirection(prhs[2], word);
    // Zero is a match too ('direct'), so only a negative result falls through to the error.
    if (direction >= 0) {
        return direction;
    }
    mexErrMsgTxt(message);
    return dirDirect;
}
