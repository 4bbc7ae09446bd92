#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>

#include <variant>

class QPainter;

// A picture that a destination can stretch into a rectangle: one of the program's numbered
// drawings (rendered crisp at the device's resolution), an icon, or an image.
class ReportPicture {
public:
    ReportPicture() = default;
    static ReportPicture numbered(int pictureNumber);
    static ReportPicture icon(const QIcon& icon);
    static ReportPicture image(const QImage& image);

    bool isEmpty() const;
    // The program's picture number; 0 for an icon, an image or no picture.
    int number() const;
    // Paints the picture stretched into the rectangle (device pixels); the aspect ratio is not
    // kept.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    std::variant<std::monostate, int, QIcon, QImage> mSource;
};
