/*
 * Builds the main window for the shell tests and connects it to a recorded end of run, a settings
 * store and a folder for wheel files. A test stores settings and writes wheels first, then calls
 * loadAndShow, because the load step comes before the window is shown.
 */
#include "tests/shell/ShellFixture.h"

#include "shell/HelpWindow.h"
#include "shell/MainWindowSteps.h"
#include "shell/WindowSettings.h"
#include "tests/support/LoadedWindow.h"

#include <QTest>

QByteArray WheelLine(const QString& description) {
    return "\"Lacewright 96.05.31\", \"" + description.toUtf8() +
           "\", 38.00, 38.00, 17.50, 17.50, 100.00, 595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, "
           "-1, 0\r\n";
}

ShellFixture::ShellFixture() : mForm(std::make_unique<frmLacewright>()) {
    // The hook captures this fixture, so the destructor has to clear it.
    MainWindowSteps::setEndRunHook([this] { mRunEnded = true; });
    MainWindowSteps::InstallCommands(*mForm);
    AppHelp::SetHelpFile(QStringLiteral(LW_HELP_SOURCE));
}

void ShellFixture::restart() {
    // The new window is built before the assignment destroys the old one, so both exist for a
    // moment.
    mForm = std::make_unique<frmLacewright>();
    mRunEnded = false;
    MainWindowSteps::InstallCommands(*mForm);
}

ShellFixture::~ShellFixture() {
    MainWindowSteps::setEndRunHook({});
}

void ShellFixture::store(const QString& key, const QString& value) {
    WindowSettings::Write(key, value);
}

QString ShellFixture::stored(const QString& key) const {
    return WindowSettings::Read(key, QStringLiteral("<absent>"));
}

QString ShellFixture::writeWheel(const QString& fileName, const QString& description) {
    mEnvironment.writeFile(fileName, WheelLine(description));
    return mEnvironment.path(fileName);
}

void ShellFixture::loadAndShow(const QString& commandLine) {
    MainWindowSteps::Form_Load(*mForm, commandLine);
    LoadedWindow::Show(*mForm);
}
