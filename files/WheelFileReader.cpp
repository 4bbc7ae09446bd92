/*
 * Loads a wheel file into the window and reports what went wrong. The reader core delivers a
 * Reading; apply first reports its error codes, then vsaLACEWRIGHT_Scan either fills the controls
 * through applyRecord or turns the file down through refuse and giveUp. Work on the window is
 * passed to an ErrorTrap as separate steps under the name of the handler. OpenWheelFile adds the
 * path once the file has been accepted.
 */
#include "files/WheelFileReader.h"

#include <QCoreApplication>

#include "document/NumberText.h"
#include "document/frmLacewright.h"
#include "errors/ErrorHandler.h"
#include "errors/ErrorTrap.h"
#include "files/WheelFile.h"
#include "files/WheelFileControls.h"
#include "platform/AwkReader.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"

namespace {

const QString kProgramTitle = QStringLiteral("Lacewright");

}  // namespace

QString ImportErrorText(int code) {
    switch (code) {
        case AwkReader::NoError:
            return QStringLiteral("No error detected");
        case AwkReader::FileNotFound:
            return QStringLiteral("The file specified by the FileName property can't be found.");
        case AwkReader::LineTooLong:
            return QStringLiteral(
                "The file contains lines longer than 64k characters. In this case, Awk truncates "
                "the line.");
        case AwkReader::ChangedLineTooLong:
            return QStringLiteral(
                "Changing the current feld would make the current line longer than 64k "
                "characters.");
        case AwkReader::SetFieldOutOfRange:
            return QStringLiteral(
                "Setting a field that doesn't exist, i.e., smaller than zero or greater than NF.");
        case AwkReader::GetFieldOutOfRange:
            return QStringLiteral(
                "Getting a field that doesn't exist, i.e., smaller than zero or greater than NF.");
        default:
            // Codes without a case of their own end here, so the caller gets a text for every
            // number.
            return QStringLiteral("Error in Parser");
    }
}

QString RefusedFileText() {
    // The translation is looked up at each call, so it follows the translator installed at that
    // moment.
    return QCoreApplication::translate(
        "WheelFileReader", "Sorry, this is not a Lacewright File, or the data maybe corrupted.");
}

// Only a reference is kept, so the window must outlive the reader.
WheelFileReader::WheelFileReader(frmLacewright& form) : mForm(form) {}

bool WheelFileReader::read(const QString& path) {
    return apply(WheelReader::ReadFile(path));
}

bool WheelFileReader::apply(const WheelReader::Reading& reading) {
    // Errors are reported before the outcome is handled; the NoLine case below relies on this when
    // it stays silent.
    for (const int code : reading.errors) {
        vsaLACEWRIGHT_Error(code);
    }
    vsaLACEWRIGHT_Scan(reading);
    // The result rests on the outcome alone, not on whether each control took its value. An
    // accepted file may also have had errors reported, such as a first line that was cut.
    return reading.outcome == WheelReader::Outcome::Accepted;
}

// A file that ended before its record was complete, or held no line at all, is no wheel file
// either; the user is told so as for any other refused file, unless the reader has already
// reported why it could read nothing.
void WheelFileReader::vsaLACEWRIGHT_Scan(const WheelReader::Reading& reading) {
    switch (reading.outcome) {
        case WheelReader::Outcome::Accepted:
            applyRecord(reading.fields);
            return;
        case WheelReader::Outcome::NoLine:
            // A file that cannot be read has left an error code, already shown, so a second
            // message is spared. An empty file leaves none and goes on to refuse.
            if (!reading.errors.isEmpty()) {
                giveUp();
                return;
            }
            break;
        case WheelReader::Outcome::Refused:
            break;
    }
    refuse();
}

void WheelFileReader::refuse() {
    // The message and the fallback are separate steps, with the message first, so the user learns
    // of the refusal before a new wheel may appear.
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Scan"));
    trap.run(
        [&] {
            MsgBox::Show(RefusedFileText(), MsgBox::OKOnly | MsgBox::Information, kProgramTitle);
        },
        [&] { giveUp(); });
}

// What a refused file leaves: the wheel in the window as it was, or, when the window has never
// held a wheel (at start-up), a new one.
void WheelFileReader::giveUp() {
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Scan"));
    // No selection in the spoke count list is the sign that the window has never held a wheel.
    // With any other position nothing is touched, and the wheel on screen stays.
    if (mForm.listIndex(List::SpokeCount) == -1) {
        // The changed mark is cleared after New, so that it ends up off whatever New does to it.
        trap.run([&] { mForm.mnuFILE_Click(FileItem::New); }, [&] { mForm.setChanged(false); });
    }
}

void WheelFileReader::applyRecord(const QStringList& fields) {
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Scan"));
    using WheelFile::Field;
    using WheelFile::FieldText;
    // Declared outside the steps because two of them share it: one stores the mode just before
    // setPRim, and a later one compares it with the mode after.
    bool rimBefore = false;
    trap.run(
        [&] {
            // The field still has its enclosing quotes here, and DescriptionFromField takes them
            // off.
            mForm.setInputText(Input::Description, WheelFile::DescriptionFromField(
                                                       FieldText(fields, Field::Description)));
        },
        ErrorTrap::each(WheelFile::NumericInputFields,
                        [&](const WheelFile::InputField& entry) {
                            // The box gets the number written anew in the window's format, not the
                            // text of the file, so its digits may differ from those stored.
                            mForm.setInputText(
                                entry.input,
                                FormatNumber(LeadingNumber(FieldText(fields, entry.field)),
                                             mForm.format()));
                        }),
        ErrorTrap::each(WheelFile::ListPositionFields,
                        [&](const WheelFile::ListField& entry) {
                            // A stored 2 selects position 2, and 2.5 also gives 2. A number too
                            // large for an int raises an overflow error within this step.
                            mForm.setListIndex(entry.list,
                                               WheelFile::ListPositionFrom(
                                                   LeadingNumber(FieldText(fields, entry.field))));
                        }),
        [&] { rimBefore = mForm.pRim(); },
        [&] { mForm.setPHub(LeadingNumber(FieldText(fields, Field::Hub)) != 0); },
        [&] { mForm.setPRim(LeadingNumber(FieldText(fields, Field::Rim)) != 0); },
        // The rim mode decides how the two rim inputs are read; results computed under the
        // other mode would be stale.
        [&] { return mForm.pRim() != rimBefore && mForm.isVisible(); },
        [&] { mForm.subCalculate(); });
}

void WheelFileReader::vsaLACEWRIGHT_Error(int code) {
    ErrorTrap trap(QStringLiteral("vsaLACEWRIGHT_Error"));
    // Filled by the first step and handed on by the second, so it has to outlive both.
    QString text;
    trap.run([&] { text = ImportErrorText(code); },
             [&] {
                 MousePointer::Set(MousePointer::Default);
                 modUtility::HandleError(code, text, QStringLiteral("Import Parser"));
             });
}

bool OpenWheelFile(frmLacewright& form, const QString& path) {
    WheelFileReader reader(form);
    const bool accepted = reader.read(path);
    // A refused file does not give the window its path; the name stays as it was, or becomes the
    // one File > New sets at start-up.
    if (accepted) {
        form.setWheelFile(path);
    }
    return accepted;
}
