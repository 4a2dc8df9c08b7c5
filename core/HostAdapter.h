// The one place where the plug-ins meet the host's array interface. Where the host departs from
// the behaviour the commands rely on, these functions give that behaviour, for every plug-in alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "MemoryBudget.h"
#include "PluginFrame.h"

// Raises an error of the command with a text formatted like printf; does not return.
[[noreturn]] void RaiseError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Copies the text of a char array into buffer, cutting a text that is too long to capacity - 1
// characters, and terminates it. Gives 0 when the whole text fits, 1 when it was cut or the array
// is not text (the buffer is then left as it was).
int ReadString(const mxArray* text, char* buffer, std::size_t capacity);

// True when argument k is given and not empty.
bool ArgGiven(int nrhs, const mxArray* prhs[], int k);

// True for the arrays whose elements can be read as numbers: numeric, logical and char.
bool IsReadableAsNumbers(const mxArray* array);

// Element i (in storage order) of a numeric, logical or char array, by value: the real part of a
// complex array, and the full value of a sparse one.
double ElementValue(const mxArray* array, std::size_t i);

// Every element of a numeric, logical or char array, by value as ElementValue gives it, in
// storage order; a sparse array is read in one pass over its stored values.
std::vector<double> ElementValues(const mxArray* array);

// The first element of an option, by value. An empty option or one that holds no numbers
// (cell, struct, ...) raises an error naming the option.
double ReadScalar(const mxArray* option, const char* name);

// An iteration count: the first element of option by value, truncated toward zero to its low 32
// bits; a count that ends at 2^31 or more (for example from -1) raises an error naming the option.
uint32_t ReadIterationCount(const mxArray* option, const char* name);

// Field of element index of a struct array, or null when array is not a struct, the element does
// not exist or the field is missing.
const mxArray* GetStructField(const mxArray* array, std::size_t index, const char* field);

// A copy that shares no data with the original, also for structs and cells.
mxArray* DeepCopy(const mxArray* array);

// Leaves the command as the host's own interrupt when the user has pressed Ctrl-C: the prompt
// comes back, a script stops as at Ctrl-C, and try/catch does not catch it. The exception unwinds
// the command's C++ frames and passes through the frame untouched. Costs one test of a flag.
__attribute__((cold)) void CheckForInterrupt();

// Steps counted since the last interrupt test; PollInterrupt's state.
extern uint64_t UnpolledSteps;

// Counts steps of a long loop (a node visited, a link followed, a draw) and tests for Ctrl-C once
// every 2^14 of them: called in every loop that can run for more than a fraction of a second.
inline void PollInterrupt(uint64_t steps = 1)
{
    constexpr uint64_t StepsPerPoll = uint64_t(1) << 14;
    UnpolledSteps += steps;
    if (__builtin_expect(UnpolledSteps >= StepsPerPoll, 0)) {
        UnpolledSteps = 0;
        CheckForInterrupt();
    }
}

// For a loop over an index: tests for Ctrl-C once every 2^16 values of i, which costs the loop
// less than a shared step count where each step is only a few instructions.
inline void PollInterruptAt(std::size_t i)
{
    if (__builtin_expect((i & 0xFFFFu) == 0, 0)) {
        CheckForInterrupt();
    }
}

// Calls body(i) for i = first, first + 1, ..., last - 1 in order, testing for Ctrl-C before every
// block of 2^16 of them: for passes over rows, IDs or tables whose steps are a few instructions
// each. The body holds no call, so the compiler keeps the pointers it uses in registers, as in a
// loop without a poll (a test inside the body can cost such a loop a quarter of its speed).
template <typename Index, typename Body>
inline void ForEachIndex(Index first, Index last, Body body)
{
    constexpr uint64_t Block = uint64_t(1) << 16;
    while (first < last) {
        CheckForInterrupt();
        const Index end = static_cast<uint64_t>(last - first) > Block ? static_cast<Index>(first + Block) : last;
        for (Index i = first; i < end; ++i) {
            body(i);
        }
        first = end;
    }
}

// The same for i = 0 .. count - 1.
template <typename Body>
inline void ForEachIndex(std::size_t count, Body body)
{
    ForEachIndex<std::size_t>(0, count, body);
}

// Stores output k when the host has room for it (max(nlhs, 1) slots); otherwise destroys it.
void SetOutput(int nlhs, mxArray* plhs[], int k, mxArray* value);

// Calls a host function for its effect, asking for no output.
void CallHost(const char* function, int nin, mxArray* in[]);

// Calls the host's own built-in function of that name (never a user's function that shadows it)
// and gives its one output; the arguments stay the caller's.
mxArray* CallBuiltin(const char* function, int nin, mxArray* in[]);

// Turns the exception being handled into an error of the command, unless it is the host's own
// (an error, an interrupt, an exit), which is rethrown untouched. Call only inside a catch block.
[[noreturn]] void ReportForeignException();

// The text of a number for an error message: NaN, Inf, -Inf or up to 15 significant digits.
struct TNumberText {
    char Text[32];
};
TNumberText FormatNumber(double value);
