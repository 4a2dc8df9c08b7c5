// The counts read by the two random generators, nwBernoulliNet and nwDegreeSequenceNet.
#pragma once

#include <cmath>
#include <cstdint>

#include "HostAdapter.h"

// floor(x + 0.5) as an unsigned 32-bit count; false when it lies outside 0 .. 4294967295 (NaN
// included).
inline bool RoundToCount(double x, uint32_t& count)
{
    const double rounded = std::floor(x + 0.5);
    if (!(rounded >= 0.0 && rounded <= 4294967295.0)) {
        return false;
    }
    count = static_cast<uint32_t>(rounded);
    return true;
}

// The node count N of option, read as ReadScalar reads it and rounded by RoundToCount; a value
// that rounds outside 0 .. 4294967295 raises an error.
inline uint32_t ReadNodeCount(const mxArray* option)
{
    const double n = ReadScalar(option, "N");
    uint32_t count = 0;
    if (!RoundToCount(n, count)) {
        RaiseError("N must round to a node count from 0 to 4294967295; got %s.", FormatNumber(n).Text);
    }
    return count;
}
