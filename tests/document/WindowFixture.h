#pragma once

#include "document/frmLacewright.h"
#include "tests/support/LoadedWindow.h"
#include "tests/support/TestSupport.h"

#include <QList>
#include <QString>

#include <memory>

// The main window as the load step leaves it: calculator constants set, one decimal place,
// every input empty, every list at position 2, front hub, rim by two diameters, nothing
// changed, shown and active.
class WindowFixture {
public:
    WindowFixture();

    frmLacewright& form() { return *mForm; }
    TestSupport::ScriptedMessageBoxes& boxes() { return mBoxes; }
    TestSupport::Environment& environment() { return mEnvironment; }

    // Gives a box the focus as a Tab onto it would (showing its page), then types the keys.
    void typeInto(Input input, const QString& keys);
    // Moves the focus to a box as a Tab would, showing its page.
    void focusInput(Input input);
    void focusResult(Result result);
    void focus(QWidget* widget);
    // Picks an item of a list as the user does, with the keyboard.
    void pick(List list, int position);
    // Types the wheel of the worked example with two decimal places.
    void typeWorkedExample();
    QString results() const;  // the eleven results joined by blanks
    // Marks a result so that a recalculation shows by rewriting it.
    void markResult();
    bool recalculated() const;
    // Hands the File-menu items to a recorder in place of the shell's commands.
    void recordFileCommands();
    const QList<int>& fileCommands() const { return mFileCommands; }

private:
    TestSupport::Environment mEnvironment;
    TestSupport::ScriptedMessageBoxes mBoxes;
    std::unique_ptr<frmLacewright> mForm;
    QList<int> mFileCommands;
};
