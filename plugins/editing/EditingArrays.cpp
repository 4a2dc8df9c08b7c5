/*
 * Turns node-ID arrays into 32-bit IDs and builds graph copies around replaced leaves.
 * ReadEditingNodeIDs checks the class first, then the memory budget, and only then reads the
 * elements through a TValueView and rounds each one. The view either borrows the host array's own
 * doubles or owns a converted copy, so the array must outlive it. CopyGraphReplacing takes arrays
 * its caller has finished, for instance ones started with CreateLike, and deep-copies the
 * remaining fields.
 */
#include "EditingArrays.h"

#include <algorithm>
#include <new>

#include "Conversions.h"
#include "HostAdapter.h"

uint32_t EditingNodeID(double value)
{
    // Halves go up: 2.5 becomes 3 and -0.5 becomes 0.
    return LowBits32(RoundHalfUp(value));
}

uint32_t TruncatedNodeID(double value)
{
    // No rounding here: 2.9 becomes 2, where EditingNodeID gives 3.
    return LowBits32(DoubleToInt64(value));
}

double TValueView::CopyBytes(const mxArray* array, std::size_t count)
{
    // These cases must match the constructor's branches, or callers would budget for the wrong
    // copy.
    if (count == 0 || (mxIsDouble(array) && !mxIsSparse(array))) {
        return 0.0;
    }
    const std::size_t copied = mxIsSparse(array) ? count : mxGetNumberOfElements(array);
    return static_cast<double>(copied) * sizeof(double);
}

TValueView::TValueView(const mxArray* array, std::size_t count)
{
    // Values stays null here, so a view of no elements must not be indexed.
    if (count == 0) {
        return;
    }
    if (mxIsDouble(array) && !mxIsSparse(array)) {
        Values = mxGetPr(array);  // the real part of a complex array
        return;
    }
    if (!mxIsSparse(array)) {
        // The whole array is converted even when count is smaller, which is why CopyBytes ignores
        // count for this case.
        Copy = ElementValues(array);
        Values = Copy.data();
        return;
    }
    // Sparse (double or logical): only the columns that hold the first count elements are read,
    // so that the copy follows count and not the array's full size.
    RequireMemory(static_cast<double>(count) * sizeof(double));
    // Elements that a sparse array does not store are zeros, so the loop below fills in only the
    // stored ones.
    Copy.assign(count, 0.0);
    const std::size_t rows = mxGetM(array);
    const mwIndex* ir = mxGetIr(array);
    const mwIndex* jc = mxGetJc(array);
    const bool logical = mxIsLogical(array);
    const double* numbers = logical ? nullptr : mxGetPr(array);
    const mxLogical* flags = logical ? mxGetLogicals(array) : nullptr;
    // With 4 rows and count 6, columns 0 and 1 are visited, and a stored entry at row 3 of column
    // 1 has i = 7 and is skipped. Zero rows cannot loop endlessly, since count is then 0 and has
    // returned above.
    for (std::size_t column = 0; column * rows < count; ++column) {
        PollInterrupt(jc[column + 1] - jc[column] + 1);
        for (mwIndex k = jc[column]; k < jc[column + 1]; ++k) {
            const std::size_t i = column * rows + static_cast<std::size_t>(ir[k]);
            if (i < count) {
                Copy[i] = logical ? (flags[k] ? 1.0 : 0.0) : numbers[k];
            }
        }
    }
    Values = Copy.data();
}

void RequireNumbers(const mxArray* array, const char* name)
{
    if (array != nullptr && !mxIsEmpty(array) && !mxIsNumeric(array) && !mxIsLogical(array)) {
        RaiseError("%s must be a numeric array; got a %s array.", name, mxGetClassName(array));
    }
}

std::vector<uint32_t> ReadEditingNodeIDs(const mxArray* array, const char* name)
{
    RequireNumbers(array, name);
    std::vector<uint32_t> ids;
    if (array == nullptr || mxIsEmpty(array)) {
        return ids;
    }
    const std::size_t count = mxGetNumberOfElements(array);
    RequireMemory(static_cast<double>(count) * (sizeof(double) + sizeof(uint32_t)));
    const TValueView values(array, count);
    ids.resize(count);
    ForEachIndex(count, [&](std::size_t i) { ids[i] = EditingNodeID(values[i]); });
    return ids;
}

mxArray* CreateLike(const mxArray* model)
{
    return mxCreateNumericArray(mxGetNumberOfDimensions(model), mxGetDimensions(model), mxGetClassID(model),
                                mxIsComplex(model) ? mxCOMPLEX : mxREAL);
}

mxArray* CopyGraphReplacing(const mxArray* graph, mxArray* newData, mxArray* newIndex)
{
    const int fields = mxGetNumberOfFields(graph);
    std::vector<const char*> names(static_cast<std::size_t>(fields));
    for (int f = 0; f < fields; ++f) {
        names[static_cast<std::size_t>(f)] = mxGetFieldNameByNumber(graph, f);
    }
    mxArray* copy = mxCreateStructArray(mxGetNumberOfDimensions(graph), mxGetDimensions(graph), fields, names.data());
    const int dataField = mxGetFieldNumber(graph, "Data");
    // No field has number -1, so without newIndex the old "Index" is deep-copied like other
    // fields.
    const int indexField = newIndex != nullptr ? mxGetFieldNumber(graph, "Index") : -1;
    const std::size_t count = mxGetNumberOfElements(graph);
    for (std::size_t i = 0; i < count; ++i) {
        for (int f = 0; f < fields; ++f) {
            mxArray* value = nullptr;
            if (i == 0 && f == dataField) {
                value = newData;
            } else if (i == 0 && f == indexField) {
                value = newIndex;
            } else {
                value = DeepCopy(mxGetFieldByNumber(graph, static_cast<mwIndex>(i), f));
            }
            if (value != nullptr) {
                mxSetFieldByNumber(copy, static_cast<mwIndex>(i), f, value);
            }
        }
    }
    return copy;
}
