/*
 * Converts between twips and pixels by the logical DPI of a widget, or of the primary screen when
 * no widget is given. The conversions work straight from the DPI and round once, to the nearest
 * whole number, so a value taken to pixels and back can differ slightly.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Twips {
namespace {

// With neither a widget nor a primary screen, 96 DPI is assumed, which makes a pixel 15 twips.
double logicalDpiX(const QWidget* widget) {
    if (widget != nullptr) {
        return widget->logicalDpiX();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY(const QWidget* widget) {
    if (widget != nullptr) {
        return widget->logicalDpiY();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

int perPixelX(const QWidget* widget) {
    return static_cast<int>(std::lround(1440.0 / logicalDpiX(widget)));
}
int perPixelY(const QWidget* widget) {
    return static_cast<int>(std::lround(1440.0 / logicalDpiY(widget)));
}
int toPixelsX(int twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * logicalDpiX(widget) / 1440.0));
}
int toPixelsY(int twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * logicalDpiY(widget) / 1440.0));
}
int fromPixelsX(int pixels, const QWidget* widget) {
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpiX(widget)));
}
int fromPixelsY(int pixels, const QWidget* widget) {
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpiY(widget)));
}

// Position and size are rounded apart: at 96 DPI, left 8 and width 8 each give 1 pixel.
QRect toPixels(int left, int top, int width, int height, const QWidget* widget) {
    return {toPixelsX(left, widget), toPixelsY(top, widget), toPixelsX(width, widget),
            toPixelsY(height, widget)};
}

// The parent's DPI counts, not the widget's own; without a parent, the primary screen's.
void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(toPixels(left, top, width, height, widget->parentWidget()));
}

// Without a screen, 1024 pixels at 96 DPI give 15360 twips.
int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return fromPixelsX(screen != nullptr ? screen->geometry().width() : 1024);
}
int screenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return fromPixelsY(screen != nullptr ? screen->geometry().height() : 768);
}

}  // namespace Twips
