#include "platform/CommonDialog.h"
#include "platform/Printer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

QPrinter& ThePrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool CommonDialog::runPrintDialog(Kind kind) {
    QPrinter& printer = ThePrinter();
    if (kind == Kind::PrintSetup) {
        QPageSetupDialog dialog(&printer, mOwner);
        return dialog.exec() == QDialog::Accepted;
    }
    // Only the number of copies is taken from the print dialog; the printer keeps its settings
    // unless PrinterDefault asks for the choices to stay.
    QPrinter scratch(QPrinter::HighResolution);
    QPrinter& target = PrinterDefault ? printer : scratch;
    if (!PrinterDefault) {
        scratch.setPrinterName(printer.printerName());
        scratch.setOutputFileName(printer.outputFileName());
    }
    target.setCopyCount(1);
    QPrintDialog dialog(&target, mOwner);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    Copies = target.copyCount();
    if (!PrinterDefault) {
        printer.setPrinterName(scratch.printerName());
        printer.setOutputFileName(scratch.outputFileName());
        printer.setOutputFormat(scratch.outputFormat());
    }
    return true;
}
