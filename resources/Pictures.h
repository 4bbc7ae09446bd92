#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

// The program's pictures, drawn by us as SVG and rendered at the resolution of their target.
namespace Pictures {

enum Number : int {
    FrontHub = 19,          // hub diagram, front hub
    RearHub = 20,           // hub diagram, rear hub with the freewheel body
    RimCircumference = 21,  // rim with circumference tape and depth to nipple
    RimDiameters = 22,      // rim with two diameters
    SpokedWheel = 23,       // light grey spoked wheel behind the splash and About texts
};

// The paper and the ink of the hub, rim and spoke drawings: text laid over a drawing is
// written in its ink, whatever the desktop's colours.
inline const QColor Paper(255, 255, 255);
inline const QColor Ink(0, 0, 0);
// The light grey paper of the spoked wheel behind the splash and About texts.
inline const QColor WheelPaper(239, 239, 239);

// Picture numbers without a classic number of their own.
constexpr int SpokePicture = 101;  // a straight-gauge and a double-butted spoke
constexpr int AppIcon = 102;       // the window icon

// Logical size of a picture (351 × 261 for the diagrams, 369 × 423 for the wheel ...).
QSize LogicalSize(int number);

// Makes sure the picture exists and its drawing can be read: run-time error 481 "Invalid
// picture" otherwise. After it, rendering and painting that picture raise no error.
void Check(int number);

// Renders the picture at a logical size for a device pixel ratio. A picture that does not
// exist is run-time error 481 "Invalid picture". Each size and ratio is rendered once and then
// kept in the pixmap cache.
QPixmap Render(int number, const QSize& logicalSize, qreal devicePixelRatio);

// Paints the picture stretched into a rectangle of the painter's device, at its resolution.
void Paint(QPainter& painter, int number, const QRectF& target);

// The sizes of the desktop icons kept as PNG files beside the drawing (resources/icons).
inline constexpr int DesktopIconSizes[] = {16, 32, 48, 64, 128, 256};

// The window icon, with every size from 16 to 256, each drawn when it is first asked for.
QIcon WindowIcon();

}  // namespace Pictures
