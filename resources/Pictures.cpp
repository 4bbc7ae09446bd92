#include "resources/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <mutex>

#include "platform/RuntimeError.h"

// The pictures live in a static library, so their resource data must be registered by name
// before the first look-up; Q_INIT_RESOURCE only works outside any namespace.
static void registerPictureResources() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(pictures); });
}

namespace Pictures {

namespace {

struct PictureEntry {
    int number;
    const char* resource;
    QSize logicalSize;
};

constexpr QSize DiagramSize(351, 261);

const PictureEntry kPictures[] = {
    {FrontHub, ":/pictures/hub-front.svg", DiagramSize},
    {RearHub, ":/pictures/hub-rear.svg", DiagramSize},
    {RimCircumference, ":/pictures/rim-circumference.svg", DiagramSize},
    {RimDiameters, ":/pictures/rim-diameters.svg", DiagramSize},
    {SpokedWheel, ":/pictures/spoked-wheel.svg", QSize(369, 423)},
    {SpokePicture, ":/pictures/spokes.svg", QSize(355, 133)},
    {AppIcon, ":/pictures/icon.svg", QSize(256, 256)},
};

const PictureEntry& entryFor(int number) {
    for (const PictureEntry& entry : kPictures) {
        if (entry.number == number) {
            return entry;
        }
    }
    RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
}

// Loads the drawing; a resource that is missing or does not parse is no picture at all.
void loadRenderer(QSvgRenderer& renderer, int number) {
    registerPictureResources();
    if (!renderer.load(QString::fromLatin1(entryFor(number).resource))) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
    }
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

}  // namespace

QSize LogicalSize(int number) {
    return entryFor(number).logicalSize;
}

QPixmap Render(int number, const QSize& logicalSize, qreal devicePixelRatio) {
    if (!(devicePixelRatio > 0)) {
        RuntimeErrors::raise(RuntimeErrors::InvalidProcedureCall);
    }
    QSvgRenderer renderer;
    loadRenderer(renderer, number);
    if (logicalSize.isEmpty()) {
        return QPixmap();
    }
    const QSize pixels(qCeil(logicalSize.width() * devicePixelRatio),
                       qCeil(logicalSize.height() * devicePixelRatio));
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}

void Paint(QPainter& painter, int number, const QRectF& target) {
    QSvgRenderer renderer;
    loadRenderer(renderer, number);
    if (target.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, target);
    painter.restore();
}

QIcon WindowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(Render(AppIcon, QSize(size, size), 1.0));
    }
    return icon;
}

}  // namespace Pictures
