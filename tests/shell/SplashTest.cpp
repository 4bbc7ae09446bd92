/*
 * Tests the splash window: its texts, size and place, colours, stacking, reaction to clicks and
 * the wait for its first paint. Each test that needs a window creates a private environment first
 * and then its own splash, so the constructor's work is checked without any help from an earlier
 * test. Labels and outlines are reached by index through lblABOUT and shpABOUT. Appearance is
 * judged partly from the widgets' properties and partly from images grabbed from the window.
 */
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
    // The cast to int matches the column's type; Qt Test stops the test when a row's value has a
    // different type from its column.
    QTest::newRow("title") << int(AboutLabel::Title) << "Lacewright";
    QTest::newRow("version") << int(AboutLabel::Version) << "version 96.09.003";
    // These rows compare a label with the function that supplies its text, so they prove the right
    // text is in the right label. That the texts are not blank is checked in
    // versionInformationIsFilledIn.
    QTest::newRow("platform") << int(AboutLabel::Platform) << VersionInformation::PlatformLine();
    QTest::newRow("legal") << int(AboutLabel::Copyright) << VersionInformation::LegalCopyright();
    QTest::newRow("maker") << int(AboutLabel::Company) << VersionInformation::CompanyName();
    QTest::newRow("support") << int(AboutLabel::Trademarks)
                             << VersionInformation::LegalTrademarks();
    QTest::newRow("description") << int(AboutLabel::Comments) << VersionInformation::Comments();
    // The blank at the end belongs to the text, and the comparison is exact, so all three copies
    // of the name must have it.
    QTest::newRow("maker's name, shadow") << int(AboutLabel::MakerNameGrey) << "Bramblecog ";
    QTest::newRow("maker's name, front") << int(AboutLabel::MakerNameRed) << "Bramblecog ";
    QTest::newRow("maker's name, middle") << int(AboutLabel::MakerNameDarkRed) << "Bramblecog ";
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
    // WordSize is the pointer width of the build, so a 64-bit build must begin with "For 64-bit ".
    QVERIFY(line.startsWith(QStringLiteral("For %1-bit ").arg(QSysInfo::WordSize)));
#ifdef Q_OS_LINUX
    QVERIFY(line.endsWith(QStringLiteral("Linux")));
#endif
}

void SplashTest::versionInformationIsFilledIn() {
    for (const QString& text :
         {VersionInformation::LegalCopyright(), VersionInformation::CompanyName(),
          VersionInformation::LegalTrademarks(), VersionInformation::Comments()}) {
        // Trimming first makes a text of nothing but blanks count as missing.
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
    // The same halving as for any centred window, in twips. The window itself sits on whole
    // pixels, so one pixel of difference is allowed: at 15 twips per pixel, an ideal edge of 3157
    // lands on pixel 210, which is 3150 twips, 7 away.
    const int expected = (Twips::screenWidth() - Twips::fromPixelsX(splash.width())) / 2;
    QVERIFY(std::abs(left - expected) <= Twips::perPixelX());
    QVERIFY(!splash.windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!splash.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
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
    // Set before the splash is built, so that its constructor already meets the dark scheme.
    QApplication::setPalette(dark);
    TestSupport::Environment environment;
    frmSPLASH splash;
    splash.show();
    const QImage shown = splash.grab().toImage();
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // the later tests would then run with the dark palette.
    QApplication::setPalette(original);
    // A pixel near the corner stands for the background. Had the window taken its colour from the
    // dark palette, the lightness would be 40 and not above 200.
    const QColor paper = shown.pixelColor(2, 2);
    QVERIFY2(paper.lightness() > 200, qPrintable(paper.name()));
    // The texts and the red copy of the maker's name; the grey and dark red copies are shadows.
    for (int index : {AboutLabel::Title, AboutLabel::Version, AboutLabel::Platform,
                      AboutLabel::Copyright, AboutLabel::Company, AboutLabel::Trademarks,
                      AboutLabel::Comments, AboutLabel::MakerNameRed}) {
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
    // Qt keeps child widgets in stacking order, with later ones drawn over earlier ones, so a
    // smaller index means further back.
    const QObjectList children = splash.children();
    const auto position = [&](const QObject* child) { return children.indexOf(child); };
    // The texts, then the dark red name, the dark outline, red, grey, the light outline.
    QVERIFY(position(splash.lblABOUT(AboutLabel::Comments)) <
            position(splash.lblABOUT(AboutLabel::MakerNameDarkRed)));
    QVERIFY(position(splash.lblABOUT(AboutLabel::MakerNameDarkRed)) <
            position(splash.shpABOUT(AboutShape::DarkOutline)));
    QVERIFY(position(splash.shpABOUT(AboutShape::DarkOutline)) <
            position(splash.lblABOUT(AboutLabel::MakerNameRed)));
    QVERIFY(position(splash.lblABOUT(AboutLabel::MakerNameRed)) <
            position(splash.lblABOUT(AboutLabel::MakerNameGrey)));
    QVERIFY(position(splash.lblABOUT(AboutLabel::MakerNameGrey)) <
            position(splash.shpABOUT(AboutShape::LightOutline)));
    // Each copy of the name lies 15 twips right of and below the one before.
    const int step = Twips::toPixelsX(15);
    QCOMPARE(splash.lblABOUT(AboutLabel::MakerNameDarkRed)->pos() -
                 splash.lblABOUT(AboutLabel::MakerNameRed)->pos(),
             QPoint(step, step));
    QCOMPARE(splash.lblABOUT(AboutLabel::MakerNameGrey)->pos() -
                 splash.lblABOUT(AboutLabel::MakerNameDarkRed)->pos(),
             QPoint(step, step));
    QCOMPARE(splash.lblABOUT(AboutLabel::MakerNameRed)->palette().color(QPalette::WindowText),
             QColor(204, 0, 0));
    QCOMPARE(splash.lblABOUT(AboutLabel::MakerNameDarkRed)->palette().color(QPalette::WindowText),
             QColor(128, 0, 0));
    QCOMPARE(splash.lblABOUT(AboutLabel::MakerNameRed)->font().pointSizeF(), 27.75);
    QVERIFY(splash.lblABOUT(AboutLabel::MakerNameRed)->font().italic() &&
            splash.lblABOUT(AboutLabel::MakerNameRed)->font().bold());
    QCOMPARE(splash.lblABOUT(AboutLabel::Title)->font().pointSizeF(), 11.25);
    QVERIFY(splash.lblABOUT(AboutLabel::Comments)->wordWrap());
}

void SplashTest::clickCloses_data() {
    QTest::addColumn<int>("label");  // -1: the window's own surface
    QTest::newRow("surface") << -1;
    QTest::newRow("title label") << int(AboutLabel::Title);
    QTest::newRow("description label") << int(AboutLabel::Comments);
    QTest::newRow("maker's name") << int(AboutLabel::MakerNameRed);
}

void SplashTest::clickCloses() {
    QFETCH(int, label);
    TestSupport::Environment environment;
    // The window is made with new because WA_DeleteOnClose deletes it on closing; the QPointer
    // turns null when that happens, which is how the test sees the close.
    QPointer<frmSPLASH> splash = new frmSPLASH;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QWidget* target = label < 0 ? static_cast<QWidget*>(splash.data()) : splash->lblABOUT(label);
    // Without a point, mouseClick aims at the middle of the widget; a point near the corner is
    // given for both the surface and the labels.
    QTest::mouseClick(target, Qt::LeftButton, {}, label < 0 ? QPoint(3, 3) : QPoint(2, 2));
    // The deletion is deferred to the event loop, so the check is repeated while events run.
    QTRY_VERIFY(splash.isNull());
}

void SplashTest::disabledSplashIgnoresClicks() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    splash.show();
    splash.setEnabled(false);
    // Both ways in are tried, a label and the window's own surface. Closing hides a window at
    // once, so the visibility check needs no waiting.
    QTest::mouseClick(splash.lblABOUT(AboutLabel::Title), Qt::LeftButton);
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(splash.isVisible());
}

void SplashTest::disabledSplashLooksEnabled() {
    TestSupport::Environment environment;
    frmSPLASH splash;
    // The picture is set so that the comparison covers it as well as the labels.
    splash.setPicture(
        Pictures::Render(Pictures::SpokedWheel, Pictures::LogicalSize(Pictures::SpokedWheel), 1.0));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage enabled = splash.grab().toImage();
    splash.setEnabled(false);
    const QImage disabled = splash.grab().toImage();
    // Shows that the labels really took on the disabled state, so the equal images below are not
    // due to a setEnabled call that had no effect.
    QVERIFY(!splash.lblABOUT(AboutLabel::Title)->isEnabled());
    QCOMPARE(disabled, enabled);
    // The text really is drawn: a window without its labels looks different.
    for (int index = 0; index < AboutLabel::Count; ++index) {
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
    // Hiding forgets the earlier paint. Otherwise the wait after the second show could return on
    // the strength of the first one, before anything is on screen.
    QVERIFY(!splash.paintedSinceShown());
    splash.show();
    QVERIFY(splash.waitUntilPainted());
}

void SplashTest::everyLoadStartsAfresh() {
    TestSupport::Environment environment;
    {
        frmSPLASH first;
        first.lblABOUT(AboutLabel::Version)->setText(QStringLiteral("changed"));
    }
    frmSPLASH second;
    QCOMPARE(second.lblABOUT(AboutLabel::Version)->text(), modUtility::VersionText());
}

QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
