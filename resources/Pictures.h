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

// The logical size of the hub and rim diagrams, and of the panels that show them.
inline constexpr QSize DiagramSize(351, 261);

// Logical size of a picture (DiagramSize for the diagrams, 369 × 423 for the wheel ...).
QSize LogicalSize(int number);

// Makes sure the picture exists, without reading its drawing: run-time error 481 "Invalid
// picture" otherwise.
void Check(int number);

// Renders the picture at a logical size for a device pixel ratio. A picture that does not
// exist, or whose drawing cannot be read, is run-time error 481 "Invalid picture". Each size
// and ratio is rendered once and then kept in the pixmap cache, and in the user's cache folder
// for the next run of the same build; a kept rendering that is missing, damaged or from
// another build is rendered again.
QPixmap Render(int number, const QSize& logicalSize, qreal devicePixelRatio);

// The folder for kept renderings; empty (the default) is "pictures" in the user's cache
// location.
void setCacheFolder(const QString& folder);

// Paints the picture stretched into a rectangle of the painter's device, at its resolution.
void Paint(QPainter& painter, int number, const QRectF& target);

// The sizes of the desktop icons kept as PNG files beside the drawing (resources/icons); the
// build gives the list it installs.
inline constexpr int DesktopIconSizes[] = {LW_DESKTOP_ICON_SIZES};

// The window icon, offered at the sizes a window manager uses (16 to 64, a list of its own
// beside the desktop icons'), each drawn when it is first asked for; any other size is drawn
// on request.
QIcon WindowIcon();

}  // namespace Pictures
