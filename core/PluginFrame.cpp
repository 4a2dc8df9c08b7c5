/*
 * Runs a command's stages under a single catch-all handler and offers printing and progress timing
 * through the host. The timing functions share the host's one stopwatch, so a progress report with
 * current 0 has to come before the others. A stage that throws skips the later ones, the freeing
 * stage included, and the handler drops the state instead.
 */
#include "PluginFrame.h"

#include <cstdio>
#include <vector>

#include "HostAdapter.h"

void RunPluginStages(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    try {
        SetInputParameters(nlhs, plhs, nrhs, prhs);
        PrepareToRun(nlhs, plhs, nrhs, prhs);
        PerformCalculations(nlhs, plhs, nrhs, prhs);
        FreeResourses(nlhs, plhs, nrhs, prhs);
    } catch (...) {
        // Has to come first, because ReportForeignException does not return.
        ForgetState();
        ReportForeignException();
    }
}

void Disp(const char* text)
{
    mxArray* line = mxCreateString(text);
    CallHost("disp", 1, &line);
    mxDestroyArray(line);
}

double TimerCount()
{
    mxArray* reading = nullptr;
    mexCallMATLAB(1, &reading, 0, nullptr, "toc");
    const double seconds = mxGetScalar(reading);
    mxDestroyArray(reading);
    return seconds;
}

void ReportProgress(unsigned current, unsigned total, bool showProgress, std::size_t lineCapacity)
{
    if (current == 0) {
        CallHost("tic", 0, nullptr);
        return;
    }
    mxArray* reading = nullptr;
    mexCallMATLAB(1, &reading, 0, nullptr, "toc");
    if (!showProgress) {
        return;  // the host reclaims the reading when the command returns
    }
    const double elapsed = mxGetScalar(reading);
    mxDestroyArray(reading);
    // For 25 of 200 after 5 seconds, 12.5 + 0.5 is cut to 13 percent, and 5 / 25 * 175 gives 35
    // seconds left. The unsigned difference requires current to be at most total.
    const int percent = static_cast<int>(current * 100.0 / total + 0.5);
    const double left = elapsed / current * static_cast<unsigned>(total - current);
    std::vector<char> line(lineCapacity);
    std::snprintf(line.data(), line.size(), "Progress: Node %d of %d, (%d%%), Elapsed: %fsec. Left: %f.",
                  static_cast<int>(current), static_cast<int>(total), percent, elapsed, left);
    Disp(line.data());
}
