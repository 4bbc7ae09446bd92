#include <algorithm>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "platform/RuntimeError.h"
#include "resources/Pictures.h"

namespace {

// How a rendered picture looks in numbers: how many colours, and how many dark pixels.
struct Survey {
    int colours = 0;
    int darkPixels = 0;
};

Survey survey(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    Survey result;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            colours.insert(colour.rgba());
            if (colour.alpha() > 128 && colour.lightness() < 100) {
                ++result.darkPixels;
            }
        }
    }
    result.colours = int(colours.size());
    return result;
}

// The desktop icons kept as PNG files beside the drawing (resources/icons) and installed in the
// hicolor theme; the window icon draws the sizes up to 64 itself.
const QList<int> kDesktopIconSizes = {16, 32, 48, 64, 128, 256};

int expectRuntimeError(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return int(error.number());
    }
    return 0;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rendersEveryPicture_data();
    void rendersEveryPicture();
    void logicalSizes_data();
    void logicalSizes();
    void unknownNumberIsInvalidPicture_data();
    void unknownNumberIsInvalidPicture();
    void nonPositivePixelRatioIsRefused();
    void emptySizeRendersNothing();
    void renderedOncePerSizeAndRatio();
    void paintStretchesIntoTarget();
    void paintKeepsPainterState();
    void windowIconOffersWindowManagerSizes();
    void renderingIsKeptForTheNextRun();
    void damagedKeptRenderingIsRenderedAgain_data();
    void damagedKeptRenderingIsRenderedAgain();
    void unwritableCacheFolderStillRenders();
    void desktopIconsMatchTheDrawing();
    void areasForTheWindowStayClear_data();
    void areasForTheWindowStayClear();
    void printedRimValuesStayClear_data();
    void printedRimValuesStayClear();
};

void PicturesTest::rendersEveryPicture_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("ratio");
    const QList<QPair<const char*, int>> pictures = {
        {"front hub", Pictures::FrontHub},
        {"rear hub", Pictures::RearHub},
        {"rim circumference", Pictures::RimCircumference},
        {"rim diameters", Pictures::RimDiameters},
        {"spoked wheel", Pictures::SpokedWheel},
        {"spokes", Pictures::SpokePicture},
        {"icon", Pictures::AppIcon},
    };
    for (const auto& [name, number] : pictures) {
        for (qreal ratio : {1.0, 2.0, 1.25}) {
            QTest::addRow("%s @%g", name, ratio) << number << ratio;
        }
    }
}

void PicturesTest::rendersEveryPicture() {
    QFETCH(int, number);
    QFETCH(qreal, ratio);
    const QSize logical = Pictures::LogicalSize(number);
    const QPixmap pixmap = Pictures::Render(number, logical, ratio);

    // At a fractional ratio the last device pixel may reach past the logical edge.
    const QSizeF covered = pixmap.deviceIndependentSize();
    QVERIFY(covered.width() >= logical.width() && covered.width() < logical.width() + 1);
    QVERIFY(covered.height() >= logical.height() && covered.height() < logical.height() + 1);
    QCOMPARE(pixmap.width(), qCeil(logical.width() * ratio));
    QCOMPARE(pixmap.height(), qCeil(logical.height() * ratio));
    const QImage image = pixmap.toImage();
    const Survey whole = survey(image, image.rect());
    QVERIFY2(whole.colours > 2, "a picture of fewer than three colours is blank");
    if (number == Pictures::SpokedWheel) {
        // The background wheel is light grey throughout, so text over it stays legible.
        QCOMPARE(whole.darkPixels, 0);
    } else {
        QVERIFY(whole.darkPixels > image.width());
    }
}

void PicturesTest::logicalSizes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::newRow("front hub") << int(Pictures::FrontHub) << QSize(351, 261);
    QTest::newRow("rear hub") << int(Pictures::RearHub) << QSize(351, 261);
    QTest::newRow("rim circumference") << int(Pictures::RimCircumference) << QSize(351, 261);
    QTest::newRow("rim diameters") << int(Pictures::RimDiameters) << QSize(351, 261);
    QTest::newRow("spoked wheel") << int(Pictures::SpokedWheel) << QSize(369, 423);
    QTest::newRow("spokes") << Pictures::SpokePicture << QSize(355, 133);
}

void PicturesTest::logicalSizes() {
    QFETCH(int, number);
    QFETCH(QSize, size);
    QCOMPARE(Pictures::LogicalSize(number), size);
}

void PicturesTest::unknownNumberIsInvalidPicture_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("below the diagrams") << Pictures::FrontHub - 1;
    QTest::newRow("above the wheel") << Pictures::SpokedWheel + 1;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -Pictures::FrontHub;
    QTest::newRow("between the named pictures") << 100;
}

void PicturesTest::unknownNumberIsInvalidPicture() {
    QFETCH(int, number);
    QCOMPARE(expectRuntimeError([&] { Pictures::LogicalSize(number); }),
             int(RuntimeErrors::InvalidPicture));
    QCOMPARE(expectRuntimeError([&] { Pictures::Check(number); }),
             int(RuntimeErrors::InvalidPicture));
    QCOMPARE(expectRuntimeError([&] { Pictures::Render(number, QSize(10, 10), 1.0); }),
             int(RuntimeErrors::InvalidPicture));
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QCOMPARE(expectRuntimeError([&] { Pictures::Paint(painter, number, QRectF(0, 0, 10, 10)); }),
             int(RuntimeErrors::InvalidPicture));
    try {
        Pictures::LogicalSize(number);
    } catch (const RuntimeError& error) {
        QCOMPARE(error.description(), QStringLiteral("Invalid picture"));
    }
}

void PicturesTest::nonPositivePixelRatioIsRefused() {
    for (qreal ratio : {0.0, -1.0, qQNaN()}) {
        QCOMPARE(expectRuntimeError(
                     [&] { Pictures::Render(Pictures::FrontHub, Pictures::DiagramSize, ratio); }),
                 int(RuntimeErrors::InvalidProcedureCall));
    }
}

void PicturesTest::emptySizeRendersNothing() {
    QVERIFY(Pictures::Render(Pictures::FrontHub, QSize(0, 261), 1.0).isNull());
    QVERIFY(Pictures::Render(Pictures::FrontHub, QSize(351, -1), 2.0).isNull());
}

void PicturesTest::renderedOncePerSizeAndRatio() {
    const QPixmap first = Pictures::Render(Pictures::RimDiameters, Pictures::DiagramSize, 1.5);
    QCOMPARE(Pictures::Render(Pictures::RimDiameters, Pictures::DiagramSize, 1.5).cacheKey(),
             first.cacheKey());
    // Another size, ratio or picture is a picture of its own.
    QVERIFY(Pictures::Render(Pictures::RimDiameters, Pictures::DiagramSize + QSize(0, 1), 1.5)
                .cacheKey() != first.cacheKey());
    QVERIFY(Pictures::Render(Pictures::RimDiameters, Pictures::DiagramSize, 1.25).cacheKey() !=
            first.cacheKey());
    QVERIFY(Pictures::Render(Pictures::RimCircumference, Pictures::DiagramSize, 1.5).cacheKey() !=
            first.cacheKey());
}

void PicturesTest::paintStretchesIntoTarget() {
    // The report draws the diagrams into a box three quarters as high as it is wide, at printer
    // resolution: the drawing must fill that box, and nothing may land outside it.
    QImage image(1000, 900, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QRect target(100, 150, 800, 600);
    {
        QPainter painter(&image);
        Pictures::Paint(painter, Pictures::FrontHub, target);
    }
    const Survey outside =
        survey(image.copy(0, 0, image.width(), target.top()), QRect(0, 0, 1000, target.top()));
    QCOMPARE(outside.colours, 1);
    QCOMPARE(survey(image, QRect(0, target.top(), target.left(), target.height())).colours, 1);
    QCOMPARE(survey(image, QRect(target.right() + 1, target.top(), 99, target.height())).colours,
             1);
    QCOMPARE(survey(image, QRect(0, target.bottom() + 1, 1000, 149)).colours, 1);

    // Each quarter of the box holds drawing: it is stretched, not kept at its own shape.
    const int halfW = target.width() / 2, halfH = target.height() / 2;
    for (int qx = 0; qx < 2; ++qx) {
        for (int qy = 0; qy < 2; ++qy) {
            const QRect quarter(target.left() + qx * halfW, target.top() + qy * halfH, halfW,
                                halfH);
            QVERIFY2(survey(image, quarter).darkPixels > 0,
                     qPrintable(QStringLiteral("quarter %1,%2 is empty").arg(qx).arg(qy)));
        }
    }

    // The same picture at its own size, scaled up, matches the stretched one closely.
    const QImage own = Pictures::Render(Pictures::FrontHub, QSize(800, 600), 1.0).toImage();
    const QImage painted = image.copy(target);
    int differing = 0;
    for (int y = 0; y < own.height(); y += 7) {
        for (int x = 0; x < own.width(); x += 7) {
            QColor a = own.pixelColor(x, y);
            if (a.alpha() < 255) {
                a = QColor::fromRgbF(1 - a.alphaF() + a.redF() * a.alphaF(),
                                     1 - a.alphaF() + a.greenF() * a.alphaF(),
                                     1 - a.alphaF() + a.blueF() * a.alphaF());
            }
            if (qAbs(a.lightness() - painted.pixelColor(x, y).lightness()) > 40) {
                ++differing;
            }
        }
    }
    QVERIFY2(differing < 20, qPrintable(QString::number(differing)));
}

void PicturesTest::paintKeepsPainterState() {
    QImage image(200, 150, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::green);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Pictures::Paint(painter, Pictures::RimDiameters, QRectF(0, 0, 200, 150));
    QCOMPARE(painter.pen().color(), QColor(Qt::red));
    QCOMPARE(painter.pen().widthF(), 3.0);
    QCOMPARE(painter.brush().color(), QColor(Qt::green));
    QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
}

void PicturesTest::windowIconOffersWindowManagerSizes() {
    const QIcon icon = Pictures::WindowIcon();
    QVERIFY(!icon.isNull());
    // A window system draws every size offered when the window appears; the larger desktop
    // sizes come from the icon files instead.
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32),
                                                  QSize(48, 48), QSize(64, 64)}));
    for (int size : kDesktopIconSizes) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(survey(image, image.rect()).darkPixels > size);
    }
}

namespace {

// A cache folder of the test's own; the in-memory cache is emptied so that the next rendering
// goes to the folder.
struct KeptRenderings {
    QTemporaryDir dir;
    KeptRenderings() {
        Pictures::setCacheFolder(folder());
        QPixmapCache::clear();
    }
    ~KeptRenderings() {
        Pictures::setCacheFolder({});
        QPixmapCache::clear();
    }
    QString folder() const { return dir.path() + QStringLiteral("/pictures"); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files); }
    QString file() const { return folder() + QLatin1Char('/') + files().value(0); }
};

// The picture rendered from its drawing, with no kept rendering to read or write.
QImage freshRendering(int number, const QSize& size, qreal ratio) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/file"));
    if (!blocker.open(QIODevice::WriteOnly)) {
        return QImage();
    }
    Pictures::setCacheFolder(blocker.fileName() + QStringLiteral("/pictures"));
    QPixmapCache::clear();
    const QImage image = Pictures::Render(number, size, ratio).toImage();
    Pictures::setCacheFolder({});
    QPixmapCache::clear();
    return image;
}

}  // namespace

void PicturesTest::renderingIsKeptForTheNextRun() {
    const QSize size = Pictures::LogicalSize(Pictures::SpokedWheel);
    const QImage fresh = freshRendering(Pictures::SpokedWheel, size, 1.25);
    QVERIFY(!fresh.isNull());
    KeptRenderings kept;
    QCOMPARE(Pictures::Render(Pictures::SpokedWheel, size, 1.25).toImage(), fresh);
    QCOMPARE(kept.files().size(), 1);
    // Another ratio is a rendering of its own.
    (void)Pictures::Render(Pictures::SpokedWheel, size, 2.0);
    QCOMPARE(kept.files().size(), 2);

    // The next run reads the kept pixels instead of drawing: paint them over to see which.
    QPixmapCache::clear();
    const QString file =
        kept.folder() + QLatin1Char('/') + kept.files().filter(QStringLiteral("@1.25")).value(0);
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadWrite));
    const qint64 pixelBytes = fresh.sizeInBytes();
    QVERIFY(stored.size() > pixelBytes);
    QVERIFY(stored.seek(stored.size() - pixelBytes));
    QVERIFY(stored.write(QByteArray(pixelBytes, char(0xff))) == pixelBytes);
    stored.close();
    const QImage read = Pictures::Render(Pictures::SpokedWheel, size, 1.25).toImage();
    QCOMPARE(read.size(), fresh.size());
    QCOMPARE(read.devicePixelRatio(), 1.25);
    QCOMPARE(read.pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(read.pixel(read.width() - 1, read.height() - 1), qRgba(255, 255, 255, 255));
}

void PicturesTest::damagedKeptRenderingIsRenderedAgain_data() {
    // What becomes of the kept file before the next run: offset and bytes written at it, or a
    // new length.
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("length");  // -1: keep
    QTest::newRow("from another build") << qint64(8) << QByteArray("0000") << qint64(-1);
    QTest::newRow("not a kept rendering") << qint64(0) << QByteArray("GIF89a") << qint64(-1);
    QTest::newRow("another width inside") << qint64(48) << QByteArray(4, '\x7f') << qint64(-1);
    QTest::newRow("cut short") << qint64(0) << QByteArray() << qint64(1000);
    QTest::newRow("empty") << qint64(0) << QByteArray() << qint64(0);
    QTest::newRow("longer") << qint64(0) << QByteArray() << qint64(10'000'000);
}

void PicturesTest::damagedKeptRenderingIsRenderedAgain() {
    QFETCH(qint64, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, length);
    const QSize size = Pictures::LogicalSize(Pictures::FrontHub);
    const QImage fresh = freshRendering(Pictures::FrontHub, size, 1.0);
    KeptRenderings kept;
    (void)Pictures::Render(Pictures::FrontHub, size, 1.0);
    QFile stored(kept.file());
    const qint64 original = stored.size();
    QVERIFY(stored.open(QIODevice::ReadWrite));
    // Painted over, so that a damaged file taken as good would show.
    QVERIFY(stored.seek(original - fresh.sizeInBytes()));
    QCOMPARE(stored.write(QByteArray(fresh.sizeInBytes(), char(0xff))), fresh.sizeInBytes());
    if (!bytes.isEmpty()) {
        QVERIFY(stored.seek(offset));
        QCOMPARE(stored.write(bytes), qint64(bytes.size()));
    }
    if (length >= 0) {
        QVERIFY(stored.resize(length));
    }
    stored.close();

    QPixmapCache::clear();
    QCOMPARE(Pictures::Render(Pictures::FrontHub, size, 1.0).toImage(), fresh);
    // And the rendering is kept again, whole, for the run after.
    QCOMPARE(QFile(kept.file()).size(), original);
    QPixmapCache::clear();
    QCOMPARE(Pictures::Render(Pictures::FrontHub, size, 1.0).toImage(), fresh);
}

void PicturesTest::unwritableCacheFolderStillRenders() {
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/not a folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Pictures::setCacheFolder(blocker.fileName() + QStringLiteral("/pictures"));
    QPixmapCache::clear();
    const QPixmap pixmap = Pictures::Render(Pictures::SpokePicture, QSize(355, 133), 1.0);
    Pictures::setCacheFolder({});
    QPixmapCache::clear();
    QCOMPARE(pixmap.size(), QSize(355, 133));
    QVERIFY(survey(pixmap.toImage(), QRect(0, 0, 355, 133)).darkPixels > 355);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("not a folder")}));
}

void PicturesTest::desktopIconsMatchTheDrawing() {
    // The PNG files are rendered from the icon's drawing by lw_render_icons; a stale file
    // would show an old icon on the desktop; a size missing from the renderer's list would
    // never be rendered again.
    QCOMPARE(
        QList<int>(std::begin(Pictures::DesktopIconSizes), std::end(Pictures::DesktopIconSizes)),
        kDesktopIconSizes);
    for (int size : kDesktopIconSizes) {
        const QString file = QStringLiteral(LW_ICON_FOLDER "/lacewright-%1.png").arg(size);
        const QImage stored(file);
        QVERIFY2(!stored.isNull(), qPrintable(file));
        QCOMPARE(stored.size(), QSize(size, size));
        const QImage drawn = Pictures::Render(Pictures::AppIcon, QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QImage storedArgb = stored.convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor a = drawn.pixelColor(x, y), b = storedArgb.pixelColor(x, y);
                worst = std::max({worst, qAbs(a.alpha() - b.alpha()), qAbs(a.red() - b.red()),
                                  qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())});
            }
        }
        QVERIFY2(worst <= 8, qPrintable(QStringLiteral("%1: %2").arg(file).arg(worst)));
    }
}

void PicturesTest::areasForTheWindowStayClear_data() {
    // Places where the window puts its own labels, buttons and boxes' captions, and where the
    // printed report writes values: the drawing must leave them plain.
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("area");
    for (int hub : {int(Pictures::FrontHub), int(Pictures::RearHub)}) {
        const QList<QPair<const char*, QRect>> areas = {
            {"Left side label", QRect(QPoint(0, 0), QPoint(100, 13))},
            {"Right side label", QRect(QPoint(251, 0), QPoint(350, 13))},
            {"millimetre note", QRect(QPoint(2, 236), QPoint(93, 260))},
            {"hub button", QRect(QPoint(274, 238), QPoint(350, 260))},
            {"printed left flange", QRect(QPoint(0, 97), QPoint(33, 112))},
            {"printed right flange", QRect(QPoint(304, 97), QPoint(340, 112))},
            {"printed left locknut", QRect(QPoint(74, 180), QPoint(107, 195))},
            {"printed left center", QRect(QPoint(124, 180), QPoint(157, 195))},
            {"printed right center", QRect(QPoint(178, 180), QPoint(211, 195))},
            {"printed right locknut", QRect(QPoint(228, 180), QPoint(261, 195))},
            // Where the value lands on paper 7.9 to 8.3 inches wide, in its longest format.
            {"printed over-locknuts", QRect(QPoint(186, 218), QPoint(250, 246))},
        };
        for (const auto& [name, area] : areas) {
            QTest::addRow("%d %s", hub, name) << hub << area;
        }
    }
    for (int rim : {int(Pictures::RimCircumference), int(Pictures::RimDiameters)}) {
        const QList<QPair<const char*, QRect>> areas = {
            {"first caption", QRect(QPoint(10, 74), QPoint(156, 87))},
            {"rim diameter caption", QRect(QPoint(10, 125), QPoint(156, 138))},
            {"second caption", QRect(QPoint(10, 189), QPoint(156, 203))},
            {"printed first row", QRect(QPoint(24, 67), QPoint(197, 82))},
            {"printed rim diameter row", QRect(QPoint(24, 121), QPoint(197, 136))},
            {"printed second row", QRect(QPoint(24, 174), QPoint(197, 189))},
            {"millimetre note", QRect(QPoint(2, 236), QPoint(92, 260))},
            {"rim button", QRect(QPoint(273, 238), QPoint(350, 260))},
        };
        for (const auto& [name, area] : areas) {
            QTest::addRow("%d %s", rim, name) << rim << area;
        }
    }
}

void PicturesTest::areasForTheWindowStayClear() {
    QFETCH(int, number);
    QFETCH(QRect, area);
    const QImage image = Pictures::Render(number, Pictures::LogicalSize(number), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 235) {
                ++marked;
            }
        }
    }
    QCOMPARE(marked, 0);
}

void PicturesTest::printedRimValuesStayClear_data() {
    // The report stretches the rim diagram into a box from the page's middle, (W / 2 - 0.75)
    // inches wide and three quarters as high, and prints each value 1.51 inches right of the
    // middle, at these distances below the box's top. W is the printable width of the paper.
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("top");
    const QList<QPair<const char*, double>> rows = {
        {"first measurement", 0.63}, {"rim diameter", 1.13}, {"second measurement", 1.63}};
    for (int rim : {int(Pictures::RimCircumference), int(Pictures::RimDiameters)}) {
        for (double width : {7.9, 8.0, 8.3}) {
            for (const auto& [name, top] : rows) {
                QTest::addRow("%d %s on %g in", rim, name, width) << rim << width << top;
            }
        }
        // Below 7.9 inches the measurements' leaders, which run under their values, come
        // close; the rim diameter has no leader there, so the ring keeps clear of it even on
        // A4 with quarter-inch margins.
        QTest::addRow("%d rim diameter on 7.77 in", rim) << rim << 7.77 << rows.at(1).second;
    }
}

void PicturesTest::printedRimValuesStayClear() {
    QFETCH(int, number);
    QFETCH(double, pageWidth);
    QFETCH(double, top);
    constexpr int kDpi = 300;
    const double boxWidth = pageWidth / 2 - 0.75;
    QImage image(qRound(boxWidth * kDpi), qRound(0.75 * boxWidth * kDpi), QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Pictures::Paint(painter, number, QRectF(image.rect()));
    }

    // The widest value left room for: a rim diameter at three decimals, in the report's font.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font, &image);
    const QPointF baseline(1.51 * kDpi, top * kDpi + metrics.ascent());
    const double margin = 0.015 * kDpi;
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("601.000"))
                          .translated(baseline)
                          .adjusted(-margin, -margin, margin, margin)
                          .toAlignedRect();
    QVERIFY(image.rect().contains(ink));

    int marked = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 235) {
                ++marked;
            }
        }
    }
    QCOMPARE(marked, 0);
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
