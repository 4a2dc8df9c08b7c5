/*
 * Wraps the host's array and error functions for the commands: reading text, numbers and struct
 * fields, copying arrays, returning outputs, calling host functions and reporting failures.
 * Numeric reads go through FullElement, which picks the C++ type from the array's class, while
 * ElementValue and ElementValues add the handling of sparse storage. Errors leave through
 * mexErrMsgTxt, and ReportForeignException turns C++ exceptions into such errors while it lets
 * Octave's own pass.
 */
#include "HostAdapter.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <vector>

#include "Conversions.h"

#ifdef HAVE_OCTAVE
#include "quit.h"
#endif

// A message longer than 1023 characters is cut. Callers rely on this function not returning:
// FullElement, for example, has no value to give after it.
void RaiseError(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    mexErrMsgTxt(text);
    std::abort();  // mexErrMsgTxt does not return
}

// Gives 0 when the whole text fits and 1 otherwise. With a capacity of 8, a text of 6 characters
// is copied whole, while one of 8 leaves its first 7 in buffer and gives 1. For an argument that
// is not text, buffer is left untouched.
int ReadString(const mxArray* text, char* buffer, std::size_t capacity)
{
    if (text == nullptr || !mxIsChar(text) || capacity == 0) {
        return 1;
    }
    // Octave writes nothing when an argument's text does not fit; read it whole, then cut.
    const std::size_t length = mxGetNumberOfElements(text);
    std::vector<char> whole(length + 1, '\0');
    mxGetString(text, whole.data(), whole.size());
    const std::size_t kept = length < capacity ? length : capacity - 1;
    std::memcpy(buffer, whole.data(), kept);
    buffer[kept] = '\0';
    return kept < length ? 1 : 0;
}

uint64_t UnpolledSteps = 0;

void CheckForInterrupt()
{
#ifdef HAVE_OCTAVE
    // A pending Ctrl-C shows first as a caught signal, which octave_quit() turns into the host's
    // interrupt exception.
    if (octave_signal_caught || octave_interrupt_state > 0) {
        octave_quit();
        // If octave_quit() returns with the interrupt still pending, the exception is thrown here,
        // so the polling loop does not run on.
        if (octave_interrupt_state > 0) {
            octave_interrupt_state = -1;  // being handled, as the host marks it before it throws
            throw octave::interrupt_exception();
        }
    }
#endif
}

// The index is compared first, so prhs is not read past its end. An empty array counts as not
// given, which lets a caller skip an argument with [].
bool ArgGiven(int nrhs, const mxArray* prhs[], int k)
{
    return k < nrhs && prhs[k] != nullptr && !mxIsEmpty(prhs[k]);
}

bool IsReadableAsNumbers(const mxArray* array)
{
    return array != nullptr && (mxIsNumeric(array) || mxIsLogical(array) || mxIsChar(array));
}

namespace {

// T must match the array's class. A 64-bit integer beyond 2^53 may be rounded to a neighbouring
// double.
template <typename T>
double TypedElement(const mxArray* array, std::size_t i)
{
    return static_cast<double>(static_cast<const T*>(mxGetData(array))[i]);
}

// The index counts stored values. For a sparse array that is a position among its nonzeros, not
// among its elements, so the callers translate it first.
double FullElement(const mxArray* array, std::size_t i)
{
    switch (mxGetClassID(array)) {
    case mxDOUBLE_CLASS: return TypedElement<double>(array, i);
    case mxSINGLE_CLASS: return TypedElement<float>(array, i);
    case mxINT8_CLASS: return TypedElement<int8_t>(array, i);
    case mxUINT8_CLASS: return TypedElement<uint8_t>(array, i);
    case mxINT16_CLASS: return TypedElement<int16_t>(array, i);
    case mxUINT16_CLASS: return TypedElement<uint16_t>(array, i);
    case mxINT32_CLASS: return TypedElement<int32_t>(array, i);
    case mxUINT32_CLASS: return TypedElement<uint32_t>(array, i);
    case mxINT64_CLASS: return TypedElement<int64_t>(array, i);
    case mxUINT64_CLASS: return TypedElement<uint64_t>(array, i);
    case mxLOGICAL_CLASS: return static_cast<const mxLogical*>(mxGetData(array))[i] ? 1.0 : 0.0;
    // The step through unsigned char keeps codes above 127 positive where the host's character
    // type is signed.
    case mxCHAR_CLASS: return static_cast<double>(static_cast<unsigned char>(mxGetChars(array)[i]));
    default: RaiseError("Unsupported array class %s.", mxGetClassName(array));
    }
}

}  // namespace

// A sparse lookup scans the stored values of one column, so ElementValues is the better choice for
// reading a whole array.
double ElementValue(const mxArray* array, std::size_t i)
{
    if (!mxIsSparse(array)) {
        return FullElement(array, i);
    }
    // Sparse: find row r of column c among the stored values of that column.
    const std::size_t rows = mxGetM(array);
    // Elements are numbered down the columns: with 3 rows, i = 4 is row 1 of column 1, both
    // counted from 0. A valid i implies at least one row, so the division is defined.
    const std::size_t column = i / rows;
    const std::size_t row = i % rows;
    const mwIndex* ir = mxGetIr(array);
    const mwIndex* jc = mxGetJc(array);
    for (mwIndex k = jc[column]; k < jc[column + 1]; ++k) {
        if (static_cast<std::size_t>(ir[k]) == row) {
            return FullElement(array, static_cast<std::size_t>(k));
        }
    }
    return 0.0;
}

std::vector<double> ElementValues(const mxArray* array)
{
    const std::size_t count = mxGetNumberOfElements(array);
    if (!mxIsSparse(array)) {
        RequireMemory(static_cast<double>(count) * sizeof(double));  // eight times a one-byte array
        std::vector<double> values(count);
        for (std::size_t i = 0; i < count; ++i) {
            PollInterruptAt(i);
            values[i] = FullElement(array, i);
        }
        return values;
    }
    // A sparse array's element count is the caller's to choose, and is not backed by memory.
    RequireMemory(static_cast<double>(count) * sizeof(double));
    // Starting from zeros, only the stored values need to be written; the result has the same
    // element order as a full array.
    std::vector<double> values(count, 0.0);
    const std::size_t rows = mxGetM(array);
    const std::size_t columns = mxGetN(array);
    const mwIndex* ir = mxGetIr(array);
    const mwIndex* jc = mxGetJc(array);
    for (std::size_t c = 0; c < columns; ++c) {
        for (mwIndex k = jc[c]; k < jc[c + 1]; ++k) {
            values[c * rows + static_cast<std::size_t>(ir[k])] = FullElement(array, static_cast<std::size_t>(k));
        }
    }
    return values;
}

// Only the first element is read, so a longer array is accepted. A text gives its character code:
// '5' reads as 53.
double ReadScalar(const mxArray* option, const char* name)
{
    if (!IsReadableAsNumbers(option)) {
        RaiseError("%s must be a number; got a %s array.", name,
                   option ? mxGetClassName(option) : "missing");
    }
    if (mxIsEmpty(option)) {
        RaiseError("%s must be a number; got an empty array.", name);
    }
    return ElementValue(option, 0);
}

uint32_t ReadIterationCount(const mxArray* option, const char* name)
{
    const double value = ReadScalar(option, name);
    const uint32_t count = LowBits32(DoubleToInt64(value));
    // The fraction is cut, so 3.9 gives 3 and -0.5 gives 0. A value of -1 becomes 4294967295 in
    // the low 32 bits, and this test rejects it.
    if (count >= 2147483648u) {
        RaiseError("%s must be a whole number from 0 to 2147483647; got %s.", name, FormatNumber(value).Text);
    }
    return count;
}

// Null stands for a missing struct, element or field alike. The array found still belongs to the
// struct and must not be destroyed by the caller.
const mxArray* GetStructField(const mxArray* array, std::size_t index, const char* field)
{
    if (array == nullptr || !mxIsStruct(array) || index >= mxGetNumberOfElements(array)) {
        return nullptr;
    }
    if (mxGetFieldNumber(array, field) < 0) {
        return nullptr;
    }
    return mxGetField(array, static_cast<mwIndex>(index), field);
}

// Cells and structs are rebuilt level by level, and other arrays are duplicated at the leaves. The
// caller owns the copy; elements that are null in the source stay unset in it.
mxArray* DeepCopy(const mxArray* array)
{
    if (array == nullptr) {
        return nullptr;
    }
    const mwSize ndims = mxGetNumberOfDimensions(array);
    const mwSize* dims = mxGetDimensions(array);
    const std::size_t count = mxGetNumberOfElements(array);
    if (mxIsCell(array)) {
        mxArray* copy = mxCreateCellArray(ndims, dims);
        for (std::size_t i = 0; i < count; ++i) {
            const mxArray* element = mxGetCell(array, static_cast<mwIndex>(i));
            if (element != nullptr) {
                // The container takes ownership of the new element, so it is not destroyed
                // separately.
                mxSetCell(copy, static_cast<mwIndex>(i), DeepCopy(element));
            }
        }
        return copy;
    }
    if (mxIsStruct(array)) {
        const int fields = mxGetNumberOfFields(array);
        std::vector<const char*> names(static_cast<std::size_t>(fields));
        for (int f = 0; f < fields; ++f) {
            names[static_cast<std::size_t>(f)] = mxGetFieldNameByNumber(array, f);
        }
        mxArray* copy = mxCreateStructArray(ndims, dims, fields, names.data());
        for (std::size_t i = 0; i < count; ++i) {
            for (int f = 0; f < fields; ++f) {
                const mxArray* value = mxGetFieldByNumber(array, static_cast<mwIndex>(i), f);
                if (value != nullptr) {
                    mxSetFieldByNumber(copy, static_cast<mwIndex>(i), f, DeepCopy(value));
                }
            }
        }
        return copy;
    }
    return mxDuplicateArray(array);
}

// Takes ownership of value: it is either handed to the host or destroyed. Slot 0 exists even when
// nlhs is 0, because the host can show it as ans.
void SetOutput(int nlhs, mxArray* plhs[], int k, mxArray* value)
{
    const int slots = nlhs > 1 ? nlhs : 1;
    if (k >= 0 && k < slots) {
        plhs[k] = value;
    } else {
        mxDestroyArray(value);
    }
}

void CallHost(const char* function, int nin, mxArray* in[])
{
    mexCallMATLAB(0, nullptr, nin, in, function);
}

// Going through "builtin" reaches the host's own function even where a user function of the same
// name shadows it. The name string is created and destroyed here; the inputs stay the caller's,
// and so does the result.
mxArray* CallBuiltin(const char* function, int nin, mxArray* in[])
{
    std::vector<mxArray*> args(static_cast<std::size_t>(nin) + 1);
    args[0] = mxCreateString(function);
    std::copy(in, in + nin, args.begin() + 1);
    mxArray* out = nullptr;
    mexCallMATLAB(1, &out, nin + 1, args.data(), "builtin");
    mxDestroyArray(args[0]);
    return out;
}

// Must be called from within a catch block, since rethrowing without a current exception ends the
// process. The order of the handlers matters: the memory errors derive from std::exception and
// have to be caught before it.
void ReportForeignException()
{
    try {
        throw;
    }
#ifdef HAVE_OCTAVE
    catch (const octave::execution_exception&) {
        throw;
    } catch (const octave::interrupt_exception&) {
        throw;
    } catch (const octave::exit_exception&) {
        throw;
    }
#endif
    catch (const std::bad_alloc&) {
        mexErrMsgTxt("Not enough memory to complete the command.");
    } catch (const std::length_error&) {
        mexErrMsgTxt("Not enough memory to complete the command.");
    } catch (const std::exception& e) {
        RaiseError("Internal error: %s", e.what());
    } catch (const char* text) {
        RaiseError("Internal error: %s", text);
    } catch (...) {
        mexErrMsgTxt("Internal error: unknown exception.");
    }
    std::abort();  // every branch above leaves by an exception
}

// The text is returned by value, so FormatNumber(x).Text stays valid until the end of the full
// expression that uses it, such as a RaiseError call. The format gives 3 as "3" and 2.5 as "2.5".
TNumberText FormatNumber(double value)
{
    TNumberText result;
    if (std::isnan(value)) {
        std::snprintf(result.Text, sizeof result.Text, "NaN");
    } else if (std::isinf(value)) {
        std::snprintf(result.Text, sizeof result.Text, value > 0 ? "Inf" : "-Inf");
    } else {
        std::snprintf(result.Text, sizeof result.Text, "%.15g", value);
    }
    return result;
}
