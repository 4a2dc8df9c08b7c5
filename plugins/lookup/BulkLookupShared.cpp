#include "BulkLookupShared.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "HostAdapter.h"

namespace {

constexpr std::size_t ElementLimit = 4294967296u;  // positions are 32-bit

void CheckStorage(const mxArray* array, const char* name)
{
    if (mxIsSparse(array)) {
        RaiseError("%s must be a full array; got a sparse one.", name);
    }
    if (mxIsComplex(array)) {
        RaiseError("%s must be real; got a complex array.", name);
    }
    if (mxGetNumberOfElements(array) >= ElementLimit) {
        RaiseError("%s must have fewer than 4294967296 elements.", name);
    }
}

bool IsVector(const mxArray* a)
{
    return mxGetM(a) == 1 || mxGetN(a) == 1;
}

[[noreturn]] void RaiseClassMismatch()
{
    mexErrMsgTxt("Noth inputs must be of the same data type");
    std::abort();
}

bool SameShape(const mxArray* x, const mxArray* y)
{
    const mwSize dims = mxGetNumberOfDimensions(x);
    if (dims != mxGetNumberOfDimensions(y)) {
        return false;
    }
    return std::memcmp(mxGetDimensions(x), mxGetDimensions(y), static_cast<std::size_t>(dims) * sizeof(mwSize)) == 0;
}

bool SameBytes(const void* x, const void* y, std::size_t bytes)
{
    return bytes == 0 || std::memcmp(x, y, bytes) == 0;
}

// Numbers, text or logical values of one class and shape.
bool SamePlainData(const mxArray* x, const mxArray* y)
{
    const std::size_t size = mxGetElementSize(x);
    if (mxIsSparse(x) != mxIsSparse(y) || mxIsComplex(x) != mxIsComplex(y)) {
        return false;
    }
    std::size_t count = mxGetNumberOfElements(x);
    if (mxIsSparse(x)) {
        const std::size_t columns = mxGetN(x);
        const mwIndex* jcx = mxGetJc(x);
        const mwIndex* jcy = mxGetJc(y);
        if (!SameBytes(jcx, jcy, (columns + 1) * sizeof(mwIndex))) {
            return false;
        }
        count = static_cast<std::size_t>(jcx[columns]);
        if (!SameBytes(mxGetIr(x), mxGetIr(y), count * sizeof(mwIndex))) {
            return false;
        }
    }
    if (!SameBytes(mxGetData(x), mxGetData(y), count * size)) {
        return false;
    }
    return !mxIsComplex(x) || SameBytes(mxGetImagData(x), mxGetImagData(y), count * size);
}

}  // namespace

bool SameCellElement(const mxArray* x, const mxArray* y)
{
    if (x == nullptr || y == nullptr) {
        const mxArray* other = x == nullptr ? y : x;
        return other == nullptr ||
               (mxIsDouble(other) && mxGetNumberOfDimensions(other) == 2 && mxGetM(other) == 0 &&
                mxGetN(other) == 0 && !mxIsSparse(other) && !mxIsComplex(other));
    }
    const mxClassID kind = mxGetClassID(x);
    if (kind != mxGetClassID(y) || !SameShape(x, y)) {
        return false;
    }
    const std::size_t count = mxGetNumberOfElements(x);
    switch (kind) {
    case mxCELL_CLASS:
        for (std::size_t i = 0; i < count; ++i) {
            if (!SameCellElement(mxGetCell(x, static_cast<mwIndex>(i)), mxGetCell(y, static_cast<mwIndex>(i)))) {
                return false;
            }
        }
        return true;
    case mxSTRUCT_CLASS: {
        const int fields = mxGetNumberOfFields(x);
        if (fields != mxGetNumberOfFields(y)) {
            return false;
        }
        for (int f = 0; f < fields; ++f) {
            if (std::strcmp(mxGetFieldNameByNumber(x, f), mxGetFieldNameByNumber(y, f)) != 0) {
                return false;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            for (int f = 0; f < fields; ++f) {
                if (!SameCellElement(mxGetFieldByNumber(x, static_cast<mwIndex>(i), f),
                                     mxGetFieldByNumber(y, static_cast<mwIndex>(i), f))) {
                    return false;
                }
            }
        }
        return true;
    }
    case mxLOGICAL_CLASS:
    case mxCHAR_CLASS:
    case mxDOUBLE_CLASS:
    case mxSINGLE_CLASS:
    case mxINT8_CLASS:
    case mxUINT8_CLASS:
    case mxINT16_CLASS:
    case mxUINT16_CLASS:
    case mxINT32_CLASS:
    case mxUINT32_CLASS:
    case mxINT64_CLASS:
    case mxUINT64_CLASS:
        return SamePlainData(x, y);
    default:
        return false;  // function handles and the like hold no data to compare
    }
}

// The tests of the counts and of A's dimensions, with the command's messages, then those of the
// storage of A and B.
extern "C" void SetInputParameters(int nlhs, mxArray*[], int nrhs, const mxArray* prhs[])
{
    if (nrhs != 2) {
        mexErrMsgTxt("Two input arguments required.");
    }
    if (nlhs > 1) {
        mexErrMsgTxt("Up to 1 output argument allowed.");
    }
    if (mxGetNumberOfDimensions(prhs[0]) != 2) {
        mexErrMsgTxt("Firts argument must be vector or matrix");
    }
    CheckStorage(prhs[0], "A");
    CheckStorage(prhs[1], "B");
}

// Output 1 in plhs[0]: for a vector A a uint32 array of B's dimensions, all 0; for a matrix A a
// 1-by-N cell array.
extern "C" void PrepareToRun(int, mxArray* plhs[], int, const mxArray* prhs[])
{
    const mxArray* a = prhs[0];
    const mxArray* b = prhs[1];
    if (IsVector(a)) {
        plhs[0] = mxCreateNumericArray(mxGetNumberOfDimensions(b), mxGetDimensions(b), mxUINT32_CLASS, mxREAL);
    } else {
        plhs[0] = mxCreateCellMatrix(1, mxGetN(a));
    }
}

namespace {

// One call of the command itself per column of the matrix A; cell k gets the result for column k.
void LookUpColumns(mxArray* result, const mxArray* a, const mxArray* b)
{
    const std::size_t rows = mxGetM(a);
    const std::size_t columns = mxGetN(a);
    if (mxIsCell(a)) {
        for (std::size_t k = 0; k < columns; ++k) {
            mxArray* column = mxCreateCellMatrix(rows, 1);
            for (std::size_t r = 0; r < rows; ++r) {
                const mxArray* element = mxGetCell(a, static_cast<mwIndex>(k * rows + r));
                if (element != nullptr) {
                    mxSetCell(column, static_cast<mwIndex>(r), mxDuplicateArray(element));
                }
            }
            mxArray* args[2] = {column, const_cast<mxArray*>(b)};
            mxArray* found = nullptr;
            mexCallMATLAB(1, &found, 2, args, LookupCommand);
            mxSetCell(result, static_cast<mwIndex>(k), found);
            mxDestroyArray(column);
        }
        return;
    }
    if (!mxIsNumeric(a)) {
        RaiseClassMismatch();
    }
    const std::size_t bytes = rows * mxGetElementSize(a);
    mxArray* column = mxCreateNumericMatrix(rows, 1, mxGetClassID(a), mxREAL);
    const char* data = static_cast<const char*>(mxGetData(a));
    for (std::size_t k = 0; k < columns; ++k) {
        if (bytes != 0) {
            std::memcpy(mxGetData(column), data + k * bytes, bytes);
        }
        mxArray* args[2] = {column, const_cast<mxArray*>(b)};
        mxArray* found = nullptr;
        mexCallMATLAB(1, &found, 2, args, LookupCommand);
        mxSetCell(result, static_cast<mwIndex>(k), found);
    }
    mxDestroyArray(column);
}

template <typename T>
const T* DataOf(const mxArray* array)
{
    return static_cast<const T*>(mxGetData(array));
}

}  // namespace

// Fills output 1: the kernel of A's and B's class for a vector A; for a matrix A one call of the
// command itself per column.
extern "C" void PerformCalculations(int, mxArray* plhs[], int, const mxArray* prhs[])
{
    const mxArray* a = prhs[0];
    const mxArray* b = prhs[1];
    if (!IsVector(a)) {
        LookUpColumns(plhs[0], a, b);
        return;
    }
    uint32_t* result = static_cast<uint32_t*>(mxGetData(plhs[0]));
    const std::size_t nb = mxGetNumberOfElements(b);
    const std::size_t na = mxGetNumberOfElements(a);
    const mxClassID classB = mxGetClassID(b);
    if (classB != mxGetClassID(a)) {
        RaiseClassMismatch();
    }
    switch (classB) {
    case mxUINT32_CLASS: LookupKernels.Uint32(result, DataOf<uint32_t>(b), nb, DataOf<uint32_t>(a), na); break;
    case mxINT32_CLASS: LookupKernels.Int32(result, DataOf<int32_t>(b), nb, DataOf<int32_t>(a), na); break;
    case mxSINGLE_CLASS: LookupKernels.Single(result, DataOf<float>(b), nb, DataOf<float>(a), na); break;
    case mxDOUBLE_CLASS: LookupKernels.Double(result, DataOf<double>(b), nb, DataOf<double>(a), na); break;
    case mxCELL_CLASS: LookupKernels.Cells(result, b, nb, a, na); break;
    default: RaiseClassMismatch();
    }
}

extern "C" void FreeResourses(int, mxArray*[], int, const mxArray*[])
{
}
