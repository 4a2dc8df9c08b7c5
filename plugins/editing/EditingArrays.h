// Readers and builders shared by the graph-editing commands (nwFuseVertices, nwCompactIds,
// nwDropVertices): node-ID values read by value from any numeric or logical array, copies of a
// Graph struct that share no data with the caller's arrays (in Octave a duplicated struct shares
// its leaves, so every leaf that a command changes is built afresh), and their passes over rows,
// which poll for Ctrl-C.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "HostAdapter.h"
#include "PluginFrame.h"

// The ID of one value as the editing commands convert it: floor(x + 0.5), truncated to 64 bits,
// of which the low 32 bits are kept (NaN and infinities give 0, -1 gives 4294967295).
uint32_t EditingNodeID(double value);

// The link end of one value as nwDropVertices converts it: truncated toward zero, low 32 bits.
uint32_t TruncatedNodeID(double value);

// The first count elements (at most all) of a numeric or logical array, in storage order, as
// doubles (sparse arrays by their full value, reading only the columns that hold them). For a
// full real double array no copy is made.
class TValueView {
public:
    TValueView(const mxArray* array, std::size_t count);
    double operator[](std::size_t i) const { return Values[i]; }

    // The bytes of the copy that a view of the first count elements of array makes: none for a
    // full real double array, the whole array as doubles for another full one, count doubles for
    // a sparse one. The view itself checks only a sparse copy against the memory budget (a sparse
    // array's element count is not backed by memory); a caller that makes more beside the view
    // counts the view's copy with its own.
    static double CopyBytes(const mxArray* array, std::size_t count);

private:
    std::vector<double> Copy;
    const double* Values = nullptr;
};

// Raises the error "<name> must be a numeric array; got a <class> array." unless the array is
// empty or its elements are read as numbers by value: numeric (also sparse, and complex by its
// real part) or logical. Text is not read, unlike the core's IsReadableAsNumbers.
void RequireNumbers(const mxArray* array, const char* name);

// The IDs of every element of array, in storage order, each converted by EditingNodeID: the
// core's ReadNodeIDs with the editing commands' classes (logical ones too) and their error, that
// of RequireNumbers. An empty array of any class gives no IDs.
std::vector<uint32_t> ReadEditingNodeIDs(const mxArray* array, const char* name);

// A fresh numeric array of the same class and dimensions as model.
mxArray* CreateLike(const mxArray* model);

// A copy of the struct array graph that shares no data with it, in which the field data of
// element 1 is replaced by newData (taken over) and, when newIndex is given, the field "Index" of
// element 1 by newIndex (taken over).
mxArray* CopyGraphReplacing(const mxArray* graph, mxArray* newData, mxArray* newIndex = nullptr);

