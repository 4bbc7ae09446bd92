#include "files/FileCommands.h"

#include "errors/ErrorTrap.h"
#include "fileaccess/FileAccess.h"
#include "files/WheelFile.h"
#include "files/WheelFileControls.h"
#include "files/WheelFileReader.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/RuntimeError.h"
#include "platform/SystemServices.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace {

const QString kProgramTitle = QStringLiteral("Lacewright");

// The dialogs' flags: the file must exist, the path must exist, no read-only box (Open); ask
// before overwriting, no read-only box, the path must exist (Save As).
constexpr long kOpenFlags = 6148;
constexpr long kSaveFlags = 2054;

QString showFileDialog(CommonDialog& oDialog, const QString& sTitle, const QString& sInitialName,
                       const QString& sFilter, long flags, int action) {
    QString result;
    try {
        oDialog.CancelError = true;
        oDialog.DialogTitle = sTitle;
        oDialog.FileName = sInitialName;
        oDialog.Filter = sFilter;
        oDialog.Flags = flags;
        oDialog.InitDir = SystemServices::ProgramFolder();
        oDialog.FilterIndex = 1;
        oDialog.MaxFileSize = 255;
        oDialog.DefaultExt = QStringLiteral("*.*");
        oDialog.HelpFile.clear();
        oDialog.HelpCommand = 1;
        oDialog.HelpContext = 0;
        oDialog.setAction(action);
        result = oDialog.FileName;
    } catch (const RuntimeError&) {
        // Cancel (32755) and any other failure of the dialog give an empty result.
        result.clear();
    }
    QCoreApplication::processEvents();
    return result;
}

WheelFile::WheelFields wheelOf(const frmLacewright& form) {
    WheelFile::WheelFields wheel;
    wheel.description = form.inputText(Input::Description);
    for (const auto& [input, field] : WheelFile::NumericInputFields) {
        wheel.input(field) = form.inputText(input);
    }
    for (const auto& [list, field] : WheelFile::ListPositionFields) {
        wheel.listPosition(field) = form.listIndex(list);
    }
    wheel.hub = form.pHub();
    wheel.rim = form.pRim();
    return wheel;
}

// Keeps an open file from outliving the procedure that opened it; a file that was not closed
// in the ordinary way is dropped, and the old file on disk stays as it was.
struct OpenFileGuard {
    short number = 0;
    ~OpenFileGuard() {
        if (number != 0) {
            modUtility::CloseFileQuietly(number);
        }
    }
};

// New: returns false when the trap answered Ignore.
bool fileNew(frmLacewright& form, ErrorTrap& trap) {
    return trap.run(
        ErrorTrap::each(kAllInputs, [&](Input input) { form.setInputText(input, QString()); }),
        ErrorTrap::each(kAllLists, [&](List list) { form.setListIndex(list, 2); }),
        [&] { form.setPHub(true); }, [&] { form.setPRim(false); },
        [&] {
            form.setFilename(FileCommands::UntitledPath());
            form.setWheelFile(QString());
        });
}

// Save writes where the wheel came from; a new wheel's file may already hold another wheel,
// which is replaced only when the user says so.
bool mayReplace(const frmLacewright& form, const QString& path) {
    const QFileInfo target(path);
    if (!target.exists() ||
        (!form.wheelFile().isEmpty() && target == QFileInfo(form.wheelFile()))) {
        return true;
    }
    return modUtility::ConfirmReplace(path);
}

// Open: returns false when the trap answered Ignore.
bool fileOpen(frmLacewright& form, ErrorTrap& trap) {
    QString path;
    return trap.run(
        [&] {
            path = modCommon::ShowOpenDialog(
                form.CMDialog(), QCoreApplication::translate("FileCommands", "Open File"),
                QStringLiteral("*.lwd"), FileCommands::WheelFilter());
        },
        [&] { return !path.isEmpty(); }, [&] { return OpenWheelFile(form, path); },
        [&] {
            form.setFilename(path);
            form.setChanged(false);
        });
}

bool fileSaveAs(frmLacewright& form, ErrorTrap& trap) {
    QString path;
    return trap.run(
        [&] {
            path = modCommon::ShowSaveDialog(
                form.CMDialog(), QCoreApplication::translate("FileCommands", "Save File As"),
                form.filename(), FileCommands::WheelFilter());
        },
        [&] { return !path.isEmpty(); }, [&] { form.subSaveFile(path); });
}

// The save question, when there is something to lose: false when the user cancelled.
bool mayDiscard(frmLacewright& form) {
    return !form.changed() || form.PromptedSaveOK();
}

// The File command itself: false when the trap answered Ignore.
bool fileCommand(frmLacewright& form, int index, const std::function<void()>& showPrintPreview,
                 ErrorTrap& trap) {
    switch (index) {
        case FileItem::New:
            return trap.run([&] { return mayDiscard(form); }, [&] { return fileNew(form, trap); });
        case FileItem::Open:
            return trap.run([&] { return mayDiscard(form); }, [&] { return fileOpen(form, trap); });
        case FileItem::Save:
            return trap.run([&] {
                if (mayReplace(form, form.filename())) {
                    form.subSaveFile(form.filename());
                }
            });
        case FileItem::SaveAs:
            return fileSaveAs(form, trap);
        case FileItem::Print:
            return !showPrintPreview || trap.run([&] { showPrintPreview(); });
        default:
            return true;
    }
}

}  // namespace

namespace modCommon {

QString ShowOpenDialog(CommonDialog& oDialog, const QString& sTitle, const QString& sInitialName,
                       const QString& sFilter) {
    return showFileDialog(oDialog, sTitle, sInitialName, sFilter, kOpenFlags, 1);
}

QString ShowSaveDialog(CommonDialog& oDialog, const QString& sTitle, const QString& sInitialName,
                       const QString& sFilter) {
    return showFileDialog(oDialog, sTitle, sInitialName, sFilter, kSaveFlags, 2);
}

}  // namespace modCommon

namespace FileCommands {

QString WheelFilter() {
    return QCoreApplication::translate("FileCommands",
                                       "Lacewright Files (*.lwd)|*.lwd|All Files (*.*)|*.*|");
}

QString UntitledPath() {
    return modUtility::StripBackslash(SystemServices::ProgramFolder()) + modUtility::Separator() +
           QStringLiteral("untitled.lwd");
}

void mnuFILE_Click(frmLacewright& form, int index, const std::function<void()>& showPrintPreview) {
    ErrorTrap trap(QStringLiteral("mnuFILE"));
    const int remembered = MousePointer::Get();
    MousePointer::Set(MousePointer::Hourglass);
    if (index == FileItem::Exit) {
        // Closing runs the close question; when the close goes ahead the unload step ends the
        // program. Either way the caption is not set again.
        trap.run([&] { form.close(); }, [&] { MousePointer::Set(remembered); });
        return;
    }
    trap.run([&] { return fileCommand(form, index, showPrintPreview, trap); },
             [&] { form.setWindowTitle(form.funCaption()); },
             [&] { MousePointer::Set(remembered); });
}

bool PromptedSaveOK(frmLacewright& form) {
    ErrorTrap trap(QStringLiteral("PromptedSaveOK"));
    bool answer = false;
    int reply = MsgBox::Cancel;
    trap.run(
        [&] {
            reply = MsgBox::Show(QCoreApplication::translate("FileCommands",
                                                             "Information for this wheel has "
                                                             "changed. Do you wish to save the "
                                                             "changes?"),
                                 MsgBox::YesNoCancel | MsgBox::Exclamation, kProgramTitle);
        },
        // Yes saves the wheel first, No goes on without saving it, Cancel keeps it.
        [&] {
            answer = reply == MsgBox::Yes || reply == MsgBox::No;
            return reply == MsgBox::Yes;
        },
        // Cancel in the replace question keeps the wheel: the command that asked does not go
        // on to drop it.
        [&] {
            answer = mayReplace(form, form.filename());
            return answer;
        },
        [&] { form.subSaveFile(form.filename()); });
    return answer;
}

void subSaveFile(frmLacewright& form, const QString& sFilename) {
    ErrorTrap trap(QStringLiteral("subSaveFile"));
    const QString folder = modUtility::PathOnly(sFilename);
    const QString name = modUtility::FileNameOnly(sFilename);
    OpenFileGuard file;
    QByteArray line;
    trap.run([&] { file.number = modUtility::OpenFileChecked(folder, name, "Output"); },
             [&] { return file.number != 0; }, [&] { line = WheelFile::Line(wheelOf(form)); },
             // The new contents replace the old file only once they are complete. A failure
             // drops the half-written file; trying again writes it anew from the start.
             [&] {
                 if (file.number == 0) {
                     file.number = modUtility::OpenFileChecked(folder, name, "Output");
                     if (file.number == 0) {
                         return false;
                     }
                 }
                 try {
                     modUtility::PrintLine(file.number, line);
                     const short number = file.number;
                     file.number = 0;
                     modUtility::CloseFile(number);
                 } catch (...) {
                     modUtility::CloseFileQuietly(file.number);
                     file.number = 0;
                     throw;
                 }
                 return true;
             },
             [&] {
                 form.setFilename(sFilename);
                 form.setWheelFile(sFilename);
                 form.setChanged(false);
             });
}

}  // namespace FileCommands

namespace {

class FileSaveQuestion final : public frmLacewright::SaveQuestion {
public:
    explicit FileSaveQuestion(frmLacewright& form) : mForm(form) {}
    bool PromptedSaveOK() override { return FileCommands::PromptedSaveOK(mForm); }

private:
    frmLacewright& mForm;
};

}  // namespace

void InstallFileCommands(frmLacewright& form, std::function<void()> showPrintPreview) {
    QObject::connect(&form, &frmLacewright::fileMenuChosen, &form,
                     [&form, preview = std::move(showPrintPreview)](int index) {
                         FileCommands::mnuFILE_Click(form, index, preview);
                     });
    QObject::connect(&form, &frmLacewright::saveFileRequested, &form,
                     [&form](const QString& path) { FileCommands::subSaveFile(form, path); });
    form.setSaveQuestion(std::make_unique<FileSaveQuestion>(form));
}
