/*
 * Ties the main window to its commands and carries its state from one run to the next. Form_Load
 * reads the stored settings, places the window and opens the first wheel; Form_Unload writes the
 * settings back. Positions are stored in twips while the window works in pixels, so each passage
 * between them converts. Start-up calls InstallCommands before Form_Load, and a close runs
 * Form_Unload before EndRun, so that the settings are written before the event loop is told to
 * stop.
 */
#include "shell/MainWindowSteps.h"

#include "calc/clsLacewright.h"
#include "document/frmLacewright.h"
#include "errors/ErrorTrap.h"
#include "files/FileCommands.h"
#include "files/WheelFileReader.h"
#include "platform/IndexTab.h"
#include "platform/Twips.h"
#include "report/PrintPreview.h"
#include "shell/FileExists.h"
#include "shell/HelpMenu.h"
#include "shell/OldComponent.h"
#include "shell/WindowSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>

namespace MainWindowSteps {
namespace {

// The hook is empty until a caller sets one, and empty means the real ending.
std::function<void()>& endRunHook() {
    static std::function<void()> hook;
    return hook;
}

// The designed size of the window: its layout fixes it before the window is first shown.
QSize designedSize(frmLacewright& form) {
    if (form.layout() != nullptr) {
        form.layout()->activate();
    }
    return form.frameGeometry().size();
}

}  // namespace

void InstallCommands(frmLacewright& form) {
    InstallFileCommands(form, [&form] { ShowPrintPreview(form); });
    QObject::connect(&form, &frmLacewright::helpMenuChosen, &form,
                     [&form](int index) { HelpMenu::mnuHELP_Click(form, index); });
    QObject::connect(&form, &frmLacewright::unloadRequested, &form, [&form] {
        Form_Unload(form);
        EndRun();
    });
    HelpMenu::InstallContextHelp(form);
}

// Takes the version from the window's own component; the longer overload lets a caller supply
// another one.
void Form_Load(frmLacewright& form, const QString& commandLine) {
    Form_Load(form, commandLine, form.vsiLacewright()->Version());
}

void Form_Load(frmLacewright& form, const QString& commandLine, int componentVersion) {
    ErrorTrap trap(QStringLiteral("Load"));
    // Both edges are declared outside the steps because one step reads each and a later one uses
    // them. An edge whose step ends early stays 0.
    long left = 0;
    long top = 0;
    trap.run(
        [&] {
            // A version equal to the minimum passes; a lower one is reported, and the report ends
            // the program.
            if (componentVersion < modMain::kMinimumComponentVersion) {
                modMain::ReportOldComponent(modMain::ComponentName());
            }
        },
        [&] {
            // The size serves only the fallback position, which centres the window on the screen.
            // It is converted to twips first, to match the screen width and the stored edge.
            const QSize size = designedSize(form);
            left = WindowSettings::ToLong(
                WindowSettings::Read(WindowSettings::kLeft,
                                     QString::number(WindowSettings::CentredEdge(
                                         Twips::screenWidth(), Twips::fromPixelsX(size.width())))));
        },
        [&] {
            const QSize size = designedSize(form);
            top = WindowSettings::ToLong(WindowSettings::Read(
                WindowSettings::kTop,
                QString::number(WindowSettings::CentredEdge(Twips::screenHeight(),
                                                            Twips::fromPixelsY(size.height())))));
        },
        [&] {
            // Needs both edges, so it follows the two reads; move() expects pixels.
            form.move(Twips::toPixelsX(static_cast<int>(left)),
                      Twips::toPixelsY(static_cast<int>(top)));
        },
        [&] {
            form.setPDecimals(WindowSettings::ToShort(
                WindowSettings::Read(WindowSettings::kDecimalPlaces, QStringLiteral("1"))));
        },
        [&] {
            // Only the name is set here. The file is opened further down, after the command line
            // has had its chance to replace the name.
            form.setFilename(
                WindowSettings::Read(WindowSettings::kLastFile, WindowSettings::DefaultLastFile()));
        },
        [&] {
            // The constants are set before a wheel is opened and before start-up asks for the
            // first calculation.
            form.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
            form.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
        },
        [&] {
            for (const List list : kAllLists) {
                form.setLastListIndex(list, -1);
            }
        },
        [&] {
            // Kept as a full path: the wheel is saved back where it was found, and the next start
            // finds it again from any folder.
            if (modMain::FileExists(commandLine)) {
                // The whole command line is taken as one path, so a name with blanks in it works,
                // while two file names together match no file. In that case the last file's name
                // stands.
                form.setFilename(QFileInfo(commandLine).absoluteFilePath());
            }
        },
        [&] {
            // Tested afresh, because the name may still be that of the last run, whose file can
            // have been moved or deleted since. Then a new wheel is started.
            if (modMain::FileExists(form.filename())) {
                // A file the reader refuses starts a new wheel by itself: the window holds none.
                (void)OpenWheelFile(form, form.filename());
            } else {
                form.mnuFILE_Click(FileItem::New);
            }
            // Comes after the wheel is in place, so that filling the window during the load does
            // not count as a change by the user.
            form.setChanged(false);
        },
        [&] { form.setWindowTitle(form.funCaption()); });
}

// Each setting is written in a step of its own, after the window has been hidden.
void Form_Unload(frmLacewright& form) {
    ErrorTrap trap(QStringLiteral("Unload"));
    trap.run([&] { form.hide(); },
             [&] {
                 WindowSettings::Write(
                     WindowSettings::kHeight,
                     QString::number(Twips::fromPixelsY(form.frameGeometry().height())));
             },
             [&] {
                 // x() and y() give the corner of the window frame, the same point that move()
                 // sets in Form_Load, so the position does not shift by the frame's width from run
                 // to run.
                 WindowSettings::Write(WindowSettings::kLeft,
                                       QString::number(Twips::fromPixelsX(form.x())));
             },
             [&] {
                 WindowSettings::Write(WindowSettings::kTop,
                                       QString::number(Twips::fromPixelsY(form.y())));
             },
             [&] {
                 WindowSettings::Write(
                     WindowSettings::kWidth,
                     QString::number(Twips::fromPixelsX(form.frameGeometry().width())));
             },
             [&] {
                 WindowSettings::Write(WindowSettings::kDecimalPlaces,
                                       QString::number(form.decimals()));
             },
             [&] { WindowSettings::Write(WindowSettings::kLastFile, form.filename()); },
             [&] { HelpMenu::QuitHelp(form.CMDialog()); });
}

void EndRun() {
    // A hook takes the place of the exit entirely, so the event loop keeps running.
    if (endRunHook()) {
        endRunHook()();
        return;
    }
    // This only tells the event loop to return; the code after this call still runs.
    QCoreApplication::exit(0);
}

void setEndRunHook(std::function<void()> hook) {
    endRunHook() = std::move(hook);
}

}  // namespace MainWindowSteps
