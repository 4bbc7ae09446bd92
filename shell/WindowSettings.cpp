/*
 * Keeps settings as text under one application and section name, and turns such text into whole
 * numbers that fit a given range.
 */
#include "shell/WindowSettings.h"

#include "files/FileCommands.h"
#include "platform/RuntimeError.h"
#include "platform/SettingsStore.h"

#include <QLocale>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace WindowSettings {
namespace {

long toWholeNumber(const QString& text, long minimum, long maximum) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" also parse as numbers; a NaN would slip through both range comparisons
    // below.
    if (!ok || !std::isfinite(value)) {
        RuntimeErrors::raise(RuntimeErrors::TypeMismatch);
    }
    // nearbyint follows the current rounding mode, so it is set first: 2.5 gives 2, 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    // Checked after rounding and before the cast: for 16 bits 32767.4 passes as 32767, while
    // 32767.5 rounds to 32768 and overflows.
    if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum)) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    return static_cast<long>(rounded);
}

}  // namespace

QString Read(const QString& key, const QString& defaultValue) {
    return SettingsStore::GetSetting(kAppName, kSection, key, defaultValue);
}

void Write(const QString& key, const QString& value) {
    SettingsStore::SaveSetting(kAppName, kSection, key, value);
}

long ToLong(const QString& text) {
    return toWholeNumber(text, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max());
}

short ToShort(const QString& text) {
    return static_cast<short>(toWholeNumber(text, std::numeric_limits<std::int16_t>::min(),
                                            std::numeric_limits<std::int16_t>::max()));
}

// A window larger than the screen gives a negative edge.
long CentredEdge(double screenTwips, double windowTwips) {
    std::fesetround(FE_TONEAREST);
    return static_cast<long>(std::nearbyint(screenTwips - windowTwips)) / 2;
}

QString DefaultLastFile() {
    return FileCommands::UntitledPath();
}

}  // namespace WindowSettings
