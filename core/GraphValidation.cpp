/*
 * Checks a graph's matrix and reports its values, row count and largest node ID. ValidateGraphData
 * first has ValidateGraphShape test the type and size, then makes one pass over the two ID
 * columns, rounding and checking each value and storing it if asked. A failed check raises an
 * error and does not return, so the code after it can rely on the condition.
 */
#include "GraphValidation.h"

#include <cmath>

#include "HostAdapter.h"

const mxArray* ValidateGraphShape(const mxArray* graph, unsigned columnsRead)
{
    if (graph == nullptr || !mxIsStruct(graph) || mxGetNumberOfElements(graph) == 0) {
        RaiseError("Graph must be a struct with at least one element.");
    }
    const mxArray* data = GetStructField(graph, 0, "Data");
    if (data == nullptr) {
        RaiseError("Graph must have a field \"Data\".");
    }
    if (!mxIsDouble(data) || mxIsComplex(data) || mxIsSparse(data) || mxGetNumberOfDimensions(data) != 2) {
        RaiseError("Graph.Data must be a real full double matrix.");
    }
    const std::size_t rows = mxGetM(data);
    // The limit keeps 2 * rows, the number of IDs, within 32 bits.
    if (rows >= 2147483648u) {
        RaiseError("Graph.Data must have fewer than 2147483648 rows; got %zu.", rows);
    }
    if (rows > 0 && mxGetN(data) < columnsRead) {
        RaiseError("Graph.Data must have at least %u columns; got %zu.", columnsRead, mxGetN(data));
    }
    return data;
}

TGraphData ValidateGraphData(const mxArray* graph, unsigned columnsRead, EIdRounding rounding,
                             std::vector<uint32_t>* ids)
{
    // The IDs are always read.
    const mxArray* data = ValidateGraphShape(graph, columnsRead < 2 ? 2 : columnsRead);
    TGraphData result;
    if (ids != nullptr) {
        ids->clear();
    }
    const std::size_t rows = mxGetM(data);
    if (rows == 0) {
        return result;
    }
    const double* values = mxGetPr(data);
    if (ids != nullptr) {
        RequireMemory(2.0 * static_cast<double>(rows) * sizeof(uint32_t));
        ids->resize(2 * rows);
    }
    double largest = 0.0;
    // Columns 1 and 2 lie one after the other, so a single index covers both. With 3 rows, i = 4
    // is column 2 of row 2, which the error finds as 4 % 3 + 1.
    for (std::size_t i = 0; i < 2 * rows; ++i) {
        PollInterruptAt(i);
        const double x = values[i];
        const double whole = RoundedValue(x, rounding);
        // The rounded value is what counts: 0.5 fails under HalfDown, which gives 0, and passes
        // under HalfUp, which gives 1.
        if (!(whole >= 1.0 && whole <= MaxGraphNodeID)) {  // NaN fails too
            RaiseError("Graph.Data must hold node IDs from 1 to %u in columns 1 and 2; row %zu holds %s.",
                       MaxGraphNodeID, i % rows + 1, FormatNumber(x).Text);
        }
        if (whole > largest) {
            largest = whole;
        }
        if (ids != nullptr) {
            (*ids)[i] = static_cast<uint32_t>(whole);
        }
    }
    result.Values = values;
    result.Rows = static_cast<uint32_t>(rows);
    result.MaxNodeID = static_cast<uint32_t>(largest);
    return result;
}
