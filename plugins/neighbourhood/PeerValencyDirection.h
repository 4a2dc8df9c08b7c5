// The direction word of nwPeerValencyMeans and nwAdjacencySets, read with their own rules and
// message rather than the graph classes' ones.
#pragma once

#include <cstdint>

#include "PluginFrame.h"

// The direction of input 3 as an EDirection value: 0 'direct' (the default when fewer than three
// inputs are given), 1 'inverse', 2 'both'. The word is matched whole, in any letter case, after
// cutting it to 15 characters; a non-char argument or any other word ends the command.
int32_t ReadPeerValencyDirection(int nrhs, const mxArray* prhs[]);
