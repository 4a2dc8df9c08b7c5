// The one check of a Graph struct's "Data", made by the graph classes and by every command that
// reads "Data" itself, before any ID read from it indexes a container.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "PluginFrame.h"

// How a command turns the ID values of "Data" into whole IDs.
enum class EIdRounding {
    HalfDown,  // ceil(x - 0.5): the graph classes
    HalfUp,    // floor(x + 0.5): the commands that read "Data" themselves
};

// The largest node ID that "Data" may hold: 2^32 - 2, so that the ID + 1 slots of a per-ID
// container can still be counted in 32 bits.
constexpr uint32_t MaxGraphNodeID = 4294967294u;

struct TGraphData {
    const double* Values = nullptr;  // column by column
    uint32_t Rows = 0;
    uint32_t MaxNodeID = 0;          // the largest rounded ID of columns 1 and 2; 0 without rows
};

// The shape checks of ValidateGraphData alone, for the commands that convert the IDs of "Data"
// themselves: element 1 of graph has a "Data" field holding a real full double matrix of fewer
// than 2^31 rows and, when it has rows, at least columnsRead columns. Gives that "Data".
const mxArray* ValidateGraphShape(const mxArray* graph, unsigned columnsRead);

// Checks element 1 of graph: a "Data" field holding a real full double matrix of fewer than 2^31
// rows and at least columnsRead columns, whose IDs in columns 1 and 2 are finite and round to 1 ..
// MaxGraphNodeID. Raises an error that names the problem (and the row of a bad ID) otherwise.
// A "Data" without rows is a graph without nodes, whatever its number of columns.
// When ids is given, it receives the 2 * Rows rounded IDs: the sources of rows 1 .. Rows, then
// their targets.
TGraphData ValidateGraphData(const mxArray* graph, unsigned columnsRead, EIdRounding rounding,
                             std::vector<uint32_t>* ids = nullptr);

// A value of "Data" rounded to a whole number as the command's rule says.
inline double RoundedValue(double value, EIdRounding rounding)
{
    return rounding == EIdRounding::HalfDown ? std::ceil(value - 0.5) : std::floor(value + 0.5);
}

// The node ID of one value that ValidateGraphData accepted.
inline uint32_t RoundedNodeID(double value, EIdRounding rounding)
{
    return static_cast<uint32_t>(RoundedValue(value, rounding));
}
