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
    (void)(trap.step([&] { MousePointer::Set(MousePointer::ArrowHourglass); }) && trap.step([&] {
        splash = std::make_unique<frmSPLASH>();
    }) && trap.step([&] {
        splash->setPicture(Pictures::Render(Pictures::SpokedWheel,
                                            Pictures::LogicalSize(Pictures::SpokedWheel),
                                            splash->devicePixelRatioF()));
    }) && trap.step([&] {
        splash->show();
        splash->repaint();
        // On a window system that shows windows only when its events run, the splash would
        // otherwise appear only after everything has loaded.
        (void)splash->waitUntilPainted();
    }) && trap.step([&] {
        AppHelp::SetHelpFile(AppHelp::DefaultHelpFile());
        HelpWindow::Register();
    }) && trap.step([&] {
        if (!form) {
            // The window is made hidden and disabled; only the end of start-up enables it.
            form = std::make_unique<frmLacewright>();
            form->setEnabled(false);
            MainWindowSteps::InstallCommands(*form);
            MainWindowSteps::Form_Load(*form, commandLine);
        }
        form->show();
    }) && trap.step([&] {
        splash->raise();
        splash->repaint();
    }) && trap.step([&] { splash->setEnabled(false); }) &&
           trap.step([&] { form->subCalculate(); }) &&
           trap.step([&] { MousePointer::Set(MousePointer::Default); }) && trap.step([&] {
               QCoreApplication::processEvents();
               splash.reset();
           }) &&
           trap.step([&] {
               form->setEnabled(true);
               giveFirstControlTheFocus(*form);
               form->raise();
               form->activateWindow();
           }));
    return form;
}

}  // namespace modMain
