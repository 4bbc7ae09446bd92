#pragma once

#include <QString>

namespace modMain {

// The windows are built from the Qt Widgets library; it must be at least version 5.0, as the
// tab control reports it (major × 100 + minor).
constexpr int kMinimumComponentVersion = 500;
QString ComponentName();

// Shows the old-component message (OK only, stop icon) and ends the program at once, without
// the close question or the unload step.
[[noreturn]] void ReportOldComponent(const QString& sComponent);

}  // namespace modMain
