// Node-ID arguments of the degree commands, read by value.
#pragma once

#include <cstdint>
#include <vector>

#include "PluginFrame.h"

// The IDs of ids in storage order, repeats kept: every element of a numeric array of any class
// (a sparse one by its full value) rounded with floor(x + 0.5) and cut to its low 32 bits. An
// empty array of any class gives no IDs; a non-empty array that holds no numbers ends the command
// with an error naming the argument.
std::vector<uint32_t> ReadNodeIDsByValue(const mxArray* ids, const char* name);
