#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

struct WheelDocument;

// The hub mode, the rim mode and the decimal places. Each mode is the caption of its button.
namespace ModesAndDecimals {

// Button captions in English; Caption() gives them in the user's language.
inline constexpr const char* FrontHubCaption = QT_TRANSLATE_NOOP("ModesAndDecimals", "F&ront");
inline constexpr const char* RearHubCaption = QT_TRANSLATE_NOOP("ModesAndDecimals", "&Rear");
inline constexpr const char* CircumferenceCaption =
    QT_TRANSLATE_NOOP("ModesAndDecimals", "C&ircumference");
inline constexpr const char* DiameterCaption = QT_TRANSLATE_NOOP("ModesAndDecimals", "D&iameter");
inline constexpr int MaxDecimals = 6;

// Puts a diagram on its panel by picture number; a missing picture is a run-time error.
using PictureLoader = std::function<void(int pictureNumber)>;

QString Caption(const char* caption);

bool HubMode(const WheelDocument& document);
// Caption, then hub picture (Pictures::FrontHub or RearHub); errors under "Let_pHUB".
void SetHubMode(const WheelDocument& document, bool front, const PictureLoader& hubPicture);

bool RimMode(const WheelDocument& document);
// The two rim captions, the button caption, the rim picture (Pictures::RimCircumference or
// RimDiameters) and the help topics (7 or 8); errors under "Let_pRIM".
void SetRimMode(const WheelDocument& document, bool circumference, const PictureLoader& rimPicture);

// "0" for none, otherwise "0." and one "0" per decimal place.
QString FormatFor(int decimals);
// Adds n to the count, kept within 0..6, and rebuilds the format; errors under
// "Let_pDecimals".
void AddDecimals(short& miDecimals, QString& msFormat, short n);

}  // namespace ModesAndDecimals
