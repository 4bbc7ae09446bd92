/*
 * Holds one picture source out of several kinds in a variant and stretches whichever it holds into
 * a rectangle. The factories fill the variant and paint tries its kinds in turn, so a picture left
 * empty draws nothing.
 */
#include "report/ReportPicture.h"

#include "resources/Pictures.h"

#include <QPainter>

ReportPicture ReportPicture::numbered(int pictureNumber) {
    ReportPicture picture;
    picture.mSource = pictureNumber;
    return picture;
}

ReportPicture ReportPicture::icon(const QIcon& icon) {
    ReportPicture picture;
    // A null icon leaves the picture empty, so isEmpty tells the caller there is nothing to draw.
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
        // The icon paints itself: the program's own icon is a drawing and stays one on paper.
        icon->paint(&painter, target.toRect());
    } else if (const QImage* image = std::get_if<QImage>(&mSource)) {
        // Smooth scaling is confined to this image: the restore gives the caller's render hints
        // back.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, *image, QRectF(image->rect()));
        painter.restore();
    }
}
