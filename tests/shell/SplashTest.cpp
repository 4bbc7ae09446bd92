#include "shell/frmSPLASH.h"

#include "platform/Contrast.h"
#include "platform/Twips.h"
#include "platform/VersionText.h"
#include "resources/Pictures.h"
#include "shell/VersionInformation.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <limits>

class SplashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labelsAfterLoad_data();
    void labelsAfterLoad();
    void platformLineNamesThisBuild();
    void versionInformationIsFilledIn();
    void designedGeometryAndCentre();
    void textsReadOnThePicture();
    void stackingBackToFront();
    void clickCloses_data();
    void clickCloses();
    void disabledSplashIgnoresClicks();
    void disabledSplashLooksEnabled();
    void waitsUntilPainted();
    void everyLoadStartsAfresh();
};

void SplashTest::labelsAfterLoad_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << 0 << "Lacewright";
    QTest::newRow("version") << 1 << "version 96.09.003";
    QTest::newRow("platform") << 2 << VersionInformation::PlatformLine();
    QTest::newRow("legal") << 3 << VersionInformation::LegalCopyright();
    QTest::newRow("maker") << 4 << VersionInformation::CompanyName();
    QTest::newRow("support") << 5 << VersionInformation::LegalTrademarks();
    QTest::newRow("description") << 6 << VersionInformation::Comments();
    QTest::newRow("maker's name, shadow") << 7 << "Bramblecog ";
    QTest::newRow("maker's name, front") << 8 << "Bramblecog ";
    QTest::newRow("maker's name, middle") << 9 << "Bramblecog ";
}

void SplashTest::labelsAfterLoad() {
    QFETCH(int, index);
    QFETCH(QString, text);
    TestSupport::Environment environment;
    frmSPLASH splash;
    QCOMPARE(splash.lblABOUT(index)->text(), text);
}

void SplashTest::platformLineNamesThisBuild() {
    const QString line = VersionInformation::PlatformLine();
    QVERIFY(line.startsWith(QStringLiteral("For %1-bit ").arg(QSysInfo::WordSize)));
#ifdef Q_OS_LINUX
    QVERIFY(line.endsWith(QStringLiteral("Linux")));
#endif
}

void SplashTest::versionInformationIsFilledIn() {
    for (const QString& text :
         {VersionInformation::LegalCopyright(), VersionInformation::CompanyName(),
          VersionInformation::LegalTrademarks(), VersionInformation::Comments()}) {
        QVERIFY(!text.trimmed().isEmpty());
        QVERIFY(!text.contains(QLatin1Char('\n')));
    }
}

void SplashTest::designedGeometryAndCentre() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    QCOMPARE(splash.size(), QSize(Twips::toPixelsX(frmSPLASH::kWidthTwips),
                                  Twips::toPixelsY(frmSPLASH::kHeightTwips)));
    const int left = Twips::fromPixelsX(splash.x());
    const int expected = (Twips::screenWidth() - Twips::fromPixelsX(splash.width())) / 2;
    QVERIFY(std::abs(left - expected) <= Twips::perPixelX());
    QVERIFY(!splash.windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!splash.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
}

// The texts stand on the light wheel picture, so a dark desktop scheme must not turn them light.
void SplashTest::textsReadOnThePicture() {
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(40, 40, 40));
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, QColor(240, 240, 240));
    }
    QApplication::setPalette(dark);
    TestSupport::Environment environment;
    frmSPLASH splash;
    splash.show();
    const QImage shown = splash.grab().toImage();
    QApplication::setPalette(original);
    const QColor paper = shown.pixelColor(2, 2);
    QVERIFY2(paper.lightness() > 200, qPrintable(paper.name()));
    // Labels 0..6 and the red copy of the maker's name; 7 and 9 are its shadows.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 8}) {
        const QColor ink = splash.lblABOUT(index)->palette().color(QPalette::WindowText);
        QVERIFY2(
            Contrast::Ratio(ink, paper) >= Contrast::Readable,
            qPrintable(
                QStringLiteral("label %1: %2 on %3").arg(index).arg(ink.name(), paper.name())));
    }
}

void SplashTest::stackingBackToFront() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    const QObjectList children = splash.children();
    const auto position = [&](const QObject* child) { return children.indexOf(child); };
    // Labels 0..6, then the dark red name, the dark outline, red, grey, the light outline.
    QVERIFY(position(splash.lblABOUT(6)) < position(splash.lblABOUT(9)));
    QVERIFY(position(splash.lblABOUT(9)) < position(splash.shpABOUT(0)));
    QVERIFY(position(splash.shpABOUT(0)) < position(splash.lblABOUT(8)));
    QVERIFY(position(splash.lblABOUT(8)) < position(splash.lblABOUT(7)));
    QVERIFY(position(splash.lblABOUT(7)) < position(splash.shpABOUT(1)));
    // Each copy of the name lies 15 twips right of and below the one before.
    const int step = Twips::toPixelsX(15);
    QCOMPARE(splash.lblABOUT(9)->pos() - splash.lblABOUT(8)->pos(), QPoint(step, step));
    QCOMPARE(splash.lblABOUT(7)->pos() - splash.lblABOUT(9)->pos(), QPoint(step, step));
    QCOMPARE(splash.lblABOUT(8)->palette().color(QPalette::WindowText), QColor(204, 0, 0));
    QCOMPARE(splash.lblABOUT(9)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(splash.lblABOUT(8)->font().pointSizeF(), 27.75);
    QVERIFY(splash.lblABOUT(8)->font().italic() && splash.lblABOUT(8)->font().bold());
    QCOMPARE(splash.lblABOUT(0)->font().pointSizeF(), 11.25);
    QVERIFY(splash.lblABOUT(6)->wordWrap());
}

void SplashTest::clickCloses_data() {
    QTest::addColumn<int>("label");  // -1: the window's own surface
    QTest::newRow("surface") << -1;
    QTest::newRow("title label") << 0;
    QTest::newRow("description label") << 6;
    QTest::newRow("maker's name") << 8;
}

void SplashTest::clickCloses() {
    QFETCH(int, label);
    TestSupport::Environment environment;
    QPointer<frmSPLASH> splash = new frmSPLASH;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QWidget* target = label < 0 ? static_cast<QWidget*>(splash.data()) : splash->lblABOUT(label);
    QTest::mouseClick(target, Qt::LeftButton, {}, label < 0 ? QPoint(3, 3) : QPoint(2, 2));
    QTRY_VERIFY(splash.isNull());
}

void SplashTest::disabledSplashIgnoresClicks() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    splash.show();
    splash.setEnabled(false);
    QTest::mouseClick(splash.lblABOUT(0), Qt::LeftButton);
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(splash.isVisible());
}

void SplashTest::disabledSplashLooksEnabled() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    splash.setPicture(
        Pictures::Render(Pictures::SpokedWheel, Pictures::LogicalSize(Pictures::SpokedWheel), 1.0));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage enabled = splash.grab().toImage();
    splash.setEnabled(false);
    const QImage disabled = splash.grab().toImage();
    QVERIFY(!splash.lblABOUT(0)->isEnabled());
    QCOMPARE(disabled, enabled);
    // The text really is drawn: a window without its labels looks different.
    for (int index = 0; index <= 9; ++index) {
        splash.lblABOUT(index)->hide();
    }
    QVERIFY(splash.grab().toImage() != enabled);
}

void SplashTest::waitsUntilPainted() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    // A window that is not shown is never painted: no waiting for it (a wait would outlast the
    // test's own time limit).
    QVERIFY(!splash.waitUntilPainted(std::numeric_limits<int>::max()));
    splash.show();
    QVERIFY(splash.waitUntilPainted());
    QVERIFY(splash.paintedSinceShown());
    splash.hide();
    QVERIFY(!splash.paintedSinceShown());
    splash.show();
    QVERIFY(splash.waitUntilPainted());
}

void SplashTest::everyLoadStartsAfresh() {
    TestSupport::Environment environment;
    {
        frmSPLASH first;
        first.lblABOUT(1)->setText(QStringLiteral("changed"));
    }
    frmSPLASH second;
    QCOMPARE(second.lblABOUT(1)->text(), modUtility::VersionText());
}

QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
