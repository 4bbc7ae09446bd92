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
    if (mPainter.isActive()) {
        mPainter.end();
    }
}

void PrinterDestination::startDocument() {
    if (mPainter.isActive()) {
        return;
    }
    if (!mPainter.begin(&mPrinter)) {
        const QString name = mPrinter.printerName().isEmpty()
                                 ? QStringLiteral("no printer is installed")
                                 : QStringLiteral("\"%1\" cannot be opened").arg(mPrinter.printerName());
        throw RuntimeError(kPrinterError, QStringLiteral("Printer error: ") + name);
    }
}

void PrinterDestination::EndDoc() {
    if (!mPainter.isActive()) {
        return;
    }
    if (!mPainter.end()) {
        throw RuntimeError(kPrinterError, QStringLiteral("Printer error: the document was not printed"));
    }
    ++mDocumentsEnded;
}

const QPaintDevice& PrinterDestination::metricsDevice() const { return mPrinter; }

QPainter& PrinterDestination::painter() {
    startDocument();
    return mPainter;
}

QSizeF PrinterDestination::drawingAreaTwips() const {
    return PrintableAreaTwips(mPrinter);
}

double PrinterDestination::dotsPerInchX() const { return mPrinter.resolution(); }
double PrinterDestination::dotsPerInchY() const { return mPrinter.resolution(); }
