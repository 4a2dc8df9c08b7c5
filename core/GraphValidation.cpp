/*
 * Checks the graph from the outside in: struct, field, array type, size, then both ID columns in
 * one pass that also finds the largest ID and fills ids when asked. The Values pointer of the
 * result leads into the graph's own array, so it lasts no longer than that array.
 */
#include "GraphValidation.h"

#include <cmath>

#include "HostAdapter.h"

TGraphData ValidateGraphData(const mxArray* graph, unsigned columnsRead, EIdRounding rounding,
                             std::vector<uint32_t>* ids)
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
    TGraphData result;
    // Cleared before the return for no rows, so that IDs from an earlier call cannot remain.
    if (ids != nullptr) {
        ids->clear();
    }
    const std::size_t rows = mxGetM(data);
    if (rows == 0) {
        return result;
    }
    if (rows >= 2147483648u) {
        RaiseError("Graph.Data must have fewer than 2147483648 rows; got %zu.", rows);
    }
    const std::size_t columns = mxGetN(data);
    if (columnsRead < 2) {
        columnsRead = 2;  // the IDs are always read
    }
    if (columns < columnsRead) {
        RaiseError("Graph.Data must have at least %u columns; got %zu.", columnsRead, columns);
    }
    const double* values = mxGetPr(data);
    if (ids != nullptr) {
        ids->resize(2 * rows);
    }
    double largest = 0.0;
    for (std::size_t i = 0; i < 2 * rows; ++i) {
        const double x = values[i];
        const double whole = RoundedValue(x, rounding);
        // Tested as a double, because converting an out-of-range double to uint32_t is undefined.
        // A value of 0.5 fails under HalfDown, which gives 0, and passes under HalfUp, which gives
        // 1.
        if (!(whole >= 1.0 && whole <= MaxGraphNodeID)) {  // NaN fails too
            // i runs through column 1 and then column 2: with 3 rows, i = 4 is row 2 of column 2.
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
