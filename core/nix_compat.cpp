/*
 * Implements the number-to-text calls through one stream-based helper, plus lower-casing and a
 * millisecond clock.
 */
#include "nix_compat.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>

namespace {

template <typename T>
void WriteDefaultText(T value, char* buffer)
{
    std::ostringstream stream;
    stream << value;
    const std::string text = stream.str();
    // The extra byte is the terminating zero: "-12" takes 4 bytes.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

}  // namespace

void _strlwr_s(char* text, std::size_t)
{
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (; *text != '\0'; ++text) {
        *text = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
    }
}

void _ltoa_s(long value, char* buffer, std::size_t, int)
{
    WriteDefaultText(value, buffer);
}

void _ultoa_s(unsigned long value, char* buffer, std::size_t size, int radix)
{
    _ltoa_s(static_cast<long>(value), buffer, size, radix);
}

void _gcvt_s(char* buffer, std::size_t, double value, int)
{
    WriteDefaultText(value, buffer);
}

int64_t GetTickCount()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The cast drops fractions: 2 s and 1,900,000 ns give 2001.
    return static_cast<int64_t>(now.tv_sec * 1000.0 + now.tv_nsec / 1e6);
}
