#pragma once

#include "platform/CommonDialog.h"
#include "report/ReportContent.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class PictureSurface;
class QPrinter;
class QPushButton;
class QScrollBar;
class ReportDestination;

// The window's button array (cmdBUTTON) and panel array (vseTOOLBAR) by their index: the
// toolbar's buttons, and the toolbar above the page and the scroll bar's panel beside it.
namespace PreviewButton {
enum Index : int { Print = 0, Setup = 1, Close = 2, ZoomIn = 3, ZoomOut = 4, Count };
}
namespace PreviewPanel {
enum Index : int { Toolbar = 0, ScrollBar = 1, Count };
}

// The print preview: the report drawn once into the hidden paper surface and shown as a scaled
// copy, in a whole-page or a page-width view; Print sends the same page to the printer once per
// copy, Setup changes the printer's page.
class frmPRINTFORM : public QDialog {
    Q_OBJECT

public:
    // The content is read afresh at every drawing: opening, Print and Setup.
    using ContentSource = std::function<ReportContent()>;
    frmPRINTFORM(ContentSource content, QPrinter& printer, QWidget* parent = nullptr);
    ~frmPRINTFORM() override;

    // --- Drawing ----------------------------------------------------------------------------
    // The report on the paper surface, or (with the printer) as one printed document.
    void DrawOutput(ReportDestination& Dst);
    // Lays the visible page out for the current view and copies the paper image into it.
    void Zoom();

    // --- Events -----------------------------------------------------------------------------
    // Draws the report and maximizes the window; the first resize lays the page out.
    void Form_Load();
    // The index is one of PreviewButton.
    void cmdBUTTON_Click(int index);
    void vsbPREVIEW_Change();

    // --- Controls ---------------------------------------------------------------------------
    QPushButton* cmdBUTTON(int index) const { return mButtons.at(static_cast<size_t>(index)); }
    QScrollBar* vsbPREVIEW() const { return mScrollBar; }
    QWidget* vseTOOLBAR(int index) const { return mToolbars.at(static_cast<size_t>(index)); }
    QWidget* vsePREVIEW() const { return mPreviewPanel; }
    PictureSurface* picPREVIEW() const { return mPreview; }
    PictureSurface* picPAPER() const { return mPaper; }
    CommonDialog& CMDialog() { return mDialog; }
    // The scroll bar's tag: the page's top (twips) with the scroll bar at 0.
    const QString& scrollTag() const { return msScrollTag; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createToolbar();
    void createPanels();
    void printCommand(class ErrorTrap& trap);
    void setupCommand(class ErrorTrap& trap);
    void redrawPage();
    int panelWidthTwips() const;
    int panelHeightTwips() const;

    ContentSource mContent;
    QPrinter& mPrinter;
    std::array<QPushButton*, PreviewButton::Count> mButtons{};
    std::array<QWidget*, PreviewPanel::Count> mToolbars{};
    QWidget* mPreviewPanel = nullptr;
    QScrollBar* mScrollBar = nullptr;
    PictureSurface* mPreview = nullptr;
    PictureSurface* mPaper = nullptr;
    QString msScrollTag;
    int mScrollUnit = 1;  // twips per scroll step
    CommonDialog mDialog{this};
};
