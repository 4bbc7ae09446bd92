#include "report/PrinterDestination.h"

#include "platform/RuntimeError.h"
#include "report/PrintSpooler.h"

#include <QPrinter>

#include <algorithm>

namespace {

[[noreturn]] void printerError(const QString& reason) {
    throw RuntimeError(RuntimeErrors::PrinterError, QStringLiteral("Printer error: ") + reason);
}

// The page layout with the printer's own margins, the ones it cannot print on.
QPageLayout printableLayout(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    return layout;
}

}  // namespace

QSizeF PrintableAreaTwips(const QPrinter& printer) {
    QPageLayout layout = printableLayout(printer);
    layout.setUnits(QPageLayout::Point);
    return layout.paintRect().size() * 20.0;
}

PrinterDestination::PrinterDestination(QPrinter& printer, int pages)
    : mPrinter(printer), mPages(std::max(1, pages)) {}

PrinterDestination::~PrinterDestination() {
    // A document that was never ended is abandoned, not printed.
    if (mPainter.isActive()) {
        mPrinter.abort();
        mPainter.end();
    }
}

bool PrinterDestination::toQueue() const {
    return mPrinter.outputFormat() == QPrinter::NativeFormat && mPrinter.outputFileName().isEmpty();
}

void PrinterDestination::startDocument() {
    if (mPainter.isActive()) {
        return;
    }
    // With no printer installed the printer falls back to a PDF file without a name. Opening
    // it fails and leaves the printer busy for good, so that case is never opened at all.
    if (mPrinter.outputFormat() == QPrinter::PdfFormat && mPrinter.outputFileName().isEmpty()) {
        printerError(QStringLiteral("no printer is installed"));
    }
    if (toQueue()) {
        mLastJob = PrintSpooler::LastJob(mPrinter.printerName());
        if (mLastJob < 0) {
            printerError(QStringLiteral("the print spooler for \"%1\" does not answer")
                             .arg(mPrinter.printerName()));
        }
    }
    // The drawing area is the printable area: the page's margins are the printer's own.
    mPrinter.setPageLayout(printableLayout(mPrinter));
    if (!mPainter.begin(&mPrinter)) {
        if (mPrinter.outputFormat() == QPrinter::PdfFormat) {
            printerError(
                QStringLiteral("the file \"%1\" cannot be written").arg(mPrinter.outputFileName()));
        }
        printerError(QStringLiteral("\"%1\" cannot be opened").arg(mPrinter.printerName()));
    }
}

void PrinterDestination::EndDoc() {
    if (!mPainter.isActive()) {
        return;
    }
    if (mPagesEnded + 1 < mPages) {
        if (!mPrinter.newPage()) {
            printerError(QStringLiteral("the next page could not be started"));
        }
        ++mPagesEnded;
        return;
    }
    endDocument();
}

void PrinterDestination::endDocument() {
    const bool queued = toQueue();
    if (!mPainter.end()) {
        printerError(QStringLiteral("the document was not printed"));
    }
    ++mPagesEnded;
    // The printer hands the document to the spooler without saying whether it was taken: the
    // spooler's answer to that request and its list of jobs say.
    if (queued && (PrintSpooler::LastRequestFailed() ||
                   PrintSpooler::LastJob(mPrinter.printerName()) <= mLastJob)) {
        printerError(QStringLiteral("the print spooler did not take the document for \"%1\"")
                         .arg(mPrinter.printerName()));
    }
    ++mDocumentsEnded;
}

const QPaintDevice& PrinterDestination::metricsDevice() const {
    return mPrinter;
}

QPainter& PrinterDestination::painter() {
    startDocument();
    return mPainter;
}

QSizeF PrinterDestination::drawingAreaTwips() const {
    return PrintableAreaTwips(mPrinter);
}

double PrinterDestination::dotsPerInchX() const {
    return mPrinter.resolution();
}
double PrinterDestination::dotsPerInchY() const {
    return mPrinter.resolution();
}
