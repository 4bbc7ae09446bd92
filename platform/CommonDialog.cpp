/*
 * Sends the file and print requests through run(), which uses the installed hook if there is one
 * and otherwise the real dialog. Help bypasses run(), so it neither reaches the hook nor raises
 * the cancel error. The hook and the help viewer are static, shared by all dialog objects.
 */
#include "platform/CommonDialog.h"

#include "platform/RuntimeError.h"

namespace {

CommonDialog::Hook& hook() {
    static CommonDialog::Hook instance;
    return instance;
}

CommonDialog::HelpViewer& helpViewer() {
    static CommonDialog::HelpViewer instance;
    return instance;
}

}  // namespace

void CommonDialog::setHook(Hook h) {
    hook() = std::move(h);
}
void CommonDialog::setHelpViewer(HelpViewer viewer) {
    helpViewer() = std::move(viewer);
}

void CommonDialog::setAction(int action) {
    switch (action) {
        case 1:
            ShowOpen();
            break;
        case 2:
            ShowSave();
            break;
        case 3:
        case 5:
            ShowPrinter();
            break;
        case 6:
            ShowHelp();
            break;
        default:
            RuntimeErrors::raise(RuntimeErrors::InvalidPropertyValue);
    }
}

void CommonDialog::ShowOpen() {
    run(Kind::Open);
}
void CommonDialog::ShowSave() {
    run(Kind::SaveAs);
}
void CommonDialog::ShowPrinter() {
    // The whole value is compared: 64 combined with another bit, such as 66, shows the print
    // dialog.
    run(Flags == 64 ? Kind::PrintSetup : Kind::Print);
}

void CommonDialog::ShowHelp() {
    if (helpViewer()) {
        helpViewer()(HelpFile, HelpCommand, HelpContext);
    }
}

void CommonDialog::run(Kind kind) {
    bool accepted = false;
    if (hook()) {
        accepted = hook()(*this, kind);
    } else if (kind == Kind::Open || kind == Kind::SaveAs) {
        accepted = runFileDialog(kind);
    } else {
        accepted = runPrintDialog(kind);
    }
    // Without CancelError a cancelled dialog returns normally; the real file dialog then leaves
    // FileName unchanged.
    if (!accepted && CancelError) {
        RuntimeErrors::raise(RuntimeErrors::DialogCancelled);
    }
}
