#pragma once

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

// Legibility of text on its background, measured as the contrast ratio of the two colours'
// relative luminance (1:1 for equal colours up to 21:1 for black on white).
namespace Contrast {

// The least ratio at which ordinary text stays easy to read.
inline constexpr double Readable = 4.5;

double RelativeLuminance(const QColor& colour);
double Ratio(const QColor& first, const QColor& second);

// The ink itself when it reads well enough on the background; otherwise the ink moved towards
// black or white (whichever the background sets off better) just far enough to read.
QColor ReadableInk(const QColor& ink, const QColor& background, double least = Readable);

// The colour a widget stands on: what its parent paints under it (a style's tinted group panel,
// a picture), the commonest colour there.
QColor GroundBehind(const QWidget* widget);

// Runs adjust on the widget's palette now and again whenever the palette changes (a new colour
// scheme for the application, a parent's palette), so that colours worked out from the
// palette's roles never go stale. Roles that adjust sets stay the widget's own; the others
// keep following its parent.
void Maintain(QWidget* widget, std::function<void(QPalette&)> adjust);

}  // namespace Contrast
