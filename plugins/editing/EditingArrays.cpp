#include "EditingArrays.h"

#include <algorithm>
#include <cstring>

#include "Conversions.h"
#include "HostAdapter.h"

uint32_t EditingNodeID(double value)
{
    return LowBits32(RoundHalfUp(value));
}

uint32_t TruncatedNodeID(double value)
{
    return LowBits32(DoubleToInt64(value));
}

bool IsReadableByValue(const mxArray* array)
{
    return array != nullptr && (mxIsNumeric(array) || mxIsLogical(array));
}


TValueView::TValueView(const mxArray* array, std::size_t count)
{
    if (count == 0) {
        return;
    }
    if (mxIsDouble(array) && !mxIsSparse(array)) {
        Values = mxGetPr(array);  // the real part of a complex array
        return;
    }
    Copy = ElementValues(array);
    Values = Copy.data();
}

void RequireNumbers(const mxArray* array, const char* name)
{
    if (array != nullptr && !mxIsEmpty(array) && !IsReadableByValue(array)) {
        RaiseError("%s must be a numeric array; got a %s array.", name, mxGetClassName(array));
    }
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

void RadixSortHighBits(std::vector<uint64_t>& keys, unsigned fromBit)
{
    const std::size_t count = keys.size();
    if (count < 2) {
        return;
    }
    std::vector<uint64_t> buffer(count);
    std::vector<std::size_t> start(65537);
    for (unsigned shift = fromBit; shift < 64; shift += 16) {
        std::fill(start.begin(), start.end(), 0);
        for (uint64_t key : keys) {
            ++start[((key >> shift) & 0xFFFFu) + 1];
        }
        if (start[((keys[0] >> shift) & 0xFFFFu) + 1] == count) {
            continue;  // every key has this digit
        }
        for (std::size_t d = 1; d < start.size(); ++d) {
            start[d] += start[d - 1];
        }
        for (uint64_t key : keys) {
            buffer[start[(key >> shift) & 0xFFFFu]++] = key;
        }
        keys.swap(buffer);
    }
}
