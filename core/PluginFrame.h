// The frame that every plug-in follows. The host calls mexFunction, whose only work is to hand its
// arguments to RunPluginStages; that runs the plug-in's four stages in this order, each with the
// same four arguments. The stages are defined by the plug-in's algorithm source.
#pragma once

#include <cstddef>

// The host's header declares mexFunction; it must keep default visibility while everything else
// of a plug-in is compiled hidden, or the plug-in would export nothing.
#pragma GCC visibility push(default)
#include "mex.h"
#pragma GCC visibility pop

extern "C" {
void SetInputParameters(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
void PrepareToRun(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
void PerformCalculations(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
void FreeResourses(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
}

// Releases everything the command keeps in its file-level state: its graph, its containers and
// its pointers to inputs. Each command defines it; the frame calls it when a call ends early (an
// error, Ctrl-C, or memory running out), so that what the failed call held is freed at once
// instead of at the next call.
void ForgetState();

// Runs the four stages. When a stage ends early, the command's state is forgotten; an error or
// interrupt raised through the host then passes through untouched, and any other C++ exception is
// turned into an error of the command, since the host cannot survive one.
void RunPluginStages(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// Progress reporting, timed with the host's stopwatch.
// Disp prints one line through the host's disp.
void Disp(const char* text);
// TimerCount gives the seconds on the host's stopwatch.
double TimerCount();
// DisplayProgressUpdate(0, ...) starts the stopwatch; any other call reads it and, while the
// plug-in's ShowProgress flag is set, prints one progress line. Each plug-in that reports progress
// defines it as a call of ReportProgress with its own flag.
void DisplayProgressUpdate(unsigned current, unsigned total);
// The line is formatted into lineCapacity bytes, terminator included.
void ReportProgress(unsigned current, unsigned total, bool showProgress, std::size_t lineCapacity = 256);
