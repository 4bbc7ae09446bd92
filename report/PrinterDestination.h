#pragma once

#include "report/ReportDestination.h"

#include <QPainter>

class QPrinter;

// The printable area of the printer's page, in twips.
QSizeF PrintableAreaTwips(const QPrinter& printer);

// The printer as a destination: a document starts with startDocument() (or the first drawing)
// and EndDoc() releases it to the printer as one document.
class PrinterDestination : public ReportDestination {
public:
    explicit PrinterDestination(QPrinter& printer);
    ~PrinterDestination() override;

    bool isPrinter() const override { return true; }
    QPrinter& printer() const { return mPrinter; }

    // Opens a document on the printer. A printer that cannot be opened (none installed, an
    // output file that cannot be written) is run-time error 482 "Printer error".
    void startDocument();
    bool documentOpen() const { return mPainter.isActive(); }
    void EndDoc() override;

    // How many documents EndDoc has released so far.
    int documentsEnded() const { return mDocumentsEnded; }

protected:
    const QPaintDevice& metricsDevice() const override;
    QPainter& painter() override;
    QSizeF drawingAreaTwips() const override;
    double dotsPerInchX() const override;
    double dotsPerInchY() const override;

private:
    QPrinter& mPrinter;
    QPainter mPainter;
    int mDocumentsEnded = 0;
};
