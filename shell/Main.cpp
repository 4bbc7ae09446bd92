#include "shell/Main.h"

#include "errors/ErrorTrap.h"
#include "platform/MousePointer.h"
#include "resources/Pictures.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindowSteps.h"
#include "shell/StartUpStyle.h"
#include "shell/frmSPLASH.h"

#include <QCoreApplication>

namespace {

// A window that became active while it was disabled has no control with the focus, and its
// enabling does not choose one: the keyboard would go nowhere. Give it to the first control of
// the tab order, as a window that opens does.
void giveFirstControlTheFocus(QWidget& window) {
    if (window.focusWidget() != nullptr) {
        return;
    }
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && w->isVisibleTo(&window)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

}  // namespace

namespace modMain {

std::unique_ptr<frmLacewright> Main(const QString& commandLine) {
    StartUpStyle::Install();
    ErrorTrap trap(QStringLiteral("Main"));
    std::unique_ptr<frmSPLASH> splash;
    std::unique_ptr<frmLacewright> form;
    trap.run([&] { MousePointer::Set(MousePointer::ArrowHourglass); },
             [&] { splash = std::make_unique<frmSPLASH>(); },
             [&] {
                 splash->setPicture(Pictures::Render(Pictures::SpokedWheel,
                                                     Pictures::LogicalSize(Pictures::SpokedWheel),
                                                     splash->devicePixelRatioF()));
             },
             [&] {
                 splash->show();
                 splash->repaint();
                 // On a window system that shows windows only when its events run, the splash would
                 // otherwise appear only after everything has loaded.
                 (void)splash->waitUntilPainted();
             },
             [&] {
                 AppHelp::SetHelpFile(AppHelp::DefaultHelpFile());
                 HelpWindow::Register();
             },
             [&] {
                 if (!form) {
                     // The window is made hidden and disabled; only the end of start-up enables it.
                     form = std::make_unique<frmLacewright>();
                     form->setEnabled(false);
                     MainWindowSteps::InstallCommands(*form);
                     MainWindowSteps::Form_Load(*form, commandLine);
                 }
                 form->show();
             },
             [&] {
                 splash->raise();
                 splash->repaint();
             },
             [&] { splash->setEnabled(false); }, [&] { form->subCalculate(); },
             [&] { MousePointer::Set(MousePointer::Default); },
             [&] {
                 QCoreApplication::processEvents();
                 splash.reset();
             },
             [&] {
                 form->setEnabled(true);
                 giveFirstControlTheFocus(*form);
                 form->raise();
                 form->activateWindow();
             });
    return form;
}

}  // namespace modMain
