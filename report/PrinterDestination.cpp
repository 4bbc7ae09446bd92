#include "report/PrinterDestination.h"

#include "platform/RuntimeError.h"

#include <QPrinter>

namespace {
constexpr long kPrinterError = 482;
}

QSizeF PrintableAreaTwips(const QPrinter& printer) {
    // The painter's own area, so that drawing and measuring agree to the device pixel.
    const QSizeF pixels = printer.pageRect(QPrinter::DevicePixel).size();
    return pixels * (1440.0 / printer.resolution());
}

PrinterDestination::PrinterDestination(QPrinter& printer) : mPrinter(printer) {}

PrinterDestination::~PrinterDestination() {
    // A document that was never ended is abandoned, not printed.
    if (mPainter.isActive()) {
        mPrinter.abort();
        mPainter.end();
    }
}

void PrinterDestination::startDocument() {
    if (mPainter.isActive()) {
        return;
    }
    // With no printer installed the printer falls back to a PDF file without a name. Opening
    // it fails and leaves the printer busy for good, so that case is never opened at all.
    const bool noFile =
        mPrinter.outputFormat() == QPrinter::PdfFormat && mPrinter.outputFileName().isEmpty();
    if (noFile || !mPainter.begin(&mPrinter)) {
        QString reason;
        if (noFile) {
            reason = QStringLiteral("no printer is installed");
        } else if (mPrinter.outputFormat() == QPrinter::PdfFormat) {
            reason =
                QStringLiteral("the file \"%1\" cannot be written").arg(mPrinter.outputFileName());
        } else {
            reason = QStringLiteral("\"%1\" cannot be opened").arg(mPrinter.printerName());
        }
        throw RuntimeError(kPrinterError, QStringLiteral("Printer error: ") + reason);
    }
}

void PrinterDestination::EndDoc() {
    if (!mPainter.isActive()) {
        return;
    }
    if (!mPainter.end()) {
        throw RuntimeError(kPrinterError,
                           QStringLiteral("Printer error: the document was not printed"));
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
