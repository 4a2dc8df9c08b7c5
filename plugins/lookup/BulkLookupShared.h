// The four stages shared by the two lookup commands: the argument tests, the output, the column
// loop for a matrix A (one call of the command itself per column) and the class dispatch to the
// command's kernels; each algorithm source adds only its kernels and its name. Everything lives in
// the call's own arrays, so that the command's call of itself, which re-enters the same plug-in,
// shares nothing with the outer call.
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

// Defined by each command's algorithm source: its kernels, and its own name, under which the
// column loop calls it.
extern const TLookupKernels LookupKernels;
extern const char LookupCommand[];

// True when two elements of a cell have the same class, dimensions and contents: the same bytes
// for numbers, text and logical values (so NaN matches NaN and -0 does not match +0), and elements
// that are equal one by one for cells and structs (whose field names must also agree, in order).
// An element that was never set counts as a 0-by-0 double.
bool SameCellElement(const mxArray* x, const mxArray* y);
