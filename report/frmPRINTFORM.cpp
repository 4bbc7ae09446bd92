/*
 * Shows a one-page report on screen and prints it. The report is drawn into a hidden paper surface
 * and the visible preview gets a scaled copy, so zooming does not draw the report again. The
 * enabled state of the zoom buttons is the only record of the current view; Zoom reads it whenever
 * a button or a resize calls for a new layout. Zoom leaves the scroll origin and unit in members,
 * from which the scroll bar's handler places the page. The paper must be drawn before a layout can
 * copy it, which is why Form_Load does that first.
 */
#include "report/frmPRINTFORM.h"

#include "errors/ErrorTrap.h"
#include "platform/MousePointer.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "report/PictureSurface.h"
#include "report/PrinterDestination.h"
#include "report/ReportOutput.h"
#include "report/ReportPrimitives.h"
#include "report/ZoomLayout.h"

#include <QGridLayout>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The paper image is sharper than the screen so that the page-width view stays crisp.
constexpr int kPaperDotsPerInch = 200;
// The toolbar height and the scroll panel width are in twips, while the two minimum sizes below
// are in pixels.
constexpr int kToolbarHeight = 410;
constexpr int kScrollPanelWidth = 285;
constexpr int kMinimumWidthPixels = 320;
constexpr int kMinimumHeightPixels = 240;
constexpr int kPortrait = 1;
constexpr int kHighQuality = -4;

// One toolbar button, with its place in twips. Each button starts where the one before it ends: 30
// + 1200 = 1230, then 1230 + 1185 = 2415. Changing a width therefore means moving the buttons
// after it.
struct ButtonPlace {
    PreviewButton::Index index;
    const char* caption;
    int left;
    int width;
};
constexpr ButtonPlace kButtons[] = {
    {PreviewButton::Print, QT_TRANSLATE_NOOP("frmPRINTFORM", "&Print"), 30, 1200},
    {PreviewButton::Setup, QT_TRANSLATE_NOOP("frmPRINTFORM", "&Setup"), 1230, 1185},
    {PreviewButton::ZoomIn, QT_TRANSLATE_NOOP("frmPRINTFORM", "Zoom &In"), 2415, 1185},
    {PreviewButton::ZoomOut, QT_TRANSLATE_NOOP("frmPRINTFORM", "Zoom &Out"), 3600, 1185},
    {PreviewButton::Close, QT_TRANSLATE_NOOP("frmPRINTFORM", "&Close"), 4785, 1185},
};

// A step of a toolbar command; a cancelled dialog ends the command without a message.
template <typename Body>
auto commandStep(Body body) {
    // The step answers true when its body finished and false when a dialog was cancelled. Other
    // runtime errors are thrown on, so that the trap running the step sees them.
    return [body = std::move(body)] {
        try {
            body();
        } catch (const RuntimeError& error) {
            if (error.number() != RuntimeErrors::DialogCancelled) {
                throw;
            }
            return false;
        }
        return true;
    };
}

// Runs the steps of a toolbar command.
template <typename... Steps>
void runCommand(ErrorTrap& trap, Steps... steps) {
    trap.run(commandStep(std::move(steps))...);
}

// Any value other than kPortrait gives landscape.
void setPrinterOrientation(QPrinter& printer, int orientation) {
    printer.setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait
                                                        : QPageLayout::Landscape);
}

void setPrintQuality(QPrinter& printer, int quality) {
    // High quality is the printer's full resolution. Some printers (a PDF file among them)
    // report only a nominal resolution below the one they already print at: never go down.
    if (quality == kHighQuality) {
        const QList<int> supported = printer.supportedResolutions();
        if (!supported.isEmpty()) {
            // A printer that reports 300 and 600 while set to 300 goes up to 600; one that reports
            // only 72 while set to 1200 stays at 1200.
            const int best = *std::max_element(supported.begin(), supported.end());
            if (best > printer.resolution()) {
                printer.setResolution(best);
            }
        }
    }
}

}  // namespace

// The printer is held by reference and must outlive the window. Nothing is drawn here: the paper
// stays blank until Form_Load.
frmPRINTFORM::frmPRINTFORM(ContentSource content, QPrinter& printer, QWidget* parent)
    : QDialog(parent), mContent(std::move(content)), mPrinter(printer) {
    setWindowTitle(tr("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    if (parent != nullptr) {
        setWindowIcon(parent->windowIcon());
    }
    // The panels come first because the toolbar's buttons are created as children of one of them.
    createPanels();
    createToolbar();
    resize(Twips::toPixelsX(6000), Twips::toPixelsY(6000));
    move(Twips::toPixelsX(330), Twips::toPixelsY(525));
}

frmPRINTFORM::~frmPRINTFORM() = default;

// Builds the grid: the toolbar across both columns, and below it the preview panel with the scroll
// bar's panel at its right. The page surfaces are children of the preview panel but in no layout,
// so Zoom and the scroll bar can place them freely.
void frmPRINTFORM::createPanels() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    mToolbars[PreviewPanel::Toolbar] = new QWidget(this);
    mToolbars[PreviewPanel::Toolbar]->setFixedHeight(Twips::toPixelsY(kToolbarHeight));
    mToolbars[PreviewPanel::ScrollBar] = new QWidget(this);
    mToolbars[PreviewPanel::ScrollBar]->setFixedWidth(Twips::toPixelsX(kScrollPanelWidth));
    mPreviewPanel = new QWidget(this);
    mPreviewPanel->setMinimumSize(1, 1);
    mPreviewPanel->setAutoFillBackground(true);
    grid->addWidget(mToolbars[PreviewPanel::Toolbar], 0, 0, 1, 2);
    grid->addWidget(mPreviewPanel, 1, 0);
    grid->addWidget(mToolbars[PreviewPanel::ScrollBar], 1, 1);

    // The scroll bar fills its panel inside a 15-twip border.
    mScrollBar = new QScrollBar(Qt::Vertical, mToolbars[PreviewPanel::ScrollBar]);
    auto* scrollLayout = new QVBoxLayout(mToolbars[PreviewPanel::ScrollBar]);
    scrollLayout->setContentsMargins(Twips::toPixelsX(15), Twips::toPixelsY(15),
                                     Twips::toPixelsX(15), Twips::toPixelsY(15));
    scrollLayout->addWidget(mScrollBar);
    // The starting range is set before the handler is connected: vsbPREVIEW_Change uses mPreview,
    // which is created only further down, so a value change between the connection and that point
    // would reach a null pointer.
    mScrollBar->setRange(0, 100);
    mScrollBar->setPageStep(10);
    mScrollBar->setEnabled(false);
    mScrollBar->setAccessibleName(tr("Position on the page"));
    connect(mScrollBar, &QScrollBar::valueChanged, this, &frmPRINTFORM::vsbPREVIEW_Change);

    mPreview = new PictureSurface(mPreviewPanel);
    mPreview->setAccessibleName(tr("Page preview"));
    mPreview->setAccessibleDescription(tr("The report page as it will be printed"));
    mPreview->hide();
    // The paper surface stays hidden and disabled; it serves only as the source from which the
    // visible page is copied.
    mPaper = new PictureSurface(mPreviewPanel);
    mPaper->setImageDotsPerInch(kPaperDotsPerInch);
    mPaper->hide();
    mPaper->setEnabled(false);
}

void frmPRINTFORM::createToolbar() {
    for (const ButtonPlace& place : kButtons) {
        auto* button = new QPushButton(tr(place.caption), mToolbars[PreviewPanel::Toolbar]);
        Twips::place(button, place.left, 30, place.width, 345);
        // The index is copied into the handler because the loop variable is gone by the time a
        // button is clicked.
        const int index = place.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdBUTTON_Click(index); });
        mButtons[static_cast<size_t>(index)] = button;
    }
    // Zoom In enabled and Zoom Out disabled stands for the whole-page view, so the window opens in
    // that view. Exactly one of the two must be enabled at a time.
    mButtons[PreviewButton::ZoomIn]->setEnabled(true);
    mButtons[PreviewButton::ZoomOut]->setEnabled(false);
}

void frmPRINTFORM::DrawOutput(ReportDestination& Dst) {
    ReportOutput::DrawOutput(Dst, mContent(), mPrinter);
}

int frmPRINTFORM::panelWidthTwips() const {
    return Twips::fromPixelsX(mPreviewPanel->width(), mPreviewPanel);
}
int frmPRINTFORM::panelHeightTwips() const {
    return Twips::fromPixelsY(mPreviewPanel->height(), mPreviewPanel);
}

// The page is hidden while it is moved and repainted, and shown again in the last step. The copy
// has to follow the geometry step because it takes its size from the preview's new width and
// height.
void frmPRINTFORM::Zoom() {
    ErrorTrap trap(QStringLiteral("Zoom"));
    const bool wholePage = mButtons[PreviewButton::ZoomIn]->isEnabled();
    trap.run([&] { mPreview->hide(); },
             [&] {
                 const int Wp = panelWidthTwips();
                 const int Hp = panelHeightTwips();
                 if (wholePage) {
                     const ZoomLayout::Page page = ZoomLayout::WholePage(Wp, Hp).page;
                     mPreview->setGeometryTwips(page.left, page.top, page.width, page.height);
                     // The scroll bar keeps its range and value here, so a later return to the
                     // page-width view starts from the old position.
                     mScrollBar->setEnabled(false);
                     return;
                 }
                 const ZoomLayout::Layout layout =
                     ZoomLayout::PageWidth(Wp, Hp, mScrollBar->value());
                 mPreview->setGeometryTwips(layout.page.left, layout.page.top, layout.page.width,
                                            layout.page.height);
                 // Origin and unit are stored before the range changes. Lowering the maximum below
                 // the current value makes the scroll bar change its value and call
                 // vsbPREVIEW_Change at once, which would otherwise place the page with the old
                 // numbers.
                 msScrollTag = QString::number(layout.scroll.base);
                 mScrollUnit = layout.scroll.unit;
                 mScrollBar->setMaximum(layout.scroll.max);
                 mScrollBar->setPageStep(layout.scroll.largeChange);
                 mScrollBar->setSingleStep(layout.scroll.smallChange);
                 mScrollBar->repaint();
                 mScrollBar->setEnabled(true);
                 // The page is placed from the value the scroll bar has settled on, since its
                 // change signal does not come when the value stayed the same.
                 mPreview->moveTopTwips(layout.scroll.pageTop(mScrollBar->value()));
             },
             [&] {
                 ReportPrimitives::PrintAnywhere(*mPaper, *mPreview, 0, 0, mPreview->widthTwips(),
                                                 mPreview->heightTwips());
             },
             [&] {
                 mPreview->show();
                 mPreviewPanel->repaint();
             });
}

void frmPRINTFORM::vsbPREVIEW_Change() {
    // The same sum as ScrollRange::pageTop, made from the numbers Zoom stored: with an origin of
    // 150 and a unit of 1, position 1000 puts the page's top at -850.
    mPreview->moveTopTwips(msScrollTag.toInt() - mScrollBar->value() * mScrollUnit);
    mPreviewPanel->repaint();
}

// The paper is drawn before the window is maximized, because the resize that follows runs Zoom,
// which copies the paper into the preview.
void frmPRINTFORM::Form_Load() {
    DrawOutput(*mPaper);
    setWindowState(windowState() | Qt::WindowMaximized);
    MousePointer::Set(MousePointer::Default);
}

void frmPRINTFORM::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize client = event->size();
    // A window that is minimized or smaller than 320 by 240 pixels keeps its last layout; the next
    // resize to a sufficient size lays the page out again.
    if (client.width() < kMinimumWidthPixels || client.height() < kMinimumHeightPixels ||
        isMinimized()) {
        return;
    }
    update();
    Zoom();
}

// Draws the paper afresh from the current content and copies it into the preview at its present
// size. The view and the scroll position stay as they are.
void frmPRINTFORM::redrawPage() {
    DrawOutput(*mPaper);
    ReportPrimitives::PrintAnywhere(*mPaper, *mPreview, 0, 0, mPreview->widthTwips(),
                                    mPreview->heightTwips());
}

// Asks for the printer, prepares it, prints the copies and finally redraws the preview. Cancelling
// the dialog ends the command at its first step.
void frmPRINTFORM::printCommand(ErrorTrap& trap) {
    runCommand(
        trap,
        [&] {
            // With this set, a cancelled dialog arrives as the DialogCancelled error that
            // commandStep turns into a quiet end.
            mDialog.CancelError = true;
            mDialog.PrinterDefault = false;
            mDialog.Flags = 0;
            mDialog.ShowPrinter();
        },
        [&] {
            setPrinterOrientation(mPrinter, kPortrait);
            setPrintQuality(mPrinter, kHighQuality);
            // Each copy is printed once by the program, under a name for the spooler.
            mPrinter.setCopyCount(1);
            mPrinter.setDocName(QStringLiteral("Lacewright"));
        },
        [&] {
            const int copies = mDialog.Copies;
            // The return leaves this step only, and commandStep counts it as finished, not as
            // cancelled.
            if (copies <= 0) {
                return;
            }
            // A copy that did not print has been reported; the copies after it would fail
            // alike, so printing stops there.
            // Printed into a file, the copies are consecutive pages of that one file: no other
            // file is written, so none the user did not name is overwritten.
            if (!mPrinter.outputFileName().isEmpty()) {
                // One destination serves all copies, so they land in the same file. Before copy 3
                // is drawn, exactly 2 pages must have ended; a copy that ended no page stops the
                // loop.
                PrinterDestination file(mPrinter, copies);
                for (int copy = 1; copy <= copies && file.pagesEnded() == copy - 1; ++copy) {
                    DrawOutput(file);
                }
                return;
            }
            for (int copy = 1; copy <= copies; ++copy) {
                // Every copy gets a destination of its own and so a document of its own; a count
                // of 0 after drawing means that this copy did not print.
                PrinterDestination printer(mPrinter);
                DrawOutput(printer);
                if (printer.documentsEnded() == 0) {
                    return;
                }
            }
        },
        [&] { redrawPage(); });
}

// Shows the printer dialog and then redraws the page, so that the preview follows the printer's
// new settings. A cancelled dialog leaves the page as it was.
void frmPRINTFORM::setupCommand(ErrorTrap& trap) {
    runCommand(
        trap,
        [&] {
            mDialog.CancelError = true;
            mDialog.PrinterDefault = true;
            mDialog.Flags = 64;
            mDialog.ShowPrinter();
        },
        [&] { redrawPage(); });
}

void frmPRINTFORM::cmdBUTTON_Click(int index) {
    MousePointer::Keeper keeper;
    ErrorTrap trap(QStringLiteral("cmdBUTTON_Click"));
    switch (index) {
        case PreviewButton::Print:
            printCommand(trap);
            break;
        case PreviewButton::Setup:
            setupCommand(trap);
            break;
        case PreviewButton::Close:
            close();
            break;
        case PreviewButton::ZoomIn:
        case PreviewButton::ZoomOut: {
            // The pressed zoom button gives way to the other one.
            const int other =
                index == PreviewButton::ZoomIn ? PreviewButton::ZoomOut : PreviewButton::ZoomIn;
            // The buttons are switched before Zoom runs because Zoom takes the view from them:
            // pressing Zoom In disables that button, which Zoom then reads as the page-width view.
            runCommand(
                trap,
                [&] {
                    mButtons[index]->setEnabled(false);
                    mButtons[other]->setEnabled(true);
                },
                [&] { Zoom(); });
            break;
        }
        default:
            break;
    }
}
