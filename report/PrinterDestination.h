#pragma once

#include "report/ReportDestination.h"

#include <QPainter>

class QPrinter;

// The printable area of the printer's page, in twips: the paper less the margins the printer
// cannot print on (none for a PDF file), whatever page margins were set.
QSizeF PrintableAreaTwips(const QPrinter& printer);

// The printer as a destination: a document starts with startDocument() (or the first drawing)
// and EndDoc() releases it to the printer as one document. A document of several pages ends a
// page at each EndDoc() and is released at the last. A document for a print queue is released
// only when the spooler has taken it as a job.
class PrinterDestination : public ReportDestination {
public:
    explicit PrinterDestination(QPrinter& printer, int pages = 1);
    ~PrinterDestination() override;

    bool isPrinter() const override { return true; }
    QPrinter& printer() const { return mPrinter; }

    // Opens a document on the printer, drawn on from the printable area's corner. A printer that
    // cannot be opened (none installed, an output file that cannot be written, a spooler that
    // does not answer) is run-time error 482 "Printer error".
    void startDocument();
    bool documentOpen() const { return mPainter.isActive(); }
    void EndDoc() override;

    // How many documents EndDoc has released, and how many pages it has ended, so far.
    int documentsEnded() const { return mDocumentsEnded; }
    int pagesEnded() const { return mPagesEnded; }

protected:
    const QPaintDevice& metricsDevice() const override;
    QPainter& painter() override;
    QSizeF drawingAreaTwips() const override;
    double dotsPerInchX() const override;
    double dotsPerInchY() const override;

private:
    bool toQueue() const;
    void endDocument();

    QPrinter& mPrinter;
    QPainter mPainter;
    int mPages;
    int mPagesEnded = 0;
    int mDocumentsEnded = 0;
    int mLastJob = 0;  // the queue's last job before the document was opened
};
