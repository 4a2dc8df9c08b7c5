// A test-only plug-in that exposes the core's functions to the test files:
//   R = nwCoreProbe(Operation, ...)
// It is built beside the toolbox but is not part of it.
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "GraphUtilities.h"
#include "GraphValidation.h"
#include "HostAdapter.h"
#include "MLDebugHelper.h"
#include "PluginFrame.h"
#include "TStaticWeightedGraph.h"
#include "nix_compat.h"

namespace {

// Static, so what one "debug" call streams in can still affect the text that a later one returns.
TMLDebugHelper ProbeDebugHelper;  // kept across calls, as a plug-in's collector is
// SetInputParameters writes this and PerformCalculations reads it, so the name has to be read
// before the operation runs. Each call overwrites the previous name.
std::string Operation;
double Forgotten = 0;  // how often the frame forgot the probe's state

mxArray* Number(double value)
{
    return mxCreateDoubleScalar(value);
}

mxArray* Text(const std::string& text)
{
    return mxCreateString(text.c_str());
}

// Keeps the uint32 class instead of converting to double, so a test can check the type as well as
// the values.
mxArray* Column(const std::vector<uint32_t>& values)
{
    mxArray* column = mxCreateNumericMatrix(values.size(), 1, mxUINT32_CLASS, mxREAL);
    // data() of an empty vector may be null, which memcpy must not receive even for zero bytes.
    // The result is then a 0-by-1 array.
    if (!values.empty()) {
        std::memcpy(mxGetData(column), values.data(), values.size() * sizeof(uint32_t));
    }
    return column;
}

// Converts element by element, since T may be an integer or a floating type. A uint32 value fits a
// double exactly.
template <typename T>
mxArray* Row(const std::vector<T>& values)
{
    mxArray* row = mxCreateDoubleMatrix(1, values.size(), mxREAL);
    for (std::size_t i = 0; i < values.size(); ++i) {
        mxGetPr(row)[i] = static_cast<double>(values[i]);
    }
    return row;
}

// One cell per inner list, in order, so the list at C++ index 0 is cell 1 in MATLAB. An empty
// inner list becomes a 1-by-0 row rather than an unset cell.
template <typename T>
mxArray* Lists(const std::vector<std::vector<T>>& lists)
{
    mxArray* cell = mxCreateCellMatrix(lists.size(), 1);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The cell array takes ownership of the row, so the row must not be destroyed separately.
        mxSetCell(cell, i, Row(lists[i]));
    }
    return cell;
}

mxArray* Pairs(const std::vector<std::pair<uint32_t, uint32_t>>& pairs)
{
    mxArray* matrix = mxCreateDoubleMatrix(pairs.size(), 2, mxREAL);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        mxGetPr(matrix)[i] = pairs[i].first;
        // MATLAB stores matrices by column, so the second column starts pairs.size() elements in.
        // With 3 pairs, the pair at index 1 fills elements 1 and 4.
        mxGetPr(matrix)[i + pairs.size()] = pairs[i].second;
    }
    return matrix;
}

// Lets an operation leave the direction out: dirDirect stands in when argument k is not given.
EDirection DirectionArg(int nrhs, const mxArray* prhs[], int k)
{
    return ArgGiven(nrhs, prhs, k) ? TBasicGraph::GetDirection(prhs[k]) : dirDirect;
}

mxArray* GraphSummary(const TStaticGraph& graph)
{
    const char* fields[] = {"NodeLinks", "NodeCount", "LinkCount", "Dir", "AllNodes", "Ascending", "Descending"};
    // The 7 must equal the number of names in fields, and each mxSetField below must use one of
    // those names. Change all three together.
    mxArray* summary = mxCreateStructMatrix(1, 1, 7, fields);
    mxSetField(summary, 0, "NodeLinks", Lists(graph.NodeLinks));
    mxSetField(summary, 0, "NodeCount", Number(graph.NodeCount));
    mxSetField(summary, 0, "LinkCount", Number(graph.LinkCount));
    mxSetField(summary, 0, "Dir", Number(graph.Dir));
    mxSetField(summary, 0, "AllNodes", Row(graph.GetAllNodesIDs()));
    mxSetField(summary, 0, "Ascending", Pairs(graph.GetNodesByDegree(false)));
    mxSetField(summary, 0, "Descending", Pairs(graph.GetNodesByDegree(true)));
    return summary;
}

// Writes -99 into the first element of every double leaf of a struct or cell, in place.
void Scribble(mxArray* array)
{
    // An unset cell or struct field comes back from the host as null, so the recursion can arrive
    // here with nothing to write to.
    if (array == nullptr) {
        return;
    }
    if (mxIsStruct(array)) {
        for (std::size_t i = 0; i < mxGetNumberOfElements(array); ++i) {
            for (int f = 0; f < mxGetNumberOfFields(array); ++f) {
                Scribble(mxGetFieldByNumber(array, i, f));
            }
        }
    } else if (mxIsCell(array)) {
        for (std::size_t i = 0; i < mxGetNumberOfElements(array); ++i) {
            Scribble(mxGetCell(array, i));
        }
    } else if (mxIsDouble(array) && !mxIsEmpty(array)) {
        // Writes straight into the array's data, bypassing the host's copy-on-write. If a leaf
        // were shared with another array, the -99 would show up there too.
        mxGetPr(array)[0] = -99;
    }
}

// Every path ends in an exception, so control never returns to the caller. Each known kind raises
// its own error, and an unknown kind ends at the int below.
void Throw(const std::string& kind)
{
    if (kind == "bad_alloc") {
        throw std::bad_alloc();
    }
    if (kind == "length_error") {
        std::vector<double> huge;
        // One element above max_size() makes resize throw std::length_error before it tries to
        // allocate anything.
        huge.resize(huge.max_size() + 1);
    }
    if (kind == "out_of_range") {
        std::vector<int>().at(3);
    }
    if (kind == "runtime_error") {
        throw std::runtime_error("probe failure");
    }
    if (kind == "not_implemented") {
        // Counts on SortNodes throwing for a weighted graph. If it returned, control would fall
        // through to the int.
        TStaticWeightedGraph().SortNodes();
    }
    // An int does not derive from std::exception, so a handler for std::exception does not catch
    // it.
    throw 42;
}

}  // namespace

// Counts the call and clears nothing: the debug helper and the operation name keep their contents.
// The "forgotten" operation returns the count.
void ForgetState()
{
    ++Forgotten;
}

extern "C" void SetInputParameters(int, mxArray*[], int nrhs, const mxArray* prhs[])
{
    char name[64] = {0};
    // The count is tested first, so prhs[0] is not touched when the call has no arguments. The
    // name buffer has room for 63 characters and the terminator.
    if (nrhs < 1 || ReadString(prhs[0], name, sizeof name) != 0) {
        mexErrMsgTxt("nwCoreProbe needs an operation name.");
    }
    Operation = name;
}

extern "C" void PrepareToRun(int, mxArray*[], int, const mxArray*[]) {}

// Picks the operation by name. prhs[0] holds that name, so operands start at prhs[1]. A branch
// leaves its result in out, which is handed over once at the end; "outputs" sets its own results
// and returns early.
extern "C" void PerformCalculations(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    const std::string& op = Operation;
    mxArray* out = nullptr;
    if (op == "direction") {
        out = Number(TBasicGraph::GetDirection(prhs[1]));
    } else if (op == "lower" || op == "strlwr") {
        char text[16] = {0};
        ReadString(prhs[1], text, sizeof text);
        if (op == "lower") {
            StringToLower(text);
        } else {
            _strlwr_s(text, sizeof text);
        }
        out = Text(text);
    } else if (op == "ltoa" || op == "ultoa" || op == "gcvt") {
        char text[32] = {0};
        const double value = ReadScalar(prhs[1], "Value");
        if (op == "ltoa") {
            // The value comes before the buffer here and in _ultoa_s, with the radix last, whereas
            // _gcvt_s takes the buffer first and ends with the number of digits.
            _ltoa_s(static_cast<long>(value), text, sizeof text, 10);
        } else if (op == "ultoa") {
            _ultoa_s(static_cast<unsigned long>(value), text, sizeof text, 10);
        } else {
            _gcvt_s(text, sizeof text, value, 6);
        }
        out = Text(text);
    } else if (op == "tick") {
        out = Number(static_cast<double>(GetTickCount()));
    } else if (op == "debug") {
        // Each element of the cell is written in turn: int32 as int, uint32 as unsigned, double,
        // uint8 as a char, char text, int8 as a stream command.
        const mxArray* pieces = prhs[1];
        for (std::size_t i = 0; i < mxGetNumberOfElements(pieces); ++i) {
            const mxArray* piece = mxGetCell(pieces, i);
            // Text pieces skip the numeric read, as the char case below fetches them with
            // ReadString.
            const double value = mxIsChar(piece) ? 0 : ElementValue(piece, 0);
            switch (mxGetClassID(piece)) {
            // The host class of the piece picks the cast, and the cast picks the operator<<
            // overload under test. Dropping a cast would send the value to the double overload.
            case mxINT32_CLASS: ProbeDebugHelper << static_cast<int>(value); break;
            case mxUINT32_CLASS: ProbeDebugHelper << static_cast<unsigned>(value); break;
            case mxUINT8_CLASS: ProbeDebugHelper << static_cast<char>(value); break;
            case mxINT8_CLASS: ProbeDebugHelper << static_cast<EMLDebugHelper>(value); break;
            case mxCHAR_CLASS: {
                std::vector<char> text(mxGetNumberOfElements(piece) + 1);
                ReadString(piece, text.data(), text.size());
                // data() gives a char*, so the cast makes sure the const char* overload is the one
                // called.
                ProbeDebugHelper << static_cast<const char*>(text.data());
                break;
            }
            default: ProbeDebugHelper << value; break;
            }
        }
        out = Text(ProbeDebugHelper.Buffer);
    } else if (op == "progress") {
        // The capacity is optional and falls back to 256 when there is no fifth argument.
        const std::size_t capacity = nrhs > 4 ? static_cast<std::size_t>(ReadScalar(prhs[4], "Capacity")) : 256;
        ReportProgress(static_cast<unsigned>(ReadScalar(prhs[1], "Current")),
                       static_cast<unsigned>(ReadScalar(prhs[2], "Total")), ReadScalar(prhs[3], "Show") != 0,
                       capacity);
        out = Number(0);
    } else if (op == "maxid") {
        out = Number(GraphGetMaximalNodeID(prhs[1]));
    } else if (op == "links") {
        TNodeLists links;
        GraphNodeLinks(prhs[1], DirectionArg(nrhs, prhs, 2), links);
        out = Lists(links);
    } else if (op == "weighted") {
        TNodeLists links;
        TWeightLists weights;
        GraphNodeLinks(prhs[1], DirectionArg(nrhs, prhs, 2), links, weights);
        out = mxCreateCellMatrix(1, 2);
        mxSetCell(out, 0, Lists(links));
        mxSetCell(out, 1, Lists(weights));
    } else if (op == "degrees") {
        std::vector<uint32_t> degrees;
        GraphNodeDegrees(prhs[1], DirectionArg(nrhs, prhs, 2), degrees);
        out = Row(degrees);
    } else if (op == "ids") {
        out = Column(MexToVectorOfIDs(prhs[1]));
    } else if (op == "checkedids") {
        out = Column(MexToCheckedIDs(prhs[1], static_cast<uint32_t>(ReadScalar(prhs[2], "N")), "NodeIDs"));
    } else if (op == "graph" || op == "cleared") {
        TStaticGraph graph;
        // The direction is set before Assign, so it is in force when the links are loaded. Reverse
        // is read only if a fourth argument exists, and otherwise counts as false.
        graph.SetDir(DirectionArg(nrhs, prhs, 2), nrhs > 3 && ReadScalar(prhs[3], "Reverse") != 0);
        graph.Assign(prhs[1]);
        if (op == "cleared") {
            // Clearing a graph that has just been filled lets the summary show what Clear leaves
            // behind.
            graph.Clear();
        }
        out = GraphSummary(graph);
    } else if (op == "wgraph") {
        TStaticWeightedGraph graph;
        graph.SetDir(DirectionArg(nrhs, prhs, 2), false);
        graph.Assign(prhs[1]);
        out = mxCreateCellMatrix(1, 2);
        mxSetCell(out, 0, Lists(graph.NodeLinks));
        mxSetCell(out, 1, Lists(graph.LinkWeights));
    } else if (op == "wgraph_constructed") {
        // The direction goes to the constructor as a host array, without DirectionArg and its
        // dirDirect default.
        TStaticWeightedGraph graph(prhs[1], prhs[2]);
        out = mxCreateCellMatrix(1, 2);
        mxSetCell(out, 0, Lists(graph.NodeLinks));
        mxSetCell(out, 1, Lists(graph.LinkWeights));
    } else if (op == "setdir") {
        TStaticGraph graph;
        graph.SetDir(TBasicGraph::GetDirection(prhs[1]), ReadScalar(prhs[2], "Reverse") != 0);
        out = Number(graph.Dir);
    } else if (op == "validate") {
        const EIdRounding rounding = ReadScalar(prhs[3], "Rounding") != 0 ? EIdRounding::HalfUp : EIdRounding::HalfDown;
        const TGraphData data = ValidateGraphData(prhs[1], static_cast<unsigned>(ReadScalar(prhs[2], "Columns")), rounding);
        out = Row(std::vector<double>{static_cast<double>(data.Rows), static_cast<double>(data.MaxNodeID)});
    } else if (op == "kindcheck") {
        TBasicGraph::CheckIfGraph(prhs[1]);
        // Reached only if the check returned normally, so the 1 means that the argument was
        // accepted.
        out = Number(1);
    } else if (op == "readstring") {
        // The buffer is one byte longer than the capacity given to ReadString and starts filled
        // with 'x', so untouched bytes stay visible. With capacity 4 it has 5 bytes, and if
        // ReadString wrote nothing the result would be "xxxx".
        std::vector<char> buffer(static_cast<std::size_t>(ReadScalar(prhs[2], "Capacity")) + 1, 'x');
        const int status = ReadString(prhs[1], buffer.data(), buffer.size() - 1);
        // Ends the string in the extra byte, so Text stops inside the buffer even if ReadString
        // left no terminator.
        buffer.back() = '\0';
        out = mxCreateCellMatrix(1, 2);
        mxSetCell(out, 0, Text(buffer.data()));
        mxSetCell(out, 1, Number(status));
    } else if (op == "scalar") {
        out = Number(ReadScalar(prhs[1], "Option"));
    } else if (op == "field") {
        const mxArray* field = GetStructField(prhs[1], static_cast<std::size_t>(ReadScalar(prhs[2], "Index")),
                                              "Data");
        // The field still belongs to the input struct, so a duplicate is returned. A null field is
        // reported as text.
        out = field ? mxDuplicateArray(field) : Text("no field");
    } else if (op == "deepcopy") {
        out = DeepCopy(prhs[1]);
        // Only the copy is marked. If the caller then finds -99 in its own input, the copy shared
        // data with it.
        Scribble(out);
    } else if (op == "outputs") {
        const int wanted = static_cast<int>(ReadScalar(prhs[1], "Count"));
        for (int k = 0; k < wanted; ++k) {
            // Output k receives k + 1, so a count of 3 offers 1, 2 and 3. The count comes from the
            // argument and not from nlhs, so it can exceed the outputs the caller asked for.
            SetOutput(nlhs, plhs, k, Number(k + 1));
        }
        // out is still null here, so going on to the shared SetOutput would pass null for output
        // 0.
        return;
    } else if (op == "spin") {
        // Polls for Ctrl-C in a busy loop for the given seconds; gives the steps made.
        const double seconds = ReadScalar(prhs[1], "Seconds");
        const uint64_t start = GetTickCount();
        uint64_t steps = 0;
        // Ticks are milliseconds, hence the factor 1000: 0.5 seconds runs until 500 ticks have
        // passed.
        while (static_cast<double>(GetTickCount() - start) < 1000 * seconds) {
            PollInterrupt();
            ++steps;
        }
        out = Number(static_cast<double>(steps));
    } else if (op == "forgotten") {
        out = Number(Forgotten);
    } else if (op == "room") {
        // The budget's readings [Available Cgroup AddressSpace], from fixture folders when given:
        // nwCoreProbe('room', proc, cgroups, addressLimit).
        TMemorySources sources;
        // The fixture values are used only when all three are given; otherwise sources keeps its
        // defaults.
        if (nrhs > 3) {
            std::vector<char> proc(mxGetNumberOfElements(prhs[1]) + 1);
            std::vector<char> cgroups(mxGetNumberOfElements(prhs[2]) + 1);
            ReadString(prhs[1], proc.data(), proc.size());
            ReadString(prhs[2], cgroups.data(), cgroups.size());
            sources.Proc = proc.data();
            sources.Cgroups = cgroups.data();
            sources.AddressLimit = ReadScalar(prhs[3], "AddressLimit");
        }
        const TMemoryRoom room = ReadMemoryRoom(sources);
        out = Row(std::vector<double>{room.Available, room.Cgroup, room.AddressSpace});
    } else if (op == "require") {
        RequireMemory(ReadScalar(prhs[1], "Bytes"));
        out = Number(1);
    } else if (op == "grow") {
        // Adds pieces of the given bytes, and of the given host bytes, to a result budget until
        // its bytes reach the target; gives the bytes reached.
        TResultBudget budget;
        const double piece = ReadScalar(prhs[1], "Piece");
        const double hostPiece = ReadScalar(prhs[2], "HostPiece");
        const double target = ReadScalar(prhs[3], "Target");
        // The total is tested before each Add, so it can end above the target, and a target
        // already met adds nothing. The pieces must raise Bytes(), as the loop has no other exit
        // condition.
        while (budget.Bytes() < target) {
            budget.Add(piece, hostPiece);
        }
        out = Number(budget.Bytes());
    } else if (op == "throw") {
        char kind[32] = {0};
        ReadString(prhs[1], kind, sizeof kind);
        // Throw does not return, so the null out never reaches SetOutput.
        Throw(kind);
    } else {
        RaiseError("Unknown probe operation %s.", op.c_str());
    }
    SetOutput(nlhs, plhs, 0, out);
}

// Nothing to release: graphs and buffers are locals of PerformCalculations, while the debug helper
// and the count have to outlive the call.
extern "C" void FreeResourses(int, mxArray*[], int, const mxArray*[]) {}

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    RunPluginStages(nlhs, plhs, nrhs, prhs);
}
