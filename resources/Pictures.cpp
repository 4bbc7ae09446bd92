#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>

#include <map>
#include <memory>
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

constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

const PictureEntry& entryFor(int number) {
    for (const PictureEntry& entry : kPictures) {
        if (entry.number == number) {
            return entry;
        }
    }
    RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
}

// Each drawing is read once and kept until the application ends: reading one costs about as
// much as rendering it. Used from the user-interface thread only.
std::map<int, std::unique_ptr<QSvgRenderer>>& renderers() {
    static std::map<int, std::unique_ptr<QSvgRenderer>> loaded;
    static std::once_flag once;
    std::call_once(once, [] { qAddPostRoutine([] { renderers().clear(); }); });
    return loaded;
}

// The drawing of a picture; a resource that is missing or does not parse is no picture at all.
QSvgRenderer& rendererFor(int number) {
    const PictureEntry& entry = entryFor(number);
    auto& loaded = renderers();
    const auto found = loaded.find(number);
    if (found != loaded.end()) {
        return *found->second;
    }
    registerPictureResources();
    auto renderer = std::make_unique<QSvgRenderer>();
    if (!renderer->load(QString::fromLatin1(entry.resource))) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
    }
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    return *loaded.emplace(number, std::move(renderer)).first->second;
}

// The window icon drawn at whatever size is asked for, when it is asked for: most sizes are
// never shown.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(int number) : mNumber(number) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        Paint(*painter, mNumber, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return Render(mNumber, size, 1.0);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kWindowIconSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new PictureIconEngine(mNumber); }
    QString key() const override { return QStringLiteral("LacewrightPicture"); }

private:
    int mNumber;
};

}  // namespace

QSize LogicalSize(int number) {
    return entryFor(number).logicalSize;
}

void Check(int number) {
    (void)rendererFor(number);
}

QPixmap Render(int number, const QSize& logicalSize, qreal devicePixelRatio) {
    if (!(devicePixelRatio > 0)) {
        RuntimeErrors::raise(RuntimeErrors::InvalidProcedureCall);
    }
    QSvgRenderer& renderer = rendererFor(number);
    if (logicalSize.isEmpty()) {
        return QPixmap();
    }
    const QString key = QStringLiteral("lacewright-picture-%1-%2x%3@%4")
                            .arg(number)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio, 0, 'g', 17);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    const QSize pixels(qCeil(logicalSize.width() * devicePixelRatio),
                       qCeil(logicalSize.height() * devicePixelRatio));
    pixmap = QPixmap(pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void Paint(QPainter& painter, int number, const QRectF& target) {
    QSvgRenderer& renderer = rendererFor(number);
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
    Check(AppIcon);
    return QIcon(new PictureIconEngine(AppIcon));
}

}  // namespace Pictures
