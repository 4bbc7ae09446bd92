#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRawFont>
#include <QRegularExpression>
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

const PictureEntry kPictures[] = {
    {FrontHub, ":/pictures/hub-front.svg", DiagramSize},
    {RearHub, ":/pictures/hub-rear.svg", DiagramSize},
    {RimCircumference, ":/pictures/rim-circumference.svg", DiagramSize},
    {RimDiameters, ":/pictures/rim-diameters.svg", DiagramSize},
    {SpokedWheel, ":/pictures/spoked-wheel.svg", QSize(369, 423)},
    {SpokePicture, ":/pictures/spokes.svg", QSize(355, 133)},
    {AppIcon, ":/pictures/icon.svg", QSize(256, 256)},
};

// The sizes a window manager asks for, 24 among them; these are drawn, not read from the
// desktop icons' files (DesktopIconSizes).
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

// A text of a drawing. The drawings' texts are drawn as text by the painter, not by the SVG
// renderer, which turns every letter into an outline: on paper they stay real, small text.
struct Label {
    QString text;
    QPointF baseline;  // the anchor point on the baseline, in the drawing's units
    double size = 0;   // in the drawing's units
    bool bold = false;
    bool italic = false;
    Qt::Alignment anchor = Qt::AlignLeft;
    QString family;
    QColor color;
};

struct Drawing {
    std::unique_ptr<QSvgRenderer> renderer;  // everything but the texts
    QList<Label> labels;
    QSizeF units;  // the drawing's own size, its view box
};

QString unescaped(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Takes the texts out of the drawing's source, which then holds the shapes only.
QList<Label> takeLabels(QString& svg) {
    static const QRegularExpression element(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
    static const QRegularExpression attribute(QStringLiteral("([\\w-]+)=\"([^\"]*)\""));
    QList<Label> labels;
    for (auto match = element.globalMatch(svg); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        QMap<QString, QString> a;
        for (auto attr = attribute.globalMatch(m.captured(1)); attr.hasNext();) {
            const QRegularExpressionMatch am = attr.next();
            a.insert(am.captured(1), am.captured(2));
        }
        Label label;
        label.text = unescaped(m.captured(2));
        label.baseline = QPointF(a.value(QStringLiteral("x")).toDouble(),
                                 a.value(QStringLiteral("y")).toDouble());
        label.size = a.value(QStringLiteral("font-size"), QStringLiteral("12")).toDouble();
        label.bold = a.value(QStringLiteral("font-weight")) == QLatin1String("bold");
        label.italic = a.value(QStringLiteral("font-style")) == QLatin1String("italic");
        const QString anchor = a.value(QStringLiteral("text-anchor"));
        label.anchor = anchor == QLatin1String("middle") ? Qt::AlignHCenter
                       : anchor == QLatin1String("end")  ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        label.family = a.value(QStringLiteral("font-family"), QStringLiteral("Arial"));
        label.color = QColor(a.value(QStringLiteral("fill"), QStringLiteral("#000000")));
        labels.append(label);
    }
    svg.remove(element);
    return labels;
}

// Each drawing is read once and kept until the application ends: reading one costs about as
// much as rendering it. Used from the user-interface thread only.
std::map<int, Drawing>& drawings() {
    static std::map<int, Drawing> loaded;
    static std::once_flag once;
    std::call_once(once, [] { qAddPostRoutine([] { drawings().clear(); }); });
    return loaded;
}

// The drawing of a picture; a resource that is missing or does not parse is no picture at all.
Drawing& drawingFor(int number) {
    const PictureEntry& entry = entryFor(number);
    auto& loaded = drawings();
    const auto found = loaded.find(number);
    if (found != loaded.end()) {
        return found->second;
    }
    QFile file(resourcePath(entry));
    if (!file.open(QIODevice::ReadOnly)) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
    }
    QString svg = QString::fromUtf8(file.readAll());
    Drawing drawing;
    drawing.labels = takeLabels(svg);
    drawing.renderer = std::make_unique<QSvgRenderer>();
    if (!drawing.renderer->load(svg.toUtf8())) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPicture);
    }
    drawing.renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    drawing.units = drawing.renderer->viewBoxF().size();
    return loaded.emplace(number, std::move(drawing)).first->second;
}

// Draws the drawing stretched into the rectangle: shapes first, then the texts over them.
void draw(QPainter& painter, const Drawing& drawing, const QRectF& target) {
    drawing.renderer->render(&painter, target);
    if (drawing.labels.isEmpty() || drawing.units.isEmpty()) {
        return;
    }
    // Fonts are set at a large pixel size and scaled down, so that fractional sizes keep
    // their exact width.
    constexpr int kFontPixels = 100;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / drawing.units.width(), target.height() / drawing.units.height());
    for (const Label& label : drawing.labels) {
        QFont font(label.family);
        font.setPixelSize(kFontPixels);
        font.setBold(label.bold);
        font.setItalic(label.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        const double advance = QFontMetricsF(font).horizontalAdvance(label.text);
        const double shift = label.anchor == Qt::AlignRight     ? advance
                             : label.anchor == Qt::AlignHCenter ? advance / 2
                                                                : 0;
        painter.save();
        painter.translate(label.baseline);
        painter.scale(label.size / kFontPixels, label.size / kFontPixels);
        painter.setFont(font);
        painter.setPen(label.color);
        painter.drawText(QPointF(-shift, 0), label.text);
        painter.restore();
    }
    painter.restore();
}

// --- Rendered pictures kept in the user's cache folder -------------------------------------
// Reading the drawings and rendering them costs more than the rest of the window's set-up, and
// their result changes only with the build: each rendering is kept as raw pixels, keyed by the
// drawing, the toolkit and font that rendered it and the layout of the file, as desktop icon
// caches are.
// Change the last character of the magic whenever the way a picture is drawn changes.

constexpr char kCacheMagic[8] = {'L', 'W', 'P', 'I', 'C', 'T', '2', '\n'};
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

// The drawing's texts are drawn in the system's Arial: a new version of that font is another
// rendering too. Its header table holds the font's revision and checksum.
QByteArray buildKey(const PictureEntry& entry) {
    static std::map<int, QByteArray> keys;
    const auto found = keys.find(entry.number);
    if (found != keys.end()) {
        return found->second;
    }
    const QByteArray drawing = QResource(resourcePath(entry)).uncompressedData();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(drawing);
    hash.addData(QByteArrayView(qVersion()));
    hash.addData(QByteArrayView(kCacheMagic, sizeof kCacheMagic));
    if (drawing.contains("<text")) {
        hash.addData(QRawFont::fromFont(QFont(QStringLiteral("Arial"))).fontTable("head"));
    }
    return keys.emplace(entry.number, hash.result().toHex()).first->second;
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

QImage drawImage(int number, const QSize& logicalSize, const QSize& pixels, qreal ratio) {
    QImage image(pixels, kCacheFormat);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        draw(painter, drawingFor(number), QRectF(QPointF(0, 0), QSizeF(logicalSize)));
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
        image = drawImage(number, logicalSize, pixels, devicePixelRatio);
        writeCached(folder, file, build, image, devicePixelRatio);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void Paint(QPainter& painter, int number, const QRectF& target) {
    const Drawing& drawing = drawingFor(number);
    if (target.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, drawing, target);
    painter.restore();
}

QIcon WindowIcon() {
    Check(AppIcon);
    return QIcon(new PictureIconEngine(AppIcon));
}

}  // namespace Pictures
