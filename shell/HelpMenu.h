#pragma once

class CommonDialog;
class frmLacewright;
class QWidget;

// The Help menu of the main window, F1 help by the focused control's topic, and the request
// that closes the help window at exit.
namespace HelpMenu {

inline constexpr long SupportTopic = 13;

// mnuHELP_Click: the contents, the support topic, the About box (modal).
void mnuHELP_Click(frmLacewright& form, int index);

// F1: the topic of the control (or of the nearest control holding it); the contents when it
// has none.
void ShowContextHelp(frmLacewright& form, const QWidget* focused);

// Tells the help window that the program no longer needs the help file (help command 2).
void QuitHelp(CommonDialog& dialog);

// Makes F1 open the help of the focused control of the window.
void InstallContextHelp(frmLacewright& form);

}  // namespace HelpMenu
