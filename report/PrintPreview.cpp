/*
 * Loads the preview form, then runs it; its content callback borrows the window throughout.
 */
#include "report/PrintPreview.h"

#include "document/frmLacewright.h"
#include "platform/Printer.h"
#include "report/frmPRINTFORM.h"

void ShowPrintPreview(frmLacewright& window) {
    frmPRINTFORM form([&window] { return ReportContentOf(window); }, ThePrinter(), &window);
    form.Form_Load();
    form.exec();
}
