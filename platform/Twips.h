#pragma once

#include <QRect>
#include <QWidget>

// Window layouts are written in twips (1/1440 inch); this is the one place they become pixels.
namespace Twips {

int perPixelX(const QWidget* widget = nullptr);
int perPixelY(const QWidget* widget = nullptr);
int toPixelsX(int twips, const QWidget* widget = nullptr);
int toPixelsY(int twips, const QWidget* widget = nullptr);
int fromPixelsX(int pixels, const QWidget* widget = nullptr);
int fromPixelsY(int pixels, const QWidget* widget = nullptr);
QRect toPixels(int left, int top, int width, int height, const QWidget* widget = nullptr);
// Places a widget at a twips position and size within its parent.
void place(QWidget* widget, int left, int top, int width, int height);
// Screen size in twips.
int screenWidth();
int screenHeight();

}  // namespace Twips
