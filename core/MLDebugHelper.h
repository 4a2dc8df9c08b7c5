// Collects debug text piece by piece and prints it through the host's disp when flushed.
#pragma once

#include <string>

enum EMLDebugHelper {
    mlEndl = 0,   // appends a line break
    mlFlush = 1,  // prints the text and empties it
};

class TMLDebugHelper {
public:
    TMLDebugHelper() = default;
    virtual ~TMLDebugHelper() = default;  // unflushed text is dropped

    TMLDebugHelper& Flush();

    std::string Buffer;
};

TMLDebugHelper& operator<<(TMLDebugHelper& helper, int value);
TMLDebugHelper& operator<<(TMLDebugHelper& helper, unsigned int value);
TMLDebugHelper& operator<<(TMLDebugHelper& helper, double value);
TMLDebugHelper& operator<<(TMLDebugHelper& helper, char value);
TMLDebugHelper& operator<<(TMLDebugHelper& helper, const char* text);
TMLDebugHelper& operator<<(TMLDebugHelper& helper, EMLDebugHelper command);
