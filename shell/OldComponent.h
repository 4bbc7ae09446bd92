#pragma once

#include <QString>

namespace modMain {

// The windows are built from the Qt Widgets library; it must be at least version 5.0.
constexpr int kMinimumComponentVersion = 500;
QString ComponentName();

// The version of the Qt library the program is running with, as major × 100 + minor.
int ComponentVersion();
// The same number from a version text such as "6.4.2"; 0 when the text is not a version.
int ComponentVersion(const QString& versionText);

// Shows the old-component message (OK only, stop icon) and ends the program at once, without
// the close question or the unload step.
[[noreturn]] void ReportOldComponent(const QString& sComponent);

}  // namespace modMain
