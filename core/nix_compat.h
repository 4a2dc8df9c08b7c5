// Small stand-ins for functions of another platform's C library, under the names the code calls.
// Their size, radix and digit arguments are accepted and not read.
#pragma once

#include <cstddef>
#include <cstdint>

// Lower-cases the terminated text in place with tolower.
void _strlwr_s(char* text, std::size_t size);
// Decimal text of value, minus sign included; the buffer must hold 21 bytes.
void _ltoa_s(long value, char* buffer, std::size_t size, int radix);
// As _ltoa_s, with value taken as a signed 64-bit number.
void _ultoa_s(unsigned long value, char* buffer, std::size_t size, int radix);
// The %g text of value with 6 significant digits.
void _gcvt_s(char* buffer, std::size_t size, double value, int digits);
// Milliseconds since the epoch, from the real-time clock.
int64_t GetTickCount();
