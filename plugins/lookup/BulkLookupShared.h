// The four stages shared by the two lookup commands: the argument tests, the output, the column
// loop for a matrix A (one call of the command itself per column) and the class dispatch to the
// command's kernels; each algorithm source adds only its kernels and its name. Everything lives in
// the call's own arrays, so that the command's call of itself, which re-enters the same plug-in,
// shares nothing with the outer call (ForgetState, which the frame calls when a call fails, has
// nothing to release).
#pragma once

#include <cstddef>
#include <cstdint>

#include "PluginFrame.h"

// The final mix of splitmix64: spreads every bit of z over the whole word, for hash slots.
inline uint64_t MixBits(uint64_t z)
{
    z ^= z >> 30;
    z *= 0xbf58476d1ce4e5b9ull;
    z ^= z >> 27;
    z *= 0x94d049bb133111ebull;
    z ^= z >> 31;
    return z;
}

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

// One element of a cell as the comparison reads it, read from the host once: its class, counts
// and stored data (the host's reads cost far more than the comparison itself). The dimensions
// and, for sparse, complex, cell and struct elements, the rest are read from Array as needed.
// The host makes an array's list of dimensions only when first asked for it, an allocation that
// it registers with the call and that in a large cell costs more than all the rest of a lookup:
// where Dims, the number of dimensions, is known, two elements of two dimensions that agree in
// their element and row counts (at least one row) are of one shape without that list.
struct TCellElement {
    const mxArray* Array;  // null for an element that was never set, read as a 0-by-0 double
    const void* Data;      // numbers, text, logical values: the real parts as stored
    std::size_t Count;     // elements
    std::size_t Rows;
    std::size_t Bytes;     // of Data; for sparse, of the stored values only
    mwSize Dims;           // number of dimensions; 0 while unknown
    mxClassID Kind;
    bool Sparse;
    bool Complex;
};

TCellElement ReadCellElement(const mxArray* x);

// The elements of a cell argument, read as a kernel asks for them. For a large cell the numbers of
// dimensions of all its elements come first from one call of the host's cellfun, which reads
// them without making the elements' lists of dimensions. Make the readers of both arguments
// before reading an element of either: once its elements have been read, a cell passed back to
// the host is built anew.
class TCellReader {
public:
    explicit TCellReader(const mxArray* cells);
    ~TCellReader();
    TCellReader(const TCellReader&) = delete;
    TCellReader& operator=(const TCellReader&) = delete;

    TCellElement operator[](std::size_t i) const;

private:
    const mxArray* Cells;
    mxArray* Dims = nullptr;  // the host's double array of the numbers of dimensions, or null
    const double* DimsOf = nullptr;
};

// True when two elements of a cell have the same class, dimensions and contents: the same bytes
// for numbers, text and logical values (so NaN matches NaN and -0 does not match +0), and elements
// that are equal one by one for cells and structs (whose field names must also agree, in order).
// An element that was never set counts as a 0-by-0 double. An element that is or holds a function
// handle or another array without data to compare equals nothing, not even itself; on all other
// elements the relation is an equivalence. Nested cells and structs are walked with an explicit
// stack, so their depth is bounded only by memory. Polls for Ctrl-C as it goes.
bool SameCellElement(const TCellElement& x, const TCellElement& y);

// A hash of a cell element's contents over the class, counts and bytes that SameCellElement
// compares, so that equal elements hash alike. Gives false, and leaves hash unset, for an element
// that equals nothing. Polls for Ctrl-C as it goes.
bool HashCellElement(const TCellElement& x, uint64_t& hash);
