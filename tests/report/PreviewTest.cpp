/*
 * Drives a real print preview window with Qt Test and compares what it shows, prints and reports
 * with worked-out expectations. Apart from the test that goes through ShowPrintPreview, the window
 * tests open the preview with one shared helper, which also counts how often the report's content
 * is read. Dialog hooks and queued message box answers take the place of the user. The layout
 * arithmetic is checked separately, as plain numbers in twips, so that a wrong formula can be told
 * from a wrong window.
 */
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "report/PictureSurface.h"
#include "report/PrintPreview.h"
#include "report/ZoomLayout.h"
#include "report/frmPRINTFORM.h"
#include "tests/document/WindowFixture.h"
#include "tests/report/ReportFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The print preview window: its two views, scrolling, Print and Setup.
class PreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before and cleanup after each test function, and around each row of a
    // data-driven one, so no row sees the window, printer or folder of another.
    void init();
    void cleanup();

    void zoomLayout_data();
    void zoomLayout();

    void opensOnTheWholePage();
    void controlsAreNamedForScreenReaders();
    void zoomAndScrollOnlyCopyAndMove();
    void tooSmallWindowKeepsItsLayout();
    void printCopies_data();
    void printCopies();
    void failedPrintIsReportedOnce();
    void cancelledDialogDoesNothing_data();
    void cancelledDialogDoesNothing();
    void setupKeepsTheOnScreenPage();
    void filePrintOpensTheMaximizedPreview();

private:
    void openPreview();
    QRect pageRect() const;  // picPREVIEW in the panel, pixels
    QRect panelRect() const;

    // Members are destroyed in reverse order of declaration, so the preview goes before the
    // printer and the main window it was built with, as it does in cleanup.
    std::unique_ptr<WindowFixture> mFixture;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<QPrinter> mPrinter;
    std::unique_ptr<frmPRINTFORM> mForm;
    int mDrawings = 0;  // how often the report's content was read: once per drawing
};

void PreviewTest::init() {
    mFixture = std::make_unique<WindowFixture>();
    mFixture->form().setInputText(Input::Description, QStringLiteral("Front wheel for the tourer"));
    mDir = std::make_unique<QTemporaryDir>();
    mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // printCopies expects the printer to keep this file name. The quarter-inch margins leave an
    // area of 8.0 by 10.5 inches, from which setupKeepsTheOnScreenPage gets its numbers.
    UseLetterPdf(*mPrinter, mDir->filePath(QStringLiteral("report.pdf")));
    mDrawings = 0;
}

void PreviewTest::cleanup() {
    // An answer still pending means that a message box a test had prepared for did not appear, so
    // the test fails here even when its own checks passed.
    QCOMPARE(mFixture->boxes().pending(), 0);
    // The preview goes first because its callback reads the main window and it was built with a
    // reference to the printer. The folder goes last, after the printer that writes into it.
    mForm.reset();
    mPrinter.reset();
    mFixture.reset();
    mDir.reset();
}

void PreviewTest::openPreview() {
    frmLacewright& window = mFixture->form();
    // The callback takes the content from the main window at the moment of each drawing, so
    // mDrawings tells a redraw from a mere copy or move of the page. Form_Load makes the first
    // drawing: the tests count on mDrawings being 1 when this helper returns.
    mForm = std::make_unique<frmPRINTFORM>(
        [this, &window] {
            ++mDrawings;
            return ReportContentOf(window);
        },
        *mPrinter, &window);
    mForm->Form_Load();
    mForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mForm.get()));
}

QRect PreviewTest::pageRect() const {
    return mForm->picPREVIEW()->geometry();
}
QRect PreviewTest::panelRect() const {
    // A widget's geometry is relative to its parent, so the panel is placed at 0, 0 to put both
    // rectangles into the same coordinates.
    return QRect(QPoint(0, 0), mForm->vsePREVIEW()->size());
}

// --- The arithmetic of the two views, in twips ----------------------------------------------

void PreviewTest::zoomLayout_data() {
    QTest::addColumn<bool>("wholePage");
    QTest::addColumn<int>("Wp");
    QTest::addColumn<int>("Hp");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("page");    // left, top, width, height
    QTest::addColumn<QList<int>>("scroll");  // max, large, small, unit (page-width view)

    // The height is 95 % of the panel, 0.95 × 9000 = 8550, and the width follows from Letter
    // paper: 8550 × 8.5 / 11 = 6606.8, rounded down to 6606. The left edge (12000 - 6606.8) / 2 =
    // 2696.6 becomes 2696, and the top is 9000 / 40 = 225.
    QTest::newRow("whole page, wide panel")
        << true << 12000 << 9000 << 0 << QList<int>{2696, 225, 6606, 8550} << QList<int>{};
    // The height alone decides the size, so the page may stick out on both sides: (6000 - 8809.1)
    // / 2 = -1404.5. Rounding goes down for negative values too and gives -1405, where cutting off
    // the fraction would give -1404.
    QTest::newRow("whole page wider than a narrow panel")
        << true << 6000 << 12000 << 0 << QList<int>{-1405, 300, 8809, 11400} << QList<int>{};
    // Here the width is 95 % of the panel, 11400, and the height 11400 × 11 / 8.5 = 14752.9. With
    // a margin of 225 above and below, 14752.9 + 450 - 9000 = 6202.9 twips have to be scrolled,
    // rounded up to 6203. The large step is a tenth and the small step a hundredth of the overhang
    // 5752.9, also rounded up.
    QTest::newRow("page width at the top")
        << false << 12000 << 9000 << 0 << QList<int>{300, 225, 11400, 14752}
        << QList<int>{6203, 576, 58, 1};
    // The scroll position is subtracted from the top margin: 225 - 6203 = -5978.
    QTest::newRow("page width scrolled to the end")
        << false << 12000 << 9000 << 6203 << QList<int>{300, -5978, 11400, 14752}
        << QList<int>{6203, 576, 58, 1};
    // A position of 9999 can be left from a larger window. It counts as the maximum, 6203, so the
    // page stands as in the row before.
    QTest::newRow("scroll position beyond a smaller range")
        << false << 12000 << 9000 << 9999 << QList<int>{300, -5978, 11400, 14752}
        << QList<int>{6203, 576, 58, 1};
    // The page is 3688 high in a panel of 12000, so the range comes out negative, 3688.2 + 600 -
    // 12000 = -7711.8, and its size without the sign is used: 7711. The position still moves the
    // page, 300 - 100 = 200.
    QTest::newRow("narrow and tall: page shorter than the panel")
        << false << 3000 << 12000 << 100 << QList<int>{75, 200, 2850, 3688}
        << QList<int>{7711, 831, 83, 1};
    // The page is 9995.1 high and so 4.9 shorter than the panel. A tenth of that rounds to 0,
    // which would leave the scroll bar without a step, hence the least step of 1.
    QTest::newRow("steps below one are one")
        << false << 8130 << 10000 << 0 << QList<int>{203, 250, 7723, 9995}
        << QList<int>{496, 1, 1, 1};
    // The range of 73764.7 + 1000 - 20000 = 54764.7 twips is too large for the scroll bar, so one
    // unit stands for 2 twips and the maximum is 27383. At the end the top is 500 - 2 × 27383 =
    // -54266.
    QTest::newRow("overhang beyond 16 bits, at the end")
        << false << 60000 << 20000 << 27383 << QList<int>{1500, -54266, 57000, 73764}
        << QList<int>{27383, 2688, 269, 2};
}

void PreviewTest::zoomLayout() {
    QFETCH(bool, wholePage);
    QFETCH(int, Wp);
    QFETCH(int, Hp);
    QFETCH(int, value);
    QFETCH(QList<int>, page);
    QFETCH(QList<int>, scroll);
    const ZoomLayout::Layout layout =
        wholePage ? ZoomLayout::WholePage(Wp, Hp) : ZoomLayout::PageWidth(Wp, Hp, value);
    const ZoomLayout::Page& p = layout.page;
    QCOMPARE((QList<int>{p.left, p.top, p.width, p.height}), page);
    QCOMPARE(layout.scroll.enabled, !wholePage);
    // The whole-page view has no scroll range, so the rows for it leave that column empty and end
    // here.
    if (wholePage) {
        return;
    }
    const ZoomLayout::ScrollRange& s = layout.scroll;
    QCOMPARE((QList<int>{s.max, s.largeChange, s.smallChange, s.unit}), scroll);
    QVERIFY(s.max <= ZoomLayout::kScrollLimit && s.largeChange <= ZoomLayout::kScrollLimit);
    QCOMPARE(s.base, Hp / 40);  // 2.5 % of the panel's height
}

// --- The window ------------------------------------------------------------------------------

void PreviewTest::controlsAreNamedForScreenReaders() {
    openPreview();
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(mForm->picPREVIEW()), QStringLiteral("Page preview"));
    QCOMPARE(name(mForm->vsbPREVIEW()), QStringLiteral("Position on the page"));
    for (int index = 0; index < PreviewButton::Count; ++index) {
        QVERIFY(!name(mForm->cmdBUTTON(index)).isEmpty());
    }
    QCOMPARE(name(mForm->cmdBUTTON(PreviewButton::ZoomIn)), QStringLiteral("Zoom In"));
}

void PreviewTest::opensOnTheWholePage() {
    openPreview();
    QCOMPARE(mDrawings, 1);
    QVERIFY(mForm->cmdBUTTON(PreviewButton::ZoomIn)->isEnabled());
    QVERIFY(!mForm->cmdBUTTON(PreviewButton::ZoomOut)->isEnabled());
    QVERIFY(!mForm->vsbPREVIEW()->isEnabled());
    QVERIFY(mForm->picPREVIEW()->isVisible());
    QVERIFY(!mForm->picPAPER()->isVisible());
    const QRect page = pageRect();
    const QRect panel = panelRect();
    // The layout is worked out in twips and shown in whole pixels, so the checks of size allow one
    // and a half pixels. They hold for whatever size the screen gives the window.
    QVERIFY(std::abs(page.height() - 0.95 * panel.height()) <= 1.5);
    QVERIFY(std::abs(page.width() - page.height() * 8.5 / 11) <= 1.5);
    // QRect::right() is left + width - 1, hence the extra 1: a page at 10 that is 100 wide has its
    // right at 109, and in a panel of 120 the right margin is 120 - 109 - 1 = 10.
    QVERIFY(std::abs(page.left() - (panel.width() - page.right() - 1)) <= 1);
    QVERIFY(std::abs(page.top() - (panel.height() - page.bottom() - 1)) <= 1);
    // The page shows the report: the paper image has ink, and so has its copy.
    const QImage shown = mForm->picPREVIEW()->Image();
    // The copy is made in device pixels, so on a screen with a ratio of 2 it is twice as wide and
    // high as the widget's geometry.
    QVERIFY(shown.size() == page.size() * mForm->devicePixelRatioF());
    QVERIFY(
        shown.convertToFormat(QImage::Format_Grayscale8) !=
        QImage(shown.size(), QImage::Format_Grayscale8).convertToFormat(QImage::Format_Grayscale8));
}

// Zooming copies the paper image anew, scrolling only moves the page: neither draws the report.
void PreviewTest::zoomAndScrollOnlyCopyAndMove() {
    openPreview();
    const QRect opening = pageRect();
    // A QImage's cacheKey changes when its contents are replaced or modified. A new key therefore
    // shows that the page was copied again, the same key that it was left alone.
    const qint64 openingCopy = mForm->picPREVIEW()->Image().cacheKey();

    mForm->cmdBUTTON(PreviewButton::ZoomIn)->click();
    QVERIFY(!mForm->cmdBUTTON(PreviewButton::ZoomIn)->isEnabled() &&
            mForm->cmdBUTTON(PreviewButton::ZoomOut)->isEnabled());
    QScrollBar* bar = mForm->vsbPREVIEW();
    QVERIFY(bar->isEnabled());
    const QRect panel = panelRect();
    QRect page = pageRect();
    QVERIFY(std::abs(page.width() - 0.95 * panel.width()) <= 1.5);
    QVERIFY(std::abs(page.top() - 0.025 * panel.height()) <= 1.5);
    const qint64 zoomedCopy = mForm->picPREVIEW()->Image().cacheKey();
    QVERIFY(zoomedCopy != openingCopy);

    // At the end of the range the margin below the page must equal the one above it at the start,
    // 2.5 % of the panel's height.
    bar->setValue(bar->maximum());
    page = pageRect();
    QVERIFY2(std::abs(panel.height() - page.bottom() - 1 - 0.025 * panel.height()) <= 1.5,
             qPrintable(QStringLiteral("page bottom %1 in a panel %2 high")
                            .arg(page.bottom())
                            .arg(panel.height())));
    // One large step back towards the top moves the page down, so its top grows. The key and the
    // drawing count below must not change with it.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QVERIFY(pageRect().top() > page.top());
    QCOMPARE(mForm->picPREVIEW()->Image().cacheKey(), zoomedCopy);
    QCOMPARE(mDrawings, 1);

    // Zooming out must give back exactly the opening rectangle, with nothing left of the scroll
    // position, and still without another drawing.
    mForm->cmdBUTTON(PreviewButton::ZoomOut)->click();
    QCOMPARE(pageRect(), opening);
    QVERIFY(!bar->isEnabled());
    QCOMPARE(mDrawings, 1);
}

void PreviewTest::tooSmallWindowKeepsItsLayout() {
    openPreview();
    // A maximized window would not take the size asked for. The window system may apply the change
    // later, so QTRY_VERIFY keeps the event loop running until it has arrived.
    mForm->setWindowState(Qt::WindowNoState);
    mForm->resize(640, 480);
    QTRY_VERIFY(mForm->width() == 640);
    const QRect laidOut = pageRect();
    QVERIFY(laidOut.height() < 480);
    // Each size is one pixel short in one direction only, so both limits, 320 wide and 240 high,
    // are tested on their own. At exactly 320 by 240 the page is laid out again, as the last check
    // shows.
    for (const QSize& tooSmall : {QSize(319, 480), QSize(640, 239)}) {
        mForm->resize(tooSmall);
        QTRY_COMPARE(mForm->size(), tooSmall);
        QCOMPARE(pageRect(), laidOut);
    }
    mForm->resize(320, 240);
    QTRY_VERIFY(pageRect() != laidOut);
}

void PreviewTest::printCopies_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

// Printed into a file, the copies are consecutive pages of the one file the user named, in
// portrait whatever the page setup was; files the user did not name, even those named like
// further copies, are left alone. The preview is drawn anew afterwards.
void PreviewTest::printCopies() {
    QFETCH(int, copies);
    const QByteArray untouched = "not a report";
    const QStringList others = {"report-2.pdf", "report-3.pdf", "report (2).pdf", "report.pdf.1"};
    for (const QString& name : others) {
        QFile file(mDir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(untouched);
    }
    openPreview();
    // The landscape is set after the preview has opened, so it is the print command that has to
    // bring the printer back to portrait, as checked at the end, even with 0 copies.
    mPrinter->setPageOrientation(QPageLayout::Landscape);
    // Returning false cancels the dialog. If it is opened as another kind, with PrinterDefault or
    // with flags, nothing is printed and the count of drawings below fails.
    CommonDialog::setHook([copies](CommonDialog& dialog, CommonDialog::Kind kind) {
        if (kind != CommonDialog::Kind::Print || dialog.PrinterDefault || dialog.Flags != 0) {
            return false;
        }
        dialog.Copies = copies;
        return true;
    });
    MousePointer::Set(MousePointer::Arrow);
    mForm->cmdBUTTON(PreviewButton::Print)->click();
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
    // One drawing for opening, one for each copy and one for the preview afterwards: 2 with no
    // copies, 5 with three.
    QCOMPARE(mDrawings, 1 + copies + 1);

    const QString named = mDir->filePath(QStringLiteral("report.pdf"));
    QCOMPARE(QFile::exists(named), copies > 0);
    if (copies > 0) {
        QCOMPARE(PdfPages(named), copies);
        int titles = 0;
        for (const PdfWord& word : PdfWords(named)) {
            titles += word.text == QLatin1String("Lacewright") ? 1 : 0;
        }
        QCOMPARE(titles, copies);  // one whole report on every page
    }
    QStringList expected = others;
    if (copies > 0) {
        expected << QStringLiteral("report.pdf");
    }
    QStringList found = QDir(mDir->path()).entryList(QDir::Files);
    expected.sort();
    found.sort();
    // Comparing the whole folder also finds files with names no one thought of, such as one file
    // for each copy.
    QCOMPARE(found, expected);
    for (const QString& name : others) {
        QFile file(mDir->filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), untouched);
    }
    QCOMPARE(mPrinter->outputFileName(), named);
    QCOMPARE(mPrinter->pageLayout().orientation(), QPageLayout::Portrait);
}

// A file that cannot be written is one printer error for the whole print, not one per copy,
// and the preview is still drawn anew.
void PreviewTest::failedPrintIsReportedOnce() {
    const QString file = mDir->filePath(QStringLiteral("no such folder/report.pdf"));
    // The folder in the path does not exist, so the printer cannot open the file when the first
    // copy starts.
    mPrinter->setOutputFileName(file);
    openPreview();
    CommonDialog::setHook([](CommonDialog& dialog, CommonDialog::Kind) {
        dialog.Copies = 3;
        return true;
    });
    // One answer is queued although three copies are asked for. Exactly one box may appear, and
    // cleanup checks that the answer was used.
    mFixture->boxes().answer(MsgBox::Ignore);
    mForm->cmdBUTTON(PreviewButton::Print)->click();
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    const QString text = mFixture->boxes().boxes().first().text;
    QVERIFY2(text.contains(QString::number(RuntimeErrors::PrinterError)) &&
                 text.contains(QLatin1String("Printer error")),
             qPrintable(text));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(mDrawings, 1 + 1 + 1);  // opening, the one copy tried, the preview again
}

void PreviewTest::cancelledDialogDoesNothing_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("print") << int(PreviewButton::Print);
    QTest::newRow("setup") << int(PreviewButton::Setup);
}

// A cancelled Print or Print Setup dialog prints nothing, redraws nothing and says nothing.
void PreviewTest::cancelledDialogDoesNothing() {
    QFETCH(int, button);
    openPreview();
    const qint64 shown = mForm->picPREVIEW()->Image().cacheKey();
    const QRect page = pageRect();
    CommonDialog::setHook([](CommonDialog&, CommonDialog::Kind) { return false; });
    // Arrow is set beforehand so that a pointer changed for the command and not put back shows up,
    // also if it ends as Default.
    MousePointer::Set(MousePointer::Arrow);
    mForm->cmdBUTTON(button)->click();
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
    QCOMPARE(mDrawings, 1);
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(mForm->picPREVIEW()->Image().cacheKey(), shown);
    QCOMPARE(pageRect(), page);
    QVERIFY(mFixture->boxes().boxes().isEmpty());
}

// A new paper from the setup redraws the paper image with its printable area, while the page
// on screen keeps the proportions of a Letter sheet.
void PreviewTest::setupKeepsTheOnScreenPage() {
    openPreview();
    const QRect page = pageRect();
    QVERIFY(mForm->picPAPER()->heightTwips() > mForm->picPAPER()->widthTwips());
    // The setup dialog has to work on the default printer, so PrinterDefault must be set here,
    // unlike for printing. The hook turns the printer itself, in place of the dialog's choice.
    CommonDialog::setHook([this](CommonDialog& dialog, CommonDialog::Kind kind) {
        if (kind != CommonDialog::Kind::PrintSetup || !dialog.PrinterDefault) {
            return false;
        }
        mPrinter->setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    mForm->cmdBUTTON(PreviewButton::Setup)->click();
    QCOMPARE(mDrawings, 2);
    QCOMPARE(pageRect(), page);
    // Letter on its side is 11 by 8.5 inches, less a quarter inch at each edge 10.5 by 8. In twips
    // that is 10.5 × 1440 = 15120 and 8 × 1440 = 11520.
    QCOMPARE(mForm->picPAPER()->widthTwips(), 15120);  // 10.5 by 8 inches
    QCOMPARE(mForm->picPAPER()->heightTwips(), 11520);
    const QImage paper = mForm->picPAPER()->Picture();
    // 10.5 to 8 is 21 to 16, so the products are equal when the image has exactly the proportions
    // of the area. Whole numbers avoid a tolerance.
    QCOMPARE(paper.width() * 16, paper.height() * 21);
}

void PreviewTest::filePrintOpensTheMaximizedPreview() {
    bool inspected = false;
    // ShowPrintPreview returns only when the modal window is closed, so the checks are queued
    // first and run inside that window's event loop.
    QTimer::singleShot(0, this, [&inspected] {
        auto* form = qobject_cast<frmPRINTFORM*>(QApplication::activeModalWidget());
        QVERIFY(form != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("Print Preview"));
        QVERIFY(form->isMaximized());
        QVERIFY(form->cmdBUTTON(PreviewButton::ZoomIn)->isEnabled() &&
                !form->cmdBUTTON(PreviewButton::ZoomOut)->isEnabled());
        // A failed check leaves just the lambda, so this flag, set after the last one, tells the
        // test function that all of them were reached and passed.
        inspected = true;
        form->cmdBUTTON(PreviewButton::Close)->click();
    });
    ShowPrintPreview(mFixture->form());
    QVERIFY(inspected);
    QCOMPARE(MousePointer::Get(), int(MousePointer::Default));
}

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
