// Greedy box covering for all box sizes at once: nwFractalCover.
//
// [R, NB] = nwFractalCover(Graph [, MaxDistance [, ShowProgress]])
//
// The covering itself, its method and cost are those of BoxCovering.cpp; this source adds the
// progress line, formatted into 256 bytes.
#include "BoxCovering.h"
#include "PluginFrame.h"

void DisplayProgressUpdate(unsigned current, unsigned total)
{
    constexpr std::size_t ProgressLineCapacity = 256;
    ReportProgress(current, total, ShowProgress, ProgressLineCapacity);
}
