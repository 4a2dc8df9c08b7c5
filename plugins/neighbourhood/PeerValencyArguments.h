// The argument tests of nwPeerValencyMeans, which nwAdjacencySets makes too: the counts, the type
// check and the direction word, read with their own rules and message rather than the graph
// classes' ones.
#pragma once

#include <cstdint>

#include "PluginFrame.h"

// Tests the input count (1 to 3) and the output count (at most 1), calls back the type check on
// input 1 and gives the direction of input 3 as an EDirection value: 0 'direct' (the default when
// fewer than three inputs are given), 1 'inverse', 2 'both'. The word is matched whole, in any
// letter case, after cutting it to 15 characters; a non-char argument or any other word ends the
// command.
int32_t ReadPeerValencyArguments(int nlhs, int nrhs, const mxArray* prhs[]);
