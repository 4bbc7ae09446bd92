#pragma once

#include "document/frmLacewright.h"

#include <QString>

#include <memory>

namespace modMain {

// The start-up: the splash window, the help file, the main window loaded (with the wheel of
// the command line or the last one) and shown, the first recalculation, then the main window
// enabled and in front. The command line is the program's arguments joined by blanks. The
// returned window lives for the rest of the run; it is empty when start-up was left before
// the window was made.
std::unique_ptr<frmLacewright> Main(const QString& commandLine);

}  // namespace modMain
