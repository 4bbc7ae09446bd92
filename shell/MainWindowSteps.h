#pragma once

#include <QString>

#include <functional>

class frmLacewright;

// The main window's load and unload steps, and the commands the shell gives the window.
namespace MainWindowSteps {

// Gives the window its File commands (Print through the print preview), the Help menu, F1
// help and the unload step.
void InstallCommands(frmLacewright& form);

// The load step: component check, position, decimal places, the last file, the calculator's
// constants, the wheel to start with (the command line's, the last one, or a new one) and the
// caption. The component version is the one the window's tab control reports.
void Form_Load(frmLacewright& form, const QString& commandLine);
void Form_Load(frmLacewright& form, const QString& commandLine, int componentVersion);

// The unload step once a close goes ahead: hides the window, stores the settings and closes
// the help window. The run then ends (EndRun), whatever the step could do.
void Form_Unload(frmLacewright& form);

// Ends the run after a regular close: the event loop returns and the program ends with it.
// Tests replace it; an empty function restores the real ending.
void EndRun();
void setEndRunHook(std::function<void()> hook);

}  // namespace MainWindowSteps
