// What the outputs of the path commands take in the host, for the memory budget.
//
// An output array exists twice when a command returns: as the array the command made and as the
// host's own value made from it, before the first is freed (measured in Octave 7: a 200 MB double
// matrix raised the peak by 400 MB; arrays of one element in a cell or struct took about 370
// bytes each in all). So one array of dataBytes costs ArrayBytes while the command runs and
// OutputBytes by the time the host holds the result.
#pragma once

#include "MemoryBudget.h"
#include "PackedLists.h"
#include "TStaticGraph.h"

// One copy of output arrays holding dataBytes in all: their data and the host's bookkeeping of
// each of the arrays.
inline double ArrayBytes(double dataBytes, double arrays = 1)
{
    return dataBytes + arrays * HostArrayBytes;
}

// Both copies of such arrays: what the host needs for them in all.
inline double OutputBytes(double dataBytes, double arrays = 1)
{
    return 2 * ArrayBytes(dataBytes, arrays);
}

// The neighbour lists of graph packed into one array, once memory for them has been found (its
// rows bound the links: twice over under 'both').
inline TPackedLists PackedGraphLists(const TStaticGraph& graph)
{
    const double links = static_cast<double>(graph.LinkCount) * (graph.Dir == dirBoth ? 2 : 1);
    RequireMemory((static_cast<double>(graph.NodeCount) + 1) * sizeof(std::size_t) + links * sizeof(uint32_t));
    return TPackedLists(graph.NodeLinks);
}
