#pragma once

#include "shell/CommandLine.h"

#include <cstdio>

// The commands that work on wheel files without showing a window: each wheel file is read
// into a main window that never appears on screen, by the window's own reader, recalculated,
// and its results printed and its report written from there.
namespace HeadlessRun {

// Runs the request on every wheel file in turn; a file that is refused, or an output that
// cannot be written, is reported on `errors` and the others go on. 0 when every wheel got its
// outputs, 1 otherwise. Needs the application object.
int Run(const CommandLine::Request& request, std::FILE* output, std::FILE* errors);

}  // namespace HeadlessRun
