// Prints the report of the worked-example wheel through the print preview's Print command, as
// a user would with the copies given, and optionally keeps the paper image or shows the preview.
// Used by the end-to-end test through the system's print spooler and for looking at the page.
//
//   lw_print_report [--copies N] [--decimals N] [--letter] [--output FILE.pdf]
//                   [--paper FILE.png] [--preview] [--wait]
//
// Without --output the report goes to the default printer; --letter sets Letter paper. With
// --wait the program stops before printing until a line arrives on its standard input, so that
// the print spooler can be changed in between. Any message box (a printer error among them) is
// written to standard error and makes the program fail.

#include "document/frmLacewright.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/SystemServices.h"
#include "report/PictureSurface.h"
#include "report/frmPRINTFORM.h"
#include "tests/support/LoadedWindow.h"
#include "tests/support/WorkedExample.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills the window while it is hidden (no pass computes), then shows it and recalculates once.
void showWorkedExample(frmLacewright& window, short decimals) {
    LoadedWindow::SetUp(window, decimals);
    window.setPHub(true);
    window.setPRim(false);
    window.setInputText(Input::Description, WorkedExample::LongDescription);
    LoadedWindow::SetWorkedExample(window);
    LoadedWindow::Show(window);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOptions(
        {{QStringLiteral("copies"), QStringLiteral("copies to print"), QStringLiteral("n"),
          QStringLiteral("1")},
         {QStringLiteral("decimals"), QStringLiteral("decimal places"), QStringLiteral("n"),
          QStringLiteral("2")},
         {QStringLiteral("letter"), QStringLiteral("Letter paper")},
         {QStringLiteral("output"), QStringLiteral("print to this PDF file"),
          QStringLiteral("file")},
         {QStringLiteral("paper"), QStringLiteral("save the paper image"), QStringLiteral("file")},
         {QStringLiteral("preview"), QStringLiteral("show the preview")},
         {QStringLiteral("wait"), QStringLiteral("wait for a line on standard input to print")}});
    options.process(app);

    QTemporaryDir folder;
    SystemServices::setProgramFolder(folder.path());
    SettingsStore::setStoreFile(folder.filePath(QStringLiteral("settings.ini")));
    bool failed = false;
    MsgBox::setResponder([&failed](const QString& text, int style, const QString&) {
        std::fprintf(
            stderr, "message box: %s\n",
            qPrintable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" | "))));
        failed = true;
        return (style & 7) == MsgBox::AbortRetryIgnore ? static_cast<int>(MsgBox::Ignore)
                                                       : static_cast<int>(MsgBox::OK);
    });

    frmLacewright window;
    showWorkedExample(window,
                      static_cast<short>(options.value(QStringLiteral("decimals")).toInt()));
    window.setFilename(folder.filePath(QStringLiteral("touring-rear.lwd")));

    QPrinter& printer = ThePrinter();
    if (options.isSet(QStringLiteral("letter"))) {
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }
    if (options.isSet(QStringLiteral("output"))) {
        printer.setOutputFileName(options.value(QStringLiteral("output")));
    }
    const int copies = options.value(QStringLiteral("copies")).toInt();
    CommonDialog::setHook([copies](CommonDialog& dialog, CommonDialog::Kind kind) {
        if (kind == CommonDialog::Kind::Print) {
            dialog.Copies = copies;
        }
        return true;
    });

    frmPRINTFORM form([&window] { return ReportContentOf(window); }, printer, &window);
    form.Form_Load();
    if (options.isSet(QStringLiteral("paper"))) {
        form.picPAPER()->Picture().save(options.value(QStringLiteral("paper")));
    }
    if (options.isSet(QStringLiteral("preview"))) {
        CommonDialog::setHook({});
        form.exec();
    } else if (copies > 0) {
        if (options.isSet(QStringLiteral("wait"))) {
            std::printf("ready\n");
            std::fflush(stdout);
            char line[16];
            if (std::fgets(line, sizeof line, stdin) == nullptr) {
                return 1;
            }
        }
        form.cmdBUTTON_Click(PreviewButton::Print);
    }
    return failed ? 1 : 0;
}
