#include "files/WheelFileReader.h"

#include <QCoreApplication>

#include "document/NumberText.h"
#include "document/frmLacewright.h"
#include "errors/ErrorHandler.h"
#include "errors/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"

namespace {

using State = WheelFile::RecordAssembler::State;

const QString kProgramTitle = QStringLiteral("Lacewright");

}  // namespace

QString ImportErrorText(int code) {
    switch (code) {
        case 0:
            return QStringLiteral("No error detected");
        case 1:
            return QStringLiteral("The file specified by the FileName property can't be found.");
        case 2:
            return QStringLiteral(
                "The file contains lines longer than 64k characters. In this case, Awk truncates "
                "the line.");
        case 3:
            return QStringLiteral(
                "Changing the current feld would make the current line longer than 64k "
                "characters.");
        case 4:
            return QStringLiteral(
                "Setting a field that doesn't exist, i.e., smaller than zero or greater than NF.");
        case 5:
            return QStringLiteral(
                "Getting a field that doesn't exist, i.e., smaller than zero or greater than NF.");
        default:
            return QStringLiteral("Error in Parser");
    }
}

WheelFileReader::WheelFileReader(frmLacewright& form) : mForm(form) {
    vsaLACEWRIGHT.FS = QStringLiteral(",");
    vsaLACEWRIGHT.onScan = [this] { vsaLACEWRIGHT_Scan(); };
    vsaLACEWRIGHT.onError = [this] { vsaLACEWRIGHT_Error(); };
}

bool WheelFileReader::read(const QString& path) {
    mAccepted = false;
    mRefused = false;
    mReaderFailed = false;
    mRecord = {};
    vsaLACEWRIGHT.FileName = path;
    vsaLACEWRIGHT.setAction(0);
    // A record still open when the file ended may stand on its first line alone.
    if (mRecord.state() == State::Unfinished && mRecord.finish() == State::Complete) {
        mAccepted = true;
        applyRecord();
    }
    // A file that ended before its record was complete, or held no line at all, is no wheel
    // file either; the user is told so as for any other refused file.
    if (!mAccepted && !mRefused) {
        if (mReaderFailed && vsaLACEWRIGHT.CurrLine() < 0) {
            giveUp();
        } else {
            refuse();
        }
    }
    return mAccepted;
}

void WheelFileReader::vsaLACEWRIGHT_Scan() {
    if (vsaLACEWRIGHT.CurrLine() != 0 && mRecord.state() != State::Unfinished) {
        vsaLACEWRIGHT.setAction(2);
        return;
    }
    State state = State::Refused;
    if (vsaLACEWRIGHT.CurrLine() == 0) {
        const int fieldCount = vsaLACEWRIGHT.NF();
        const QString firstField = fieldCount > 0 ? vsaLACEWRIGHT.Field(1) : QString();
        state =
            mRecord.start(firstField, fieldCount, vsaLACEWRIGHT.Field(0), vsaLACEWRIGHT.LineEnd());
    } else {
        state = mRecord.add(vsaLACEWRIGHT.Field(0), vsaLACEWRIGHT.LineEnd());
    }
    if (state == State::Unfinished) {
        return;
    }
    if (state == State::Refused) {
        refuse();
        return;
    }
    mAccepted = true;
    applyRecord();
}

void WheelFileReader::refuse() {
    mRefused = true;
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Scan"));
    if (!trap.step([&] {
            MsgBox::Show(QCoreApplication::translate("WheelFileReader",
                                                     "Sorry, this is not a Lacewright File, or "
                                                     "the data maybe corrupted."),
                         MsgBox::OKOnly | MsgBox::Information, kProgramTitle);
        })) {
        return;
    }
    giveUp();
}

// What a refused file leaves: the wheel in the window as it was, or, when the window has never
// held a wheel (at start-up), a new one.
void WheelFileReader::giveUp() {
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Scan"));
    if (mForm.listIndex(1) == -1) {
        if (!trap.step([&] { mForm.mnuFILE_Click(0); })) {
            return;
        }
        mForm.mbChanged = false;
    }
    vsaLACEWRIGHT.setAction(2);
}

void WheelFileReader::applyRecord() {
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Scan"));
    if (!trap.step(
            [&] { mForm.setInputText(1, WheelFile::DescriptionFromField(mRecord.field(2))); })) {
        return;
    }
    for (int i = 2; i <= 10; ++i) {
        if (!trap.step([&] {
                mForm.setInputText(
                    i, FormatNumber(LeadingNumber(mRecord.field(i + 1)), mForm.msFormat));
            })) {
            return;
        }
    }
    for (int i = 1; i <= 4; ++i) {
        if (!trap.step([&] {
                mForm.setListIndex(
                    i, WheelFile::ListPositionFrom(LeadingNumber(mRecord.field(i + 11))));
            })) {
            return;
        }
    }
    const bool rimBefore = mForm.pRim();
    if (!trap.step([&] { mForm.setPHub(LeadingNumber(mRecord.field(16)) != 0); }) ||
        !trap.step([&] { mForm.setPRim(LeadingNumber(mRecord.field(17)) != 0); })) {
        return;
    }
    // The rim mode decides how the two rim inputs are read; results computed under the other
    // mode would be stale.
    if (mForm.pRim() != rimBefore && mForm.isVisible()) {
        if (!trap.step([&] { mForm.subCalculate(); })) {
            return;
        }
    }
    vsaLACEWRIGHT.setAction(2);
}

void WheelFileReader::vsaLACEWRIGHT_Error() {
    mReaderFailed = true;
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Error"));
    const int code = vsaLACEWRIGHT.Error();
    QString text;
    if (!trap.step([&] { text = ImportErrorText(code); })) {
        return;
    }
    MousePointer::Set(MousePointer::Default);
    modUtility::HandleError(code, text, QStringLiteral("Import Parser"));
}

bool OpenWheelFile(frmLacewright& form, const QString& path) {
    WheelFileReader reader(form);
    return reader.read(path);
}
