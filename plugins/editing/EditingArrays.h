// Readers and builders shared by the graph-editing commands (nwFuseVertices, nwCompactIds,
// nwDropVertices): node-ID values read by value from any numeric array, and copies of a Graph struct that share
// no data with the caller's arrays (in Octave a duplicated struct shares its leaves, so every
// leaf that a command changes is built afresh).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PluginFrame.h"

// The ID of one value as the editing commands convert it: floor(x + 0.5), truncated to 64 bits,
// of which the low 32 bits are kept (NaN and infinities give 0, -1 gives 4294967295).
uint32_t EditingNodeID(double value);

// The link end of one value as nwDropVertices converts it: truncated toward zero, low 32 bits.
uint32_t TruncatedNodeID(double value);

// True for the arrays whose elements are read as numbers by value: numeric (also sparse, and the
// real part of complex) and logical.
bool IsReadableByValue(const mxArray* array);

// The first count elements of a numeric or logical array, in storage order, as doubles (sparse
// arrays by their full value). For a full real double array no copy is made.
class TValueView {
public:
    TValueView(const mxArray* array, std::size_t count);
    double operator[](std::size_t i) const { return Values[i]; }

private:
    std::vector<double> Copy;
    const double* Values = nullptr;
};

// Raises the error "<name> must be a numeric array; got a <class> array." unless the array is
// empty or readable by value.
void RequireNumbers(const mxArray* array, const char* name);

// A fresh numeric array of the same class and dimensions as model.
mxArray* CreateLike(const mxArray* model);

// A copy of the struct array graph that shares no data with it, in which the field data of
// element 1 is replaced by newData (taken over) and, when newIndex is given, the field "Index" of
// element 1 by newIndex (taken over).
mxArray* CopyGraphReplacing(const mxArray* graph, mxArray* newData, mxArray* newIndex = nullptr);

// Sorts keys ascending by their bits fromBit..63 (fromBit a multiple of 16), keeping the order of
// keys equal in those bits: a least-significant-digit radix sort by 16-bit digits, skipping the
// digits in which all keys agree.
void RadixSortHighBits(std::vector<uint64_t>& keys, unsigned fromBit);
