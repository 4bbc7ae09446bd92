#pragma once

#include "document/frmLacewright.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A wheel file's line (with its CR LF) holding the description; the rest is a front wheel of
// 32 spokes laced three-cross.
QByteArray WheelLine(const QString& description);

// A main window with the shell's commands, before its load step, in a private environment.
// The end of the run is recorded instead of ending the test program.
class ShellFixture {
public:
    ShellFixture();
    ~ShellFixture();

    frmLacewright& form() { return *mForm; }
    TestSupport::Environment& environment() { return mEnvironment; }
    TestSupport::ScriptedMessageBoxes& boxes() { return mBoxes; }
    bool runEnded() const { return mRunEnded; }

    // Stores a setting as a previous run would have left it.
    void store(const QString& key, const QString& value);
    // The stored setting, or "<absent>".
    QString stored(const QString& key) const;
    // Writes a wheel file into the program folder and returns its full path.
    QString writeWheel(const QString& fileName, const QString& description);

    // A fresh window in the same environment, as the next start of the program makes it.
    void restart();
    // Runs the load step and shows the window as start-up does, then the first recalculation.
    void loadAndShow(const QString& commandLine = QString());

private:
    TestSupport::Environment mEnvironment;
    TestSupport::ScriptedMessageBoxes mBoxes;
    std::unique_ptr<frmLacewright> mForm;
    bool mRunEnded = false;
};
