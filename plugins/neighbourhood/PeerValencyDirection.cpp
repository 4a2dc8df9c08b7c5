#include "PeerValencyDirection.h"

#include <cstring>

#include "HostAdapter.h"
#include "TBasicGraph.h"
#include "nix_compat.h"

int32_t ReadPeerValencyDirection(int nrhs, const mxArray* prhs[])
{
    if (nrhs < 3) {
        return dirDirect;
    }
    const char* const message = "\"Direction\" must be string: either 'direct', 'inverse' or 'both'.";
    if (!mxIsChar(prhs[2])) {
        mexErrMsgTxt(message);
    }
    char word[16] = {0};
    ReadString(prhs[2], word, sizeof word);
    _strlwr_s(word, sizeof word);
    if (std::strcmp(word, "direct") == 0) {
        return dirDirect;
    }
    if (std::strcmp(word, "inverse") == 0) {
        return dirInverse;
    }
    if (std::strcmp(word, "both") == 0) {
        return dirBoth;
    }
    mexErrMsgTxt(message);
    return dirDirect;
}
