#pragma once

#include "document/frmLacewright.h"

#include <QString>

#include <functional>

class CommonDialog;

namespace modCommon {

// Show the Open or the Save As dialog with the wheel-file settings and return the chosen full
// path; an empty text when the user cancelled or the dialog failed.
QString ShowOpenDialog(CommonDialog& oDialog, const QString& sTitle, const QString& sInitialName,
                       const QString& sFilter);
QString ShowSaveDialog(CommonDialog& oDialog, const QString& sTitle, const QString& sInitialName,
                       const QString& sFilter);

}  // namespace modCommon

namespace FileCommands {

// "Lacewright Files (*.lwd)|*.lwd|All Files (*.*)|*.*|"
QString WheelFilter();
// The path of a new wheel: "untitled.lwd" in the program folder.
QString UntitledPath();

// The File menu: New, Open, Save, Save As, Print, Exit.
void mnuFILE_Click(frmLacewright& form, int index, const std::function<void()>& showPrintPreview);
// The save question; true when the caller may go on.
bool PromptedSaveOK(frmLacewright& form);
// Writes the window's wheel to the full path.
void subSaveFile(frmLacewright& form, const QString& sFilename);

}  // namespace FileCommands

// Installs the File commands on the window: its File menu, writer and save question. Print
// calls showPrintPreview and does nothing while it is empty. The window's other commands (Help
// menu, unload step) stay as they are.
void InstallFileCommands(frmLacewright& form, std::function<void()> showPrintPreview);
