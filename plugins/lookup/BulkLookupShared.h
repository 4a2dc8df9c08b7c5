// The frame shared by the two lookup commands: the argument tests, the output, the column loop
// for a matrix A (one call of the command itself per column) and the class dispatch to the
// command's kernels. Everything lives in the call's own arrays, so that the command's call of
// itself, which re-enters the same plug-in, shares nothing with the outer call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "PluginFrame.h"

// The kernels of one command: result[i] is set, for every element i of b (in storage order), to
// the 1-based position in a of the element found for it, or 0.
struct TLookupKernels {
    void (*Uint32)(uint32_t* result, const uint32_t* b, std::size_t nb, const uint32_t* a, std::size_t na);
    void (*Int32)(uint32_t* result, const int32_t* b, std::size_t nb, const int32_t* a, std::size_t na);
    void (*Single)(uint32_t* result, const float* b, std::size_t nb, const float* a, std::size_t na);
    void (*Double)(uint32_t* result, const double* b, std::size_t nb, const double* a, std::size_t na);
    // The cell arrays themselves, whose elements the kernel fetches one by one.
    void (*Cells)(uint32_t* result, const mxArray* b, std::size_t nb, const mxArray* a, std::size_t na);
};

// The tests of the counts and of A's dimensions, with the command's messages, then those of the
// storage of A and B.
void CheckLookupArguments(int nlhs, int nrhs, const mxArray* prhs[]);

// Output 1 in plhs[0]: for a vector A a uint32 array of B's dimensions, all 0; for a matrix A a
// 1-by-N cell array.
void CreateLookupOutput(mxArray* plhs[], const mxArray* prhs[]);

// Fills output 1: the kernel of A's and B's class for a vector A; for a matrix A one call of the
// command itself per column, through the host, under the name command.
void FillLookupOutput(mxArray* plhs[], const mxArray* prhs[], const char* command, const TLookupKernels& kernels);

// True when two elements of a cell have the same class, dimensions and contents: the same bytes
// for numbers, text and logical values (so NaN matches NaN and -0 does not match +0), and elements
// that are equal one by one for cells and structs (whose field names must also agree, in order).
// An element that was never set counts as a 0-by-0 double.
bool SameCellElement(const mxArray* x, const mxArray* y);
