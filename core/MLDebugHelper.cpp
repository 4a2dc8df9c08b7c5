/*
 * Numbers, characters and texts streamed in are appended to one string, which Flush hands to Disp
 * and then empties; each operator returns the helper so that calls chain.
 */
#include "MLDebugHelper.h"

#include "PluginFrame.h"
#include "nix_compat.h"

TMLDebugHelper& TMLDebugHelper::Flush()
{
    Disp(Buffer.c_str());
    Buffer.clear();
    return *this;
}

TMLDebugHelper& operator<<(TMLDebugHelper& helper, int value)
{
    char text[32];
    _ltoa_s(value, text, sizeof text, 10);
    helper.Buffer += text;
    return helper;
}

TMLDebugHelper& operator<<(TMLDebugHelper& helper, unsigned int value)
{
    char text[32];
    _ultoa_s(value, text, sizeof text, 10);
    helper.Buffer += text;
    return helper;
}

TMLDebugHelper& operator<<(TMLDebugHelper& helper, double value)
{
    char text[32];
    _gcvt_s(text, sizeof text, value, 6);
    helper.Buffer += text;
    return helper;
}

// Without this overload a char would be promoted to int, and 'A' would append 65.
TMLDebugHelper& operator<<(TMLDebugHelper& helper, char value)
{
    helper.Buffer += value;
    return helper;
}

TMLDebugHelper& operator<<(TMLDebugHelper& helper, const char* text)
{
    helper.Buffer += text;
    return helper;
}

// An exact match for the commands; through the int overload mlEndl would append 0.
TMLDebugHelper& operator<<(TMLDebugHelper& helper, EMLDebugHelper command)
{
    if (command == mlEndl) {
        helper.Buffer += '\n';
    } else if (command == mlFlush) {
        helper.Flush();
    }
    return helper;
}
