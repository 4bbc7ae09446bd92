#include "report/ReportPdf.h"

#include "report/PrinterDestination.h"
#include "report/ReportOutput.h"

#include <QFile>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>

bool WriteReportPdf(const ReportContent& content, const QString& fileName,
                    QPageSize::PageSizeId paper, QString& reason) {
    // The printer writes its file as it goes; it writes into a private folder, and only the
    // finished document is copied to its place.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        reason = scratch.errorString();
        return false;
    }
    const QString draft = scratch.filePath(QStringLiteral("report.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(draft);
        printer.setPageSize(QPageSize(paper));
        // As the print preview sets the printer before it prints.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setDocName(QStringLiteral("Lacewright"));
        PrinterDestination destination(printer);
        ReportOutput::DrawOutput(destination, content, printer);
        if (destination.documentsEnded() != 1) {
            reason = QStringLiteral("the report could not be drawn");
            return false;
        }
    }
    QFile finished(draft);
    if (!finished.open(QIODevice::ReadOnly)) {
        reason = finished.errorString();
        return false;
    }
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly) || target.write(finished.readAll()) != finished.size() ||
        !target.commit()) {
        reason = target.errorString();
        return false;
    }
    return true;
}
