/*
 * Turns a Help menu choice or the F1 key into a request on the window's common dialog. Each
 * request first fills in the help file and the command, and for a topic its number, and calls
 * ShowHelp last, because that call acts on what the dialog holds by then. The About box is the one
 * choice that bypasses the dialog.
 */
#include "shell/HelpMenu.h"

#include "document/frmLacewright.h"
#include "errors/ErrorTrap.h"
#include "platform/CommonDialog.h"
#include "resources/Pictures.h"
#include "shell/HelpWindow.h"
#include "shell/frmSPLASH.h"

#include <QApplication>
#include <QShortcut>

namespace HelpMenu {
namespace {

void showAbout(frmLacewright& form) {
    frmSPLASH about(&form);
    about.setPicture(Pictures::Render(Pictures::SpokedWheel,
                                      Pictures::LogicalSize(Pictures::SpokedWheel),
                                      about.devicePixelRatioF()));
    // exec returns only when the box is closed, so the local object outlives its use.
    about.exec();
}

}  // namespace

void mnuHELP_Click(frmLacewright& form, int index) {
    ErrorTrap trap(QStringLiteral("mnuHELP"));
    CommonDialog& dialog = form.CMDialog();
    switch (index) {
        case HelpItem::Contents:
            // HelpContext keeps its earlier value here, since the help viewer ignores the number
            // for Contents.
            trap.run([&] { dialog.HelpFile = AppHelp::HelpFile(); },
                     [&] { dialog.HelpCommand = HelpWindow::Contents; },
                     [&] { dialog.ShowHelp(); });
            return;
        case HelpItem::Support:
            trap.run([&] { dialog.HelpFile = AppHelp::HelpFile(); },
                     [&] { dialog.HelpCommand = HelpWindow::Topic; },
                     [&] { dialog.HelpContext = SupportTopic; }, [&] { dialog.ShowHelp(); });
            return;
        case HelpItem::About:
            trap.run([&] { showAbout(form); });
            return;
        default:
            return;
    }
}

void ShowContextHelp(frmLacewright& form, const QWidget* focused) {
    ErrorTrap trap(QStringLiteral("mnuHELP"));
    const int context = frmLacewright::helpContextOf(focused);
    CommonDialog& dialog = form.CMDialog();
    trap.run(
        [&] {
            dialog.HelpFile = AppHelp::HelpFile();
            // A context of 0 or less means no topic: 7 asks for topic 7, 0 for the contents.
            dialog.HelpCommand = context > 0 ? HelpWindow::Topic : HelpWindow::Contents;
            dialog.HelpContext = context;
        },
        [&] { dialog.ShowHelp(); });
}

void QuitHelp(CommonDialog& dialog) {
    dialog.HelpFile = AppHelp::HelpFile();
    dialog.HelpCommand = HelpWindow::Quit;
    dialog.ShowHelp();
}

void InstallContextHelp(frmLacewright& form) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &form);
    f1->setContext(Qt::WindowShortcut);
    // The focus is looked up at each key press, not when the shortcut is made.
    QObject::connect(f1, &QShortcut::activated, &form,
                     [&form] { ShowContextHelp(form, QApplication::focusWidget()); });
}

}  // namespace HelpMenu
