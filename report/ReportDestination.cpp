/*
 * Supplies the drawing operations that the report's destinations share, working in a scale unit of
 * inches or twips. Positions pass through toPixels(), and measured text is divided back into scale
 * units. Subclasses provide only the painter, the measuring device, the resolution and the drawing
 * area. Text uses the public font and position fields as they stand at the call, so callers set
 * these first.
 */
#include "report/ReportDestination.h"

#include "platform/RuntimeError.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

void ReportDestination::setScaleMode(int mode) {
    if (mode != Twips && mode != Inches) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPropertyValue);
    }
    mScaleMode = mode;
}

double ReportDestination::twipsPerUnit() const {
    return mScaleMode == Inches ? kTwipsPerInch : 1.0;
}

double ReportDestination::ScaleWidth() const {
    return drawingAreaTwips().width() / twipsPerUnit();
}

double ReportDestination::ScaleHeight() const {
    return drawingAreaTwips().height() / twipsPerUnit();
}

QPointF ReportDestination::toPixels(double x, double y) const {
    // In inches at 600 dots per inch, x = 0.75 gives 450 pixels; in twips, 1080 gives the same.
    const double inchesPerUnit = twipsPerUnit() / kTwipsPerInch;
    return {x * inchesPerUnit * dotsPerInchX(), y * inchesPerUnit * dotsPerInchY()};
}

QFont ReportDestination::currentFont() const {
    QFont font(FontName);
    font.setPointSizeF(FontSize);
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    // Unhinted outlines measure the same at every resolution, so paper and printer wrap alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double ReportDestination::TextWidth(const QString& text) const {
    const QFontMetricsF metrics(currentFont(), &metricsDevice());
    // Converting one unit yields the pixels per unit, so the quotient is in the current scale
    // mode.
    return metrics.horizontalAdvance(text) / toPixels(1.0, 1.0).x();
}

double ReportDestination::TextHeight(const QString& text) const {
    Q_UNUSED(text);  // every line of a font is equally high
    const QFontMetricsF metrics(currentFont(), &metricsDevice());
    return metrics.height() / toPixels(1.0, 1.0).y();
}

void ReportDestination::Print(const QString& text) {
    QPainter& p = painter();
    const QFont font = currentFont();
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font, &metricsDevice());
    const QPointF topLeft = toPixels(CurrentX, CurrentY);
    if (!FontTransparent) {
        p.fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                   Qt::white);
    }
    // drawText() takes the baseline, so the ascent is added to keep CurrentY at the top of the
    // line.
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void ReportDestination::PaintPicture(const ReportPicture& picture, double left, double top,
                                     double width, double height) {
    const QPointF topLeft = toPixels(left, top);
    const QPointF bottomRight = toPixels(left + width, top + height);
    picture.paint(painter(), QRectF(topLeft, bottomRight));
}

void ReportDestination::Box(double x1, double y1, double x2, double y2, const QColor& color) {
    // Normalizing lets the corners come in either order; an unordered pair would otherwise give a
    // negative width or height.
    const QRectF box = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    painter().fillRect(box, color);
}
