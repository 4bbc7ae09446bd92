#include "report/ReportPicture.h"

#include "resources/Pictures.h"

#include <QPainter>

#include <cmath>

ReportPicture ReportPicture::numbered(int pictureNumber) {
    ReportPicture picture;
    picture.mSource = pictureNumber;
    return picture;
}

ReportPicture ReportPicture::icon(const QIcon& icon) {
    ReportPicture picture;
    if (!icon.isNull()) {
        picture.mSource = icon;
    }
    return picture;
}

ReportPicture ReportPicture::image(const QImage& image) {
    ReportPicture picture;
    if (!image.isNull()) {
        picture.mSource = image;
    }
    return picture;
}

bool ReportPicture::isEmpty() const {
    return std::holds_alternative<std::monostate>(mSource);
}

int ReportPicture::number() const {
    const int* number = std::get_if<int>(&mSource);
    return number != nullptr ? *number : 0;
}

void ReportPicture::paint(QPainter& painter, const QRectF& target) const {
    if (const int* number = std::get_if<int>(&mSource)) {
        Pictures::Paint(painter, *number, target);
    } else if (const QIcon* icon = std::get_if<QIcon>(&mSource)) {
        // Ask the icon for the size it is painted at, so a scalable icon stays sharp on paper.
        const QRectF deviceRect = painter.transform().mapRect(target);
        const QSize pixels(std::max(1, static_cast<int>(std::ceil(deviceRect.width()))),
                           std::max(1, static_cast<int>(std::ceil(deviceRect.height()))));
        const QPixmap pixmap = icon->pixmap(pixels, 1.0);
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    } else if (const QImage* image = std::get_if<QImage>(&mSource)) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, *image, QRectF(image->rect()));
        painter.restore();
    }
}
