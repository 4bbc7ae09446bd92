/*
 * Keeps a drawing in an off-screen image and shows it scaled to the widget. painter() opens one
 * painter on the image and leaves it open across calls; painting the widget, copying the image or
 * rebuilding it ends that painter first, so callers must fetch it again afterwards. Rebuilding
 * starts over with white and the background picture, and whatever was drawn before is lost.
 */
#include "report/PictureSurface.h"

#include "platform/RuntimeError.h"
#include "platform/Twips.h"

#include <QPaintEvent>

#include <cmath>

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kMetresPerInch = 0.0254;
}  // namespace

PictureSurface::PictureSurface(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    rebuildImage();
}

PictureSurface::~PictureSurface() {
    finishDrawing();
}

void PictureSurface::setImageDotsPerInch(int dotsPerInch) {
    mDotsPerInch = dotsPerInch;
    rebuildImage();
}

int PictureSurface::imageDotsPerInch() const {
    if (mDotsPerInch > 0) {
        return mDotsPerInch;
    }
    return static_cast<int>(std::lround(logicalDpiX() * devicePixelRatioF()));
}

void PictureSurface::setGeometryTwips(int left, int top, int width, int height) {
    mLeftTwips = left;
    mTopTwips = top;
    Twips::place(this, left, top, width, height);
    setSizeTwips(width, height);
}

void PictureSurface::setSizeTwips(int width, int height) {
    const bool changed = width != mWidthTwips || height != mHeightTwips;
    mWidthTwips = width;
    mHeightTwips = height;
    resize(Twips::toPixelsX(width, parentWidget()), Twips::toPixelsY(height, parentWidget()));
    // An unchanged size keeps the drawing, unless the resolution has changed and the image needs
    // other pixel dimensions.
    if (changed || mImage.size() != wantedPixels()) {
        rebuildImage();
    }
}

void PictureSurface::moveTopTwips(int top) {
    mTopTwips = top;
    move(x(), Twips::toPixelsY(top, parentWidget()));
}

void PictureSurface::setPicture(const QImage& picture) {
    mPicture = picture;
    rebuildImage();
}

QImage PictureSurface::Image() {
    finishDrawing();
    return mImage;
}

QSize PictureSurface::wantedPixels() const {
    const double dpi = imageDotsPerInch();
    const int width = static_cast<int>(std::lround(mWidthTwips * dpi / kTwipsPerInch));
    const int height = static_cast<int>(std::lround(mHeightTwips * dpi / kTwipsPerInch));
    // 12240 twips at 300 DPI give 2550 pixels; a zero size still gives one pixel, since an image
    // without pixels is null and cannot be painted on.
    return {std::max(1, width), std::max(1, height)};
}

void PictureSurface::finishDrawing() {
    if (mPainter.isActive()) {
        mPainter.end();
    }
}

void PictureSurface::rebuildImage() {
    // The painter must let go of the old image before it is replaced.
    finishDrawing();
    const int dpi = imageDotsPerInch();
    mImage = QImage(wantedPixels(), QImage::Format_RGB32);
    // QImage stores its resolution per metre: 96 DPI becomes 3780, which logicalDpiX() rounds back
    // to 96.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMetresPerInch));
    mImage.setDotsPerMeterX(dotsPerMetre);
    mImage.setDotsPerMeterY(dotsPerMetre);
    mImage.fill(Qt::white);
    if (!mPicture.isNull() && !mImage.isNull()) {
        QPainter background(&mImage);
        if (background.isActive()) {
            background.drawImage(0, 0, mPicture);
        }
    }
    update();
}

const QPaintDevice& PictureSurface::metricsDevice() const {
    return mImage;
}

QPainter& PictureSurface::painter() {
    if (!mPainter.isActive()) {
        // An image too large to hold is null and cannot be drawn on.
        if (!mPainter.begin(&mImage)) {
            RuntimeErrors::raise(mImage.isNull() ? RuntimeErrors::OutOfMemory
                                                 : RuntimeErrors::InvalidPicture);
        }
        // Ending a painter drops its settings, so the hints are set after each begin.
        mPainter.setRenderHint(QPainter::Antialiasing);
        mPainter.setRenderHint(QPainter::TextAntialiasing);
    }
    // Only schedules the repaint, which runs from the event loop after the caller has drawn.
    update();
    return mPainter;
}

QSizeF PictureSurface::drawingAreaTwips() const {
    return QSizeF(mWidthTwips, mHeightTwips);
}

double PictureSurface::dotsPerInchX() const {
    return mImage.logicalDpiX();
}
double PictureSurface::dotsPerInchY() const {
    return mImage.logicalDpiY();
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    finishDrawing();
    QPainter onScreen(this);
    if (!onScreen.isActive()) {
        return;
    }
    onScreen.setRenderHint(QPainter::SmoothPixmapTransform);
    onScreen.drawImage(QRectF(rect()), mImage, QRectF(mImage.rect()));
}
