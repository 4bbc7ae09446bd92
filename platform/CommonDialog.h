#pragma once

#include <QString>

#include <functional>

class QWidget;

// The common dialog: callers set its properties, then ask it to show a dialog and read the
// result back. With CancelError set, a dialog the user cancels raises run-time error 32755.
class CommonDialog {
public:
    enum class Kind { Open, SaveAs, Print, PrintSetup };

    // File dialogs
    bool CancelError = false;
    QString DialogTitle;
    QString FileName;
    QString Filter;  // "Shown name|pattern|Shown name|pattern|"
    long Flags = 0;
    QString InitDir;
    int FilterIndex = 0;
    int MaxFileSize = 256;
    QString DefaultExt;
    // Help requests
    QString HelpFile;
    int HelpCommand = 0;  // 1 topic by context, 2 quit, 3 contents
    long HelpContext = 0;
    // Print dialogs
    bool PrinterDefault = true;
    int Copies = 1;

    explicit CommonDialog(QWidget* owner = nullptr) : mOwner(owner) {}

    // Action 1 shows the Open dialog, 2 the Save As dialog.
    void setAction(int action);
    void ShowOpen();
    void ShowSave();
    // Flags 64 shows the printer setup, anything else the print dialog.
    void ShowPrinter();
    // Hands HelpFile, HelpCommand and HelpContext to the help viewer.
    void ShowHelp();

    QWidget* owner() const { return mOwner; }

    // Tests replace the real dialogs: the hook fills the results (FileName, Copies) and answers
    // false for a cancelled dialog. An empty hook restores the real dialogs.
    using Hook = std::function<bool(CommonDialog& dialog, Kind kind)>;
    static void setHook(Hook hook);

    // The program's help window registers itself here.
    using HelpViewer = std::function<void(const QString& file, int command, long context)>;
    static void setHelpViewer(HelpViewer viewer);

private:
    void run(Kind kind);
    bool runFileDialog(Kind kind);
    // Save As onto an existing file: asks in plain text; true when the user answers Yes.
    bool confirmOverwrite(const QString& path) const;
    bool runPrintDialog(Kind kind);  // defined with the printer support

    QWidget* mOwner;
};
