// The box covering of nwFractalCover and nwSharedAdjacency: the four stages and their state.
// Each of the two algorithm sources adds only its own DisplayProgressUpdate (the width of its
// progress line). See BoxCovering.cpp.
#pragma once

#include <cstddef>

// Whether progress lines are printed; read by DisplayProgressUpdate.
extern bool ShowProgress;
