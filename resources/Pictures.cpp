#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtMath>

#include <cstring>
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

// The sizes a window manager asks for; the larger desktop icons are files of their own.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

const PictureEntry& entryFor(int number) {
    for (const PictureEntry& entry : kPictures) {
        if (entry.number == number) {
            return entry;
        }
    }
    RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
}

QString resourcePath(const PictureEntry& entry) {
    registerPictureResources();
    return QString::fromLatin1(entry.resource);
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
    auto renderer = std::make_unique<QSvgRenderer>();
    if (!renderer->load(resourcePath(entry))) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
    }
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    return *loaded.emplace(number, std::move(renderer)).first->second;
}

// --- Rendered pictures kept in the user's cache folder -------------------------------------
// Reading the drawings and rendering them costs more than the rest of the window's set-up, and
// their result changes only with the build: each rendering is kept as raw pixels, keyed by the
// drawing, the toolkit that rendered it and the layout of the file, as desktop icon caches are.
// Change the last character of the magic whenever the way a picture is drawn changes.

constexpr char kCacheMagic[8] = {'L', 'W', 'P', 'I', 'C', 'T', '1', '\n'};
constexpr QImage::Format kCacheFormat = QImage::Format_ARGB32_Premultiplied;

struct CacheHeader {
    char magic[8];
    char key[40];  // hexadecimal SHA-1 of what the pixels were made from
    qint32 width;
    qint32 height;
    double devicePixelRatio;
    qint32 bytesPerLine;
    qint32 format;
};

QString& chosenCacheFolder() {
    static QString folder;
    return folder;
}

QString cacheFolder() {
    if (!chosenCacheFolder().isEmpty()) {
        return chosenCacheFolder();
    }
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/pictures");
}

QByteArray buildKey(const PictureEntry& entry) {
    const QResource resource(resourcePath(entry));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
    hash.addData(QByteArrayView(qVersion()));
    hash.addData(QByteArrayView(kCacheMagic, sizeof kCacheMagic));
    return hash.result().toHex();
}

QString cacheFile(const QString& folder, int number, const QSize& pixels, qreal ratio) {
    return QStringLiteral("%1/%2-%3x%4@%5.pixels")
        .arg(folder)
        .arg(number)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio, 0, 'g', 17);
}

// The kept rendering, or a null image when there is none or it does not fit this build.
QImage readCached(const QString& path, const QByteArray& key, const QSize& pixels, qreal ratio) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QImage();
    }
    CacheHeader header{};
    QImage image(pixels, kCacheFormat);
    if (image.isNull() || file.size() != qint64(sizeof header) + qint64(image.sizeInBytes()) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.magic, kCacheMagic, sizeof kCacheMagic) != 0 ||
        QByteArrayView(header.key, sizeof header.key) != key || header.width != pixels.width() ||
        header.height != pixels.height() || header.devicePixelRatio != ratio ||
        header.bytesPerLine != image.bytesPerLine() || header.format != int(kCacheFormat) ||
        file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
        return QImage();
    }
    return image;
}

// Keeping a rendering is an optimisation: a folder that cannot be written only means the
// picture is rendered again next time.
void writeCached(const QString& folder, const QString& path, const QByteArray& key,
                 const QImage& image, qreal ratio) {
    if (!QDir().mkpath(folder)) {
        return;
    }
    CacheHeader header{};
    std::memcpy(header.magic, kCacheMagic, sizeof kCacheMagic);
    std::memcpy(header.key, key.constData(), qMin(qsizetype(sizeof header.key), key.size()));
    header.width = image.width();
    header.height = image.height();
    header.devicePixelRatio = ratio;
    header.bytesPerLine = int(image.bytesPerLine());
    header.format = int(image.format());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        (void)file.commit();
    }
}

QImage draw(int number, const QSize& logicalSize, const QSize& pixels, qreal ratio) {
    QImage image(pixels, kCacheFormat);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        rendererFor(number).render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    return image;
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
    if (!QFile::exists(resourcePath(entryFor(number)))) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
    }
}

void setCacheFolder(const QString& folder) {
    chosenCacheFolder() = folder;
}

QPixmap Render(int number, const QSize& logicalSize, qreal devicePixelRatio) {
    if (!(devicePixelRatio > 0)) {
        RuntimeErrors::raise(RuntimeErrors::InvalidProcedureCall);
    }
    Check(number);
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
    const QString folder = cacheFolder();
    const QString file = cacheFile(folder, number, pixels, devicePixelRatio);
    const QByteArray build = buildKey(entryFor(number));
    QImage image = readCached(file, build, pixels, devicePixelRatio);
    if (image.isNull()) {
        image = draw(number, logicalSize, pixels, devicePixelRatio);
        writeCached(folder, file, build, image, devicePixelRatio);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    pixmap = QPixmap::fromImage(std::move(image));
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
