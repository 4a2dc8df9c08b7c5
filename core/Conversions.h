// Conversions of the host's doubles to the integers that the commands work with.
#pragma once

#include <cmath>
#include <cstdint>

// Truncation toward zero to a signed 64-bit integer; NaN, infinities and values outside the
// range give -2^63.
inline int64_t DoubleToInt64(double x)
{
    if (!(x > -9223372036854775808.0 && x < 9223372036854775808.0)) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(x);
}

// floor(x + 0.5), then truncated: halves go up.
inline int64_t RoundHalfUp(double x)
{
    return DoubleToInt64(std::floor(x + 0.5));
}

// ceil(x - 0.5), then truncated: halves go down.
inline int64_t RoundHalfDown(double x)
{
    return DoubleToInt64(std::ceil(x - 0.5));
}

// The low 32 bits of a 64-bit integer, as an unsigned value.
inline uint32_t LowBits32(int64_t v)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(v));
}
