// Greedy box covering for all box sizes at once, under the command name nwSharedAdjacency.
//
// [R, NB] = nwSharedAdjacency(Graph [, MaxDistance [, ShowProgress]])
//
// The covering itself, its method and cost are those of BoxCovering.cpp, as in nwFractalCover;
// this source adds the progress line, formatted into 255 bytes (at most 254 characters).
#include "BoxCovering.h"
#include "PluginFrame.h"

void DisplayProgressUpdate(unsigned current, unsigned total)
{
    constexpr std::size_t ProgressLineCapacity = 255;
    ReportProgress(current, total, ShowProgress, ProgressLineCapacity);
}
