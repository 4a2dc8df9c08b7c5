#include "BulkLookupShared.h"

#include <algorithm>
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

bool SameBytes(const void* x, const void* y, std::size_t bytes)
{
    return bytes == 0 || std::memcmp(x, y, bytes) == 0;
}

// The bytes of one element of the classes that hold numbers, text or logical values (known to the
// compiler, which spares the host's reading), or 0 for the others: cells, structs, function
// handles and the like.
std::size_t PlainElementSize(mxClassID kind)
{
    switch (kind) {
    case mxLOGICAL_CLASS: return sizeof(mxLogical);
    case mxCHAR_CLASS: return sizeof(mxChar);
    case mxDOUBLE_CLASS:
    case mxINT64_CLASS:
    case mxUINT64_CLASS: return 8;
    case mxSINGLE_CLASS:
    case mxINT32_CLASS:
    case mxUINT32_CLASS: return 4;
    case mxINT16_CLASS:
    case mxUINT16_CLASS: return 2;
    case mxINT8_CLASS:
    case mxUINT8_CLASS: return 1;
    default: return 0;
    }
}

bool IsPlainClass(mxClassID kind)
{
    return PlainElementSize(kind) != 0;
}

// The dimensions of an element; one that was never set is 0-by-0. The host makes an array's
// dimension list on the first request (the dearest of the reads), so it is read only where the
// cheaper tests have passed.
const mwSize* DimensionsOf(const mxArray* x, mwSize& dims)
{
    static const mwSize Empty[2] = {0, 0};
    if (x == nullptr) {
        dims = 2;
        return Empty;
    }
    dims = mxGetNumberOfDimensions(x);
    return mxGetDimensions(x);
}

bool SameShape(const mxArray* x, const mxArray* y)
{
    mwSize dimsX = 0;
    mwSize dimsY = 0;
    const mwSize* sizesX = DimensionsOf(x, dimsX);
    const mwSize* sizesY = DimensionsOf(y, dimsY);
    return dimsX == dimsY && std::memcmp(sizesX, sizesY, static_cast<std::size_t>(dimsX) * sizeof(mwSize)) == 0;
}

// For two elements of the same element and row counts. Arrays of two dimensions and at least one
// row then have the same shape; the dimension lists are read only for the others.
bool SameShape(const TCellElement& x, const TCellElement& y)
{
    if (x.Dims != 0 && y.Dims != 0) {
        if (x.Dims != y.Dims) {
            return false;
        }
        if (x.Dims == 2 && x.Rows > 0) {
            return true;
        }
    }
    return SameShape(x.Array, y.Array);
}

const mwIndex* ColumnStarts(const TCellElement& x, std::size_t& columns)
{
    columns = mxGetN(x.Array);
    return mxGetJc(x.Array);
}

// Numbers, text or logical values of one class, element count and row count: the same sparsity
// and complexity, the same stored bytes, and then the same dimensions.
bool SamePlainData(const TCellElement& x, const TCellElement& y)
{
    if (x.Sparse != y.Sparse || x.Complex != y.Complex || x.Bytes != y.Bytes) {
        return false;
    }
    if (x.Sparse) {
        if (!SameShape(x, y)) {
            return false;
        }
        std::size_t columns = 0;
        const mwIndex* jcx = ColumnStarts(x, columns);
        const mwIndex* jcy = ColumnStarts(y, columns);
        if (!SameBytes(jcx, jcy, (columns + 1) * sizeof(mwIndex)) ||
            !SameBytes(mxGetIr(x.Array), mxGetIr(y.Array), static_cast<std::size_t>(jcx[columns]) * sizeof(mwIndex))) {
            return false;
        }
    }
    if (!SameBytes(x.Data, y.Data, x.Bytes)) {
        return false;
    }
    if (x.Complex && !SameBytes(mxGetImagData(x.Array), mxGetImagData(y.Array), x.Bytes)) {
        return false;
    }
    return SameShape(x, y);
}

// What one element (or one pair of elements) is on its own, before its children are walked.
enum class THead {
    Differ,     // the pair differs, or the element has no data to compare
    Leaf,       // settled: no children
    Container,  // a cell or struct whose children are still to be walked
};

// A cell or struct (for the comparison: a pair of them of one class and shape) whose children are
// still to be walked; child k is element k of a cell, or field k % Fields of element k / Fields
// of a struct, the order in which the elements and their fields are stored.
struct TOpenArray {
    const mxArray* X;
    const mxArray* Y;
    std::size_t Next;
    std::size_t Children;
    int Fields;  // 0 for a cell
};

const mxArray* ChildOf(const mxArray* array, std::size_t k, int fields)
{
    if (fields == 0) {
        return mxGetCell(array, static_cast<mwIndex>(k));
    }
    const std::size_t count = static_cast<std::size_t>(fields);
    return mxGetFieldByNumber(array, static_cast<mwIndex>(k / count), static_cast<int>(k % count));
}

// Steps for the interrupt poll of comparing or hashing an element's data: one per 256 bytes.
uint64_t DataSteps(const TCellElement& x)
{
    return 1 + (static_cast<uint64_t>(x.Bytes) >> 8);
}

THead CompareHeads(const TCellElement& x, const TCellElement& y, TOpenArray& open)
{
    if (x.Kind != y.Kind || x.Count != y.Count || x.Rows != y.Rows) {
        return THead::Differ;
    }
    if (x.Kind == mxCELL_CLASS) {
        if (!SameShape(x, y)) {
            return THead::Differ;
        }
        if (x.Count == 0) {
            return THead::Leaf;
        }
        open = {x.Array, y.Array, 0, x.Count, 0};
        return THead::Container;
    }
    if (x.Kind == mxSTRUCT_CLASS) {
        if (!SameShape(x, y)) {
            return THead::Differ;
        }
        const int fields = mxGetNumberOfFields(x.Array);
        if (fields != mxGetNumberOfFields(y.Array)) {
            return THead::Differ;
        }
        for (int f = 0; f < fields; ++f) {
            if (std::strcmp(mxGetFieldNameByNumber(x.Array, f), mxGetFieldNameByNumber(y.Array, f)) != 0) {
                return THead::Differ;
            }
        }
        if (x.Count == 0 || fields == 0) {
            return THead::Leaf;
        }
        open = {x.Array, y.Array, 0, x.Count * static_cast<std::size_t>(fields), fields};
        return THead::Container;
    }
    if (!IsPlainClass(x.Kind)) {
        return THead::Differ;  // function handles and the like hold no data to compare
    }
    PollInterrupt(DataSteps(x));
    return SamePlainData(x, y) ? THead::Leaf : THead::Differ;
}

// A 64-bit hash of a stream of words and byte runs: four independent multiply-rotate lanes over
// long runs, one over short ones, and the finaliser of splitmix64 over the state.
class TContentHash {
public:
    void Add(uint64_t word) { State = Mix(State, word); }

    void AddBytes(const void* data, std::size_t bytes)
    {
        const unsigned char* at = static_cast<const unsigned char*>(data);
        std::size_t left = bytes;
        if (left >= 32) {
            uint64_t lanes[4] = {State, State ^ Prime1, State ^ Prime2, State ^ Prime3};
            while (left >= 32) {
                for (int k = 0; k < 4; ++k) {
                    lanes[k] = Mix(lanes[k], Load(at + 8 * k));
                }
                at += 32;
                left -= 32;
            }
            for (uint64_t lane : lanes) {
                Add(lane);
            }
        }
        for (; left >= 8; at += 8, left -= 8) {
            Add(Load(at));
        }
        if (left > 0) {
            uint64_t tail = 0;
            std::memcpy(&tail, at, left);
            Add(tail);
        }
        Add(bytes);
    }

    uint64_t Value() const
    {
        return MixBits(State);
    }

private:
    static constexpr uint64_t Prime1 = 0x9e3779b97f4a7c15ull;
    static constexpr uint64_t Prime2 = 0xc2b2ae3d27d4eb4full;
    static constexpr uint64_t Prime3 = 0x165667b19e3779f9ull;

    static uint64_t Load(const unsigned char* at)
    {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }

    static uint64_t Mix(uint64_t state, uint64_t word)
    {
        state ^= word * Prime2;
        state = (state << 31) | (state >> 33);
        return state * Prime1;
    }

    uint64_t State = Prime3;
};

// Adds to the hash what CompareHeads compares of an element on its own: its class, element and
// row counts (which equal elements share; the full dimensions, dearer to read, are left to the
// comparison), and its stored bytes or, for a struct, its field names.
THead HashHead(const TCellElement& x, TContentHash& hash, TOpenArray& open)
{
    if (x.Kind != mxCELL_CLASS && x.Kind != mxSTRUCT_CLASS && !IsPlainClass(x.Kind)) {
        return THead::Differ;
    }
    hash.Add(static_cast<uint64_t>(x.Kind));
    hash.Add(x.Count);
    hash.Add(x.Rows);
    if (x.Kind == mxCELL_CLASS) {
        if (x.Count == 0) {
            return THead::Leaf;
        }
        open = {x.Array, nullptr, 0, x.Count, 0};
        return THead::Container;
    }
    if (x.Kind == mxSTRUCT_CLASS) {
        const int fields = mxGetNumberOfFields(x.Array);
        hash.Add(static_cast<uint64_t>(fields));
        for (int f = 0; f < fields; ++f) {
            const char* name = mxGetFieldNameByNumber(x.Array, f);
            hash.AddBytes(name, std::strlen(name));
        }
        if (x.Count == 0 || fields == 0) {
            return THead::Leaf;
        }
        open = {x.Array, nullptr, 0, x.Count * static_cast<std::size_t>(fields), fields};
        return THead::Container;
    }
    PollInterrupt(DataSteps(x));
    hash.Add(x.Sparse);
    hash.Add(x.Complex);
    if (x.Sparse) {
        std::size_t columns = 0;
        const mwIndex* jc = ColumnStarts(x, columns);
        hash.AddBytes(jc, (columns + 1) * sizeof(mwIndex));
        hash.AddBytes(mxGetIr(x.Array), static_cast<std::size_t>(jc[columns]) * sizeof(mwIndex));
    }
    hash.AddBytes(x.Data, x.Bytes);
    if (x.Complex) {
        hash.AddBytes(mxGetImagData(x.Array), x.Bytes);
    }
    return THead::Leaf;
}

// The next child of the innermost open array (closing those that are done), or false when every
// open array is done.
bool NextChild(std::vector<TOpenArray>& open, TCellElement& x, TCellElement& y)
{
    while (!open.empty() && open.back().Next == open.back().Children) {
        open.pop_back();
    }
    if (open.empty()) {
        return false;
    }
    TOpenArray& top = open.back();
    x = ReadCellElement(ChildOf(top.X, top.Next, top.Fields));
    if (top.Y != nullptr) {
        y = ReadCellElement(ChildOf(top.Y, top.Next, top.Fields));
    }
    ++top.Next;
    return true;
}

}  // namespace

TCellElement ReadCellElement(const mxArray* x)
{
    TCellElement element = {x, nullptr, 0, 0, 0, 2, mxDOUBLE_CLASS, false, false};
    if (x == nullptr) {
        return element;  // read as the 0-by-0 double that it stands for
    }
    element.Dims = 0;
    element.Kind = mxGetClassID(x);
    element.Count = mxGetNumberOfElements(x);
    element.Rows = mxGetM(x);
    const std::size_t size = PlainElementSize(element.Kind);
    if (size != 0) {
        // Only double and logical arrays can be sparse, and neither text nor logical values complex.
        const bool textOrLogical = element.Kind == mxCHAR_CLASS || element.Kind == mxLOGICAL_CLASS;
        element.Sparse = (element.Kind == mxDOUBLE_CLASS || element.Kind == mxLOGICAL_CLASS) && mxIsSparse(x);
        element.Complex = !textOrLogical && mxIsComplex(x);
        std::size_t stored = element.Count;
        if (element.Sparse) {
            std::size_t columns = 0;
            stored = static_cast<std::size_t>(ColumnStarts(element, columns)[columns]);
        }
        element.Bytes = stored * size;
        element.Data = mxGetData(x);
    }
    return element;
}

namespace {

// Below this many elements the host's call costs more than it saves.
constexpr std::size_t DimsCallLimit = 256;

}  // namespace

TCellReader::TCellReader(const mxArray* cells) : Cells(cells)
{
    if (mxGetNumberOfElements(cells) >= DimsCallLimit) {
        RequireMemory(2.0 * static_cast<double>(mxGetNumberOfElements(cells)) * sizeof(double));
        mxArray* in[2] = {mxCreateString("ndims"), const_cast<mxArray*>(cells)};
        Dims = CallBuiltin("cellfun", 2, in);
        mxDestroyArray(in[0]);
        DimsOf = mxGetPr(Dims);
    }
}

TCellReader::~TCellReader()
{
    mxDestroyArray(Dims);
}

TCellElement TCellReader::operator[](std::size_t i) const
{
    TCellElement element = ReadCellElement(mxGetCell(Cells, static_cast<mwIndex>(i)));
    if (DimsOf != nullptr && element.Array != nullptr) {
        element.Dims = static_cast<mwSize>(DimsOf[i]);
    }
    return element;
}

// Both walks visit an element and then its children in storage order, depth first, over an
// explicit stack of the open cells and structs (empty, and so never allocated, for plain data).
bool SameCellElement(const TCellElement& x, const TCellElement& y)
{
    std::vector<TOpenArray> open;
    TOpenArray opened;
    TCellElement nextX = x;
    TCellElement nextY = y;
    do {
        PollInterrupt();
        switch (CompareHeads(nextX, nextY, opened)) {
        case THead::Differ: return false;
        case THead::Container: open.push_back(opened); break;
        case THead::Leaf: break;
        }
    } while (NextChild(open, nextX, nextY));
    return true;
}

bool HashCellElement(const TCellElement& x, uint64_t& hash)
{
    TContentHash content;
    std::vector<TOpenArray> open;
    TOpenArray opened;
    TCellElement next = x;
    TCellElement none = x;
    do {
        PollInterrupt();
        switch (HashHead(next, content, opened)) {
        case THead::Differ: return false;
        case THead::Container: open.push_back(opened); break;
        case THead::Leaf: break;
        }
    } while (NextChild(open, next, none));
    hash = content.Value();
    return true;
}

// The lookups keep no file-level state: a call's index and results live in its own containers
// and arrays, freed when it returns or unwinds. So when a call for one column of a matrix A fails
// and the frame forgets that call's state, nothing of the outer call is lost.
void ForgetState()
{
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
// 1-by-N cell array, which the column loop fills with N such arrays. The memory they will take is
// checked first, with the host's copy of each (made when the command returns) counted as much
// again.
extern "C" void PrepareToRun(int, mxArray* plhs[], int, const mxArray* prhs[])
{
    const mxArray* a = prhs[0];
    const mxArray* b = prhs[1];
    const double resultBytes = 2 * (static_cast<double>(mxGetNumberOfElements(b)) * sizeof(uint32_t) + HostArrayBytes);
    if (IsVector(a)) {
        RequireMemory(resultBytes);
        plhs[0] = mxCreateNumericArray(mxGetNumberOfDimensions(b), mxGetDimensions(b), mxUINT32_CLASS, mxREAL);
    } else {
        // and the column that each call is given: numbers copied one column at a time, cells
        // split into all their columns at once
        const double columns = static_cast<double>(mxGetN(a));
        const double rows = static_cast<double>(mxGetM(a));
        const double columnBytes = mxIsCell(a) ? columns * (rows * sizeof(void*) + HostArrayBytes)
                                               : rows * mxGetElementSize(a);
        RequireMemory(columns * (resultBytes + 2 * sizeof(void*)) + columnBytes);
        plhs[0] = mxCreateCellMatrix(1, mxGetN(a));
    }
}

namespace {

// One call of the command itself per column of the matrix A; cell k gets the result for column k.
// An interrupt in the call for a column leaves that call as the host's interrupt and passes
// through this one untouched; between the calls this loop tests for one itself.
void LookUpColumns(mxArray* result, const mxArray* a, const mxArray* b)
{
    const std::size_t rows = mxGetM(a);
    const std::size_t columns = mxGetN(a);
    if (mxIsCell(a)) {
        // The host splits A into its columns (cells that share A's elements): copies made here
        // would be taken back by the host as new values, which it may change on the way (a
        // complex element with no imaginary part becomes real).
        mxArray* split[3] = {const_cast<mxArray*>(a), mxCreateDoubleScalar(static_cast<double>(rows)),
                             mxCreateDoubleMatrix(1, columns, mxREAL)};
        std::fill(mxGetPr(split[2]), mxGetPr(split[2]) + columns, 1.0);
        mxArray* parts = CallBuiltin("mat2cell", 3, split);
        mxDestroyArray(split[1]);
        mxDestroyArray(split[2]);
        for (std::size_t k = 0; k < columns; ++k) {
            CheckForInterrupt();
            mxArray* args[2] = {mxGetCell(parts, static_cast<mwIndex>(k)), const_cast<mxArray*>(b)};
            mxArray* found = nullptr;
            mexCallMATLAB(1, &found, 2, args, LookupCommand);
            mxSetCell(result, static_cast<mwIndex>(k), found);
        }
        mxDestroyArray(parts);
        return;
    }
    if (!mxIsNumeric(a)) {
        RaiseClassMismatch();
    }
    const std::size_t bytes = rows * mxGetElementSize(a);
    mxArray* column = mxCreateNumericMatrix(rows, 1, mxGetClassID(a), mxREAL);
    const char* data = static_cast<const char*>(mxGetData(a));
    for (std::size_t k = 0; k < columns; ++k) {
        CheckForInterrupt();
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
