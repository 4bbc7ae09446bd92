/*
 * Checks the File menu commands end to end: wheels are saved, opened, refused and dropped through
 * a real frmLacewright window, and the files, message boxes and window state are compared
 * afterwards. Window plays the user, answering file dialogs from a queue of paths and message
 * boxes from a queue of answers, so both queues must be filled before the command that uses them
 * runs. init builds a new Window for each test and data row, and cleanup fails the test when a
 * scripted answer is left over. Many of the wheel files are kExampleLine with single fields
 * replaced by withField.
 */
#include "document/NumberText.h"
#include "document/frmLacewright.h"
#include "errors/ErrorHandler.h"
#include "files/FileCommands.h"
#include "files/WheelFileReader.h"
#include "platform/AwkReader.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/RuntimeError.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <array>
#include <memory>
#include <utility>

#include <sys/stat.h>

namespace {

using namespace FileItem;
// Not an item of the File menu: the window's close box, which asks as Exit does.
constexpr int CloseBox = -1;

constexpr int kInformationOK = MsgBox::OKOnly | MsgBox::Information;
constexpr int kSaveQuestionStyle = 51;
const QString kRefusal =
    QStringLiteral("Sorry, this is not a Lacewright File, or the data maybe corrupted.");
const QString kSaveQuestion =
    QStringLiteral("Information for this wheel has changed. Do you wish to save the changes?");
const QByteArray kHeader = "\"Lacewright 96.05.31\", ";
// The line holds 17 fields: the header, the description, nine numbers, four list positions and two
// modes. Input i (1..10) is therefore field i + 1, list i (1..4) is field i + 11, and the hub and
// rim modes are fields 16 and 17. List 2, for example, is field 13. The tests that replace one
// field rely on this numbering.
const QByteArray kExampleLine =
    "\"Lacewright 96.05.31\", \"Front wheel\", 38.00, 38.00, 17.50, 17.50, 100.00, 595.00, "
    "597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0";

// What one file dialog was given, and the kind of dialog.
struct DialogCall {
    CommonDialog::Kind kind;
    QString title;
    QString fileName;
    QString filter;
    long flags = 0;
    QString initDir;
    int filterIndex = 0;
    QString defaultExt;
    int pointer = 0;  // the mouse pointer while the dialog was up
};

// Everything the wheel that a window shows: inputs, lists, modes and results.
struct WheelState {
    // Counted from 0 here, while the window counts inputs and lists from 1: the description, input
    // 1, is inputs[0].
    QStringList inputs;
    QList<int> lists;
    bool hub = false;
    bool rim = false;
    QStringList results;
    // Being defaulted, the comparison takes in a newly added member by itself, but stateOf has to
    // fill that member too.
    bool operator==(const WheelState&) const = default;
};

// Inputs and results are taken as the text shown, so two states match only in the same number
// format: 38.0 and 38.00 differ.
WheelState stateOf(const frmLacewright& form) {
    WheelState s;
    for (int i = 1; i <= 10; ++i) {
        s.inputs << form.inputText(i);
    }
    for (int i = 1; i <= 4; ++i) {
        s.lists << form.listIndex(i);
    }
    s.hub = form.pHub();
    s.rim = form.pRim();
    for (int i = 0; i <= 10; ++i) {
        s.results << form.resultText(i);
    }
    return s;
}

// The main window as the load step leaves it for a new wheel, with the File commands
// installed, the file dialogs answered from a queue (an empty path cancels) and the unload
// step observed.
class Window {
public:
    Window() : mForm(std::make_unique<frmLacewright>()) {
        frmLacewright& f = *mForm;
        f.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
        f.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
        f.setPDecimals(1);
        // The New command run below goes through what is installed here, so this step has to come
        // first.
        InstallFileCommands(f, {});
        QObject::connect(&f, &frmLacewright::unloadRequested, &f, [this] { ++mUnloads; });
        // The call is recorded before FileName is overwritten with the answer, so dialogs() shows
        // what the command asked for. An empty queue fails the test and also cancels the dialog,
        // so the command can still return.
        CommonDialog::setHook([this](CommonDialog& dialog, CommonDialog::Kind kind) {
            mDialogs.append({kind, dialog.DialogTitle, dialog.FileName, dialog.Filter, dialog.Flags,
                             dialog.InitDir, dialog.FilterIndex, dialog.DefaultExt,
                             MousePointer::Get()});
            if (mChosen.isEmpty()) {
                QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
                return false;
            }
            dialog.FileName = mChosen.takeFirst();
            return !dialog.FileName.isEmpty();
        });
        f.mnuFILE_Click(New);
        // New leaves its wheel marked as changed. Without this reset, the first command that drops
        // a wheel would ask the save question in tests that queue no answer for it.
        f.setChanged(false);
        f.show();
        if (!QTest::qWaitForWindowExposed(&f)) {
            QTest::qFail("the window was not shown", __FILE__, __LINE__);
        }
        f.subCalculate();
    }

    frmLacewright& form() { return *mForm; }
    TestSupport::Environment& environment() { return mEnvironment; }
    TestSupport::ScriptedMessageBoxes& boxes() { return mBoxes; }
    const QList<DialogCall>& dialogs() const { return mDialogs; }
    int unloads() const { return mUnloads; }
    // Paths are used up in the order they were queued, one for each dialog that comes up.
    void choose(const QString& path) { mChosen.append(path); }

    // setPDecimals is given the difference from the current count, not the count itself: going
    // from the constructor's 1 to 3 passes 2, and going to 0 passes -1.
    void setDecimals(int decimals) { mForm->setPDecimals(short(decimals - mForm->decimals())); }

    WheelState state() const { return stateOf(*mForm); }

    // A rear wheel measured by circumference, its inputs in the current format.
    void enterRearWheel(const QString& description) {
        // Entry i - 2 belongs to input i, so 1884.956 is input 8. The lists and modes set below
        // all differ from those of kExampleLine, which lets a test tell fields read from a file
        // from fields left alone.
        const std::array<double, 9> values{44, 45.5, 19.25, 35.125, 130, 8.5, 1884.956, 100, 110};
        mForm->setInputText(1, description);
        for (int i = 2; i <= 10; ++i) {
            // The text is made with the decimals in force now, so setDecimals has to be called
            // before this method, not after it.
            mForm->setInputText(i, FormatNumber(values.at(i - 2), mForm->format()));
        }
        const std::array<int, 4> lists{3, 1, 0, 3};
        for (int i = 1; i <= 4; ++i) {
            mForm->setListIndex(i, lists.at(i - 1));
        }
        mForm->setPHub(false);
        mForm->setPRim(true);
        // Brings the results in line with the new inputs, since state() includes them.
        mForm->subCalculate();
    }

    // Opens a file through File > Open, the save question answered No when it comes.
    void open(const QString& path) {
        // The answer is queued only when the question will come, because an unused one fails the
        // test in cleanup. The flag has to be read before the command runs, since a successful
        // open clears it.
        if (mForm->changed()) {
            mBoxes.answer(MsgBox::No);
        }
        choose(path);
        mForm->mnuFILE_Click(Open);
    }

private:
    // Members are destroyed in reverse order, so the environment and the scripted boxes, declared
    // first, outlive the window.
    TestSupport::Environment mEnvironment;
    TestSupport::ScriptedMessageBoxes mBoxes;
    std::unique_ptr<frmLacewright> mForm;
    QStringList mChosen;
    QList<DialogCall> mDialogs;
    int mUnloads = 0;
};

// Keeps the order in which the boxes came up, so comparing with a list checks their number and
// sequence as well as their words.
QStringList boxTexts(const TestSupport::ScriptedMessageBoxes& boxes) {
    QStringList texts;
    for (const TestSupport::Box& box : boxes.boxes()) {
        texts << box.text;
    }
    return texts;
}

// The error handler builds the expected text itself, so the tests check the number, description
// and procedure name without depending on the layout of the message.
QString scanError(long number, const QString& description) {
    return modUtility::ErrorMessageText(number, description, QStringLiteral("vsaLACEWRIGHT_Scan"));
}

// A line of comma-separated fields with field n (2..17) replaced.
QByteArray withField(const QByteArray& line, int field, const QByteArray& text) {
    // The split is at each comma, so the line must have none inside its description. Field 3 of
    // kExampleLine is fields[2], which is " 38.00": the space after a comma stays with the next
    // field, and the replacement gets it back. Field 1 has no such space, hence the lower bound of
    // 2.
    QList<QByteArray> fields = line.split(',');
    fields[field - 1] = " " + text;
    return fields.join(',');
}

QByteArray exampleWith(int field, const QByteArray& text) {
    return withField(kExampleLine, field, text);
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void exampleLineByteForByte();
    void newWheelSavedAsUntitledAndOpenedAgain_data();
    void newWheelSavedAsUntitledAndOpenedAgain();
    void untitledWheelNotReplacedOnCancel_data();
    void untitledWheelNotReplacedOnCancel();
    void windows1252FileSavedAsUtf8();
    void refusedFileKeepsTheWheel_data();
    void refusedFileKeepsTheWheel();
    void startUpRefusalLeavesANewWheel_data();
    void startUpRefusalLeavesANewWheel();
    void oddFields_data();
    void oddFields();
    void numbersAndPositions_data();
    void numbersAndPositions();
    void listPositionMinusOneClears();
    void saveQuestion_data();
    void saveQuestion();
    void dialogsCancelled_data();
    void dialogsCancelled();
    void saveAsOntoAFolderThatCannotBeWritten();
    void pipeChosenInOpenIsNotWaitedOn();
    void interruptedSaveKeepsTheOldFile();
    void fileCommandsKeepTheOtherCommands();

private:
    // Held by pointer so that cleanup can destroy the window and init can build the next one.
    std::unique_ptr<Window> mWindow;
};

void FileCommandsTest::init() {
    mWindow = std::make_unique<Window>();
    // Gives the pointer a known start, so that finding Arrow after a command shows that the
    // hourglass was taken away again.
    MousePointer::Set(MousePointer::Arrow);
}

void FileCommandsTest::cleanup() {
    // The count is taken before the reset because the boxes belong to the window. The comparison
    // comes last because a failing QCOMPARE returns at once, which would leave the old window
    // standing.
    const qsizetype unusedAnswers = mWindow->boxes().pending();
    mWindow.reset();
    QCOMPARE(unusedAnswers, 0);
}

void FileCommandsTest::roundTrip_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("decimals");
    QTest::newRow("plain, 0 decimals") << "Front wheel" << 0;
    QTest::newRow("commas, 1 decimal") << "Front wheel, 32h, 3x" << 1;
    QTest::newRow("quotes, 3 decimals") << "The \"good\" one, \"really\"" << 3;
    QTest::newRow("line breaks, 6 decimals") << "first line\nsecond, with, commas\n\"third\"\n"
                                             << 6;
    // These 15 commas and the one after the header make 16, so the first physical line alone
    // already splits into 17 fields. Only the quote that is still open shows that the record goes
    // on after the line break.
    QTest::newRow("line break after 15 commas, 1 decimal")
        << "a" + QString(15, QChar(',')) + "\nb" << 1;
    QTest::newRow("accents, 3 decimals") << "Roue légère — 32 rayons € “Ø”" << 3;
    // Each of these characters takes three bytes in UTF-8, so the description is 48,576 bytes long
    // in the file.
    QTest::newRow("16192 characters, 6 decimals") << QString(16192, QChar(0x20AC)) << 6;
    // Again 15 commas before the line break, so the first line has 17 fields, this time with
    // plausible numbers in them and with quotes inside the description.
    QTest::newRow("a quote and fifteen fields, then a second line")
        << "Order: \"DT Comp\", 2, 290, 14, 32, 3, 1, 0, 0, 5, 5, 7, 7, 2, 2, 9\nCall the shop"
        << 1;
    // Qt counts a no-break space as white space, so trimming the description would lose the outer
    // two. U+2028 has to come back as a character and must not end the line.
    QTest::newRow("no-break spaces at the ends, line separator")
        << "\u00A0Front\u00A0wheel\u2028rebuilt\u00A0" << 2;
    // The sign lies beyond 16 bits: QString holds it as a surrogate pair and UTF-8 as four bytes,
    // so code that handled the two halves apart would spoil it.
    QTest::newRow("beyond the first plane") << "Wheel \U0001F6B2\n\U0001F6B2" << 1;
}

// A wheel saved and opened again comes back whole: description, inputs in the same format,
// lists, modes, and the results computed from them, whatever the window held in between.
void FileCommandsTest::roundTrip() {
    QFETCH(QString, description);
    QFETCH(int, decimals);
    Window& w = *mWindow;
    w.setDecimals(decimals);
    w.enterRearWheel(description);
    const WheelState saved = w.state();
    const QString path = w.environment().path(QStringLiteral("rear.lwd"));
    w.choose(path);
    w.form().mnuFILE_Click(SaveAs);
    QCOMPARE(w.form().changed(), false);
    QCOMPARE(w.form().filename(), path);
    // The save left the wheel unchanged, so New asks nothing. New marks its own wheel as changed,
    // so the open below does ask, and that is the single box checked at the end.
    w.form().mnuFILE_Click(New);
    // Shows that New really replaced the wheel; otherwise the comparison after the open could pass
    // on values that never left the window.
    QVERIFY(w.state() != saved);
    w.open(path);
    QCOMPARE(w.state(), saved);
    QCOMPARE(w.form().inputText(1), description);
    QCOMPARE(w.form().filename(), path);
    QCOMPARE(w.form().changed(), false);
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Lacewright - [rear.lwd]"));
    QCOMPARE(boxTexts(w.boxes()), QStringList{kSaveQuestion});
}

void FileCommandsTest::exampleLineByteForByte() {
    Window& w = *mWindow;
    w.setDecimals(2);
    const QStringList inputs{"Front wheel", "38",  "38",  "17.5", "17.5",
                             "100",         "595", "597", "100",  "100"};
    for (int i = 1; i <= 10; ++i) {
        // Only the inputs are set: a new wheel already has the list positions 2, 2, 2, 2 and the
        // modes -1 and 0 of the example line. Two decimals turn 38 into 38.00 and 17.5 into 17.50.
        w.form().setInputText(
            i,
            i == 1 ? inputs.at(0) : FormatNumber(inputs.at(i - 1).toDouble(), w.form().format()));
    }
    w.choose(w.environment().path(QStringLiteral("front.lwd")));
    w.form().mnuFILE_Click(SaveAs);
    // The record ends with CR LF, which kExampleLine leaves out so that tests can choose their own
    // line end.
    QCOMPARE(w.environment().readFile(QStringLiteral("front.lwd")), kExampleLine + "\r\n");
}

// Save of a new wheel writes untitled.lwd in the program folder without a dialog; where such a
// file holds another wheel, the replace question comes first. Opened at one decimal, every
// numeric input shows 0.0.
void FileCommandsTest::newWheelSavedAsUntitledAndOpenedAgain_data() {
    QTest::addColumn<bool>("untitledThere");
    QTest::newRow("no untitled wheel yet") << false;
    QTest::newRow("another untitled wheel, replaced on OK") << true;
}

void FileCommandsTest::newWheelSavedAsUntitledAndOpenedAgain() {
    QFETCH(bool, untitledThere);
    Window& w = *mWindow;
    const QString untitled = w.environment().path(QStringLiteral("untitled.lwd"));
    if (untitledThere) {
        w.environment().writeFile(QStringLiteral("untitled.lwd"), "an older untitled wheel\r\n");
        w.boxes().answer(MsgBox::OK);
    }
    // Gives New something to clear, since this input must come out blank in the saved line. The
    // changed flag is then put back so that New does not ask about the wheel first.
    w.form().setInputText(2, QStringLiteral("38"));
    w.form().setChanged(false);
    w.form().mnuFILE_Click(New);
    QVERIFY(w.form().changed());
    w.form().mnuFILE_Click(Save);
    QVERIFY(w.dialogs().isEmpty());
    QCOMPARE(boxTexts(w.boxes()),
             untitledThere ? QStringList{"Replace contents of " + untitled.toLower() + "?"}
                           : QStringList{});
    // Blank inputs are written as empty fields, not as zeros, so the record keeps its 17 fields.
    // They turn into 0.0 only when the file is opened again.
    QCOMPARE(w.environment().readFile(QStringLiteral("untitled.lwd")),
             QByteArray("\"Lacewright 96.05.31\", \"\", , , , , , , , , , 2, 2, 2, 2, -1, 0\r\n"));
    QCOMPARE(w.form().changed(), false);
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Lacewright - [untitled.lwd]"));
    // Saved again, the wheel's own file is replaced without a question.
    w.form().setInputText(1, QStringLiteral("again"));
    w.form().mnuFILE_Click(Save);
    QCOMPARE(w.form().changed(), false);
    w.open(untitled);
    for (int i = 2; i <= 10; ++i) {
        QCOMPARE(w.form().inputText(i), QStringLiteral("0.0"));
    }
    QCOMPARE(w.form().inputText(1), QStringLiteral("again"));
}

// Cancel in the replace question keeps the other wheel's file and this wheel unsaved and
// marked changed, whether Save or the save question asked for the save; a wheel opened from
// untitled.lwd is saved back there without a question.
void FileCommandsTest::untitledWheelNotReplacedOnCancel_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Save") << int(Save);
    QTest::newRow("New, Yes to the save question") << int(New);
}

void FileCommandsTest::untitledWheelNotReplacedOnCancel() {
    QFETCH(int, command);
    Window& w = *mWindow;
    const QString untitled = w.environment().path(QStringLiteral("untitled.lwd"));
    const QByteArray other = kExampleLine + "\r\n";
    w.environment().writeFile(QStringLiteral("untitled.lwd"), other);
    w.form().setInputText(1, QStringLiteral("second new wheel"));
    QVERIFY(w.form().changed());
    // With New two boxes come, so the answers are queued in that order: Yes to the save question,
    // then Cancel to the replace question. That Cancel has to stop New as well, which is why the
    // description must still be there below.
    if (command == New) {
        w.boxes().answer(MsgBox::Yes);
    }
    w.boxes().answer(MsgBox::Cancel);
    w.form().mnuFILE_Click(command);
    QCOMPARE(w.environment().readFile(QStringLiteral("untitled.lwd")), other);
    QCOMPARE(w.form().changed(), true);
    QCOMPARE(w.form().inputText(1), QStringLiteral("second new wheel"));
    // The replace question is the last box in both rows, and it shows the path in lower case.
    QCOMPARE(boxTexts(w.boxes()).last(), "Replace contents of " + untitled.toLower() + "?");

    w.open(untitled);
    QCOMPARE(w.form().inputText(1), QStringLiteral("Front wheel"));
    w.form().setInputText(1, QStringLiteral("Front wheel, trued"));
    // The window now holds the wheel of untitled.lwd itself, so Save must add no box; the count is
    // compared because the earlier boxes are still in the list.
    const qsizetype boxesBefore = w.boxes().boxes().size();
    w.form().mnuFILE_Click(Save);
    QCOMPARE(w.boxes().boxes().size(), boxesBefore);
    QVERIFY(w.environment().readFile(QStringLiteral("untitled.lwd")).contains("trued"));
}

// A file from an older copy of the program, in Windows-1252, reads with its accents; saved, it
// is written in UTF-8 and reads back the same.
void FileCommandsTest::windows1252FileSavedAsUtf8() {
    Window& w = *mWindow;
    // Two decimals match the numbers of kExampleLine, so after the save the description is the
    // only field whose bytes may differ.
    w.setDecimals(2);
    // In Windows-1252 \x80 is the euro sign and \x93 and \x94 are the curly quotes. \xe9 followed
    // by a plain letter is not valid UTF-8, so the bytes themselves show that the file is in the
    // older encoding.
    w.environment().writeFile(QStringLiteral("old.lwd"),
                              exampleWith(2, "\"Roue l\xe9g\xe8re \x80 \x93x\x94\"") + "\r\n");
    w.open(w.environment().path(QStringLiteral("old.lwd")));
    const QString description = QStringLiteral("Roue légère € “x”");
    QCOMPARE(w.form().inputText(1), description);
    w.form().mnuFILE_Click(Save);
    QCOMPARE(w.environment().readFile(QStringLiteral("old.lwd")),
             exampleWith(2, "\"" + description.toUtf8() + "\"") + "\r\n");
}

void FileCommandsTest::refusedFileKeepsTheWheel_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    const QList<int> ok{MsgBox::OK};
    // replace changes the array it is called on, so each row works on a copy of the constant line.
    QTest::newRow("letter case") << QByteArray(kExampleLine).replace("Lacewright", "LaceWright")
                                 << ok << QStringList{kRefusal};
    QTest::newRow("other version")
        << QByteArray(kExampleLine).replace("96.05.31", "96.5.31") << ok << QStringList{kRefusal};
    // Taking out one comma joins two numbers and leaves 16 fields; the next row turns the point of
    // 595.00 into a comma and gets 18. They lie one below and one above the 17 of a wheel line.
    QTest::newRow("16 fields") << QByteArray(kExampleLine).replace("17.50, 17.50", "17.50 17.50")
                               << ok << QStringList{kRefusal};
    QTest::newRow("18 fields") << QByteArray(kExampleLine).replace("595.00", "595,00") << ok
                               << QStringList{kRefusal};
    QTest::newRow("empty file") << QByteArray() << ok << QStringList{kRefusal};
    QTest::newRow("empty line") << QByteArray("\r\n") << ok << QStringList{kRefusal};
    // The length is passed because the data holds NUL bytes, at which a QByteArray made from the
    // bare literal would end.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << ok
                            << QStringList{kRefusal};
    QTest::newRow("NUL in the header")
        << QByteArray(kExampleLine).replace("96.05", QByteArray("96\0.05", 6)) << ok
        << QStringList{kRefusal};
    // The description's quote stays open across the line break, and no closing quote turns up
    // before the end of the file.
    QTest::newRow("description never closed") << kHeader + "\"Front wheel\r\n38, 38\r\n"
                                              << ok << QStringList{kRefusal};
    // Two boxes come here: the reader reports the overlong line, and after Ignore the file is
    // still refused. The part of kExampleLine from ", 38" on supplies the remaining fields, so the
    // length is the only thing wrong with the line.
    QTest::newRow("100,000 characters")
        << kHeader + "\"" + QByteArray(100000, 'x') + "\"" +
               kExampleLine.mid(kExampleLine.indexOf(", 38"))
        << QList<int>{MsgBox::Ignore, MsgBox::OK}
        << QStringList{modUtility::ErrorMessageText(AwkReader::LineTooLong,
                                                    "The file contains lines longer than 64k "
                                                    "characters. In this case, Awk truncates the "
                                                    "line.",
                                                    "Import Parser"),
                       kRefusal};
}

// Opening a file that is not a wheel file shows why and keeps the wheel, its name, its caption
// and its changed state.
void FileCommandsTest::refusedFileKeepsTheWheel() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    Window& w = *mWindow;
    w.enterRearWheel(QStringLiteral("Kept"));
    const WheelState before = w.state();
    const QString name = w.form().filename();
    const QString caption = w.form().windowTitle();
    w.environment().writeFile(QStringLiteral("bad.lwd"), bytes);
    // enterRearWheel left the wheel changed, so the save question comes before the dialog and its
    // No must be queued ahead of the row's own answers. Answering No does not yet drop the wheel:
    // when the file is refused, the wheel stays and is still marked as changed.
    w.boxes().answer(MsgBox::No);
    for (const int answer : answers) {
        w.boxes().answer(answer);
    }
    w.choose(w.environment().path(QStringLiteral("bad.lwd")));
    w.form().mnuFILE_Click(Open);
    QCOMPARE(boxTexts(w.boxes()), QStringList{kSaveQuestion} + texts);
    QCOMPARE(w.boxes().boxes().last().style, kInformationOK);
    QCOMPARE(w.boxes().boxes().last().caption, QStringLiteral("Lacewright"));
    QCOMPARE(w.state(), before);
    QCOMPARE(w.form().filename(), name);
    QCOMPARE(w.form().changed(), true);
    QCOMPARE(w.form().windowTitle(), caption);
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
}

void FileCommandsTest::startUpRefusalLeavesANewWheel_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("not a wheel file")
        << QByteArray("Lacewright 96.05.31\r\n") << true << int(MsgBox::OK) << kRefusal;
    QTest::newRow("empty file") << QByteArray() << true << int(MsgBox::OK) << kRefusal;
    // With exists false the file is not written, so the reader's own error is the single box and
    // no refusal follows it.
    QTest::newRow("missing file")
        << QByteArray() << false << int(MsgBox::Ignore)
        << modUtility::ErrorMessageText(
               1, "The file specified by the FileName property can't be found.", "Import Parser");
}

// At start-up the window has never held a wheel: a last file that cannot be read leaves a new,
// unchanged wheel.
void FileCommandsTest::startUpRefusalLeavesANewWheel() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(QString, text);
    Window& w = *mWindow;
    // The Window constructor has already run New, so this is a new wheel at one decimal. The form
    // called starting is set up the same way, but without New.
    const WheelState fresh = w.state();
    frmLacewright starting;
    starting.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    starting.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
    starting.setPDecimals(1);
    InstallFileCommands(starting, {});
    // No list has a choice yet, which shows that New has not run on this form. The new wheel found
    // further down must therefore come from the failed open itself.
    QCOMPARE(starting.listIndex(1), -1);
    if (exists) {
        w.environment().writeFile(QStringLiteral("last.lwd"), bytes);
    }
    w.boxes().answer(answer);
    // The path is passed in directly, as no dialog takes part at start-up, and the result false
    // tells the caller that no wheel was read.
    QCOMPARE(OpenWheelFile(starting, w.environment().path(QStringLiteral("last.lwd"))), false);
    QCOMPARE(boxTexts(w.boxes()), QStringList{text});
    starting.subCalculate();
    const WheelState state = stateOf(starting);
    QCOMPARE(state.inputs, fresh.inputs);
    QCOMPARE(state.lists, fresh.lists);
    QCOMPARE(state.hub, fresh.hub);
    QCOMPARE(state.rim, fresh.rim);
    QCOMPARE(starting.filename(), FileCommands::UntitledPath());
    QCOMPARE(starting.changed(), false);
}

void FileCommandsTest::oddFields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("inputsRead");  // how many of txtBOX(1..10) were set from the file
    QTest::addColumn<int>("listsRead");
    QTest::addColumn<bool>("modesRead");
    const QList<int> none;
    const QList<int> ignore{MsgBox::Ignore};
    QTest::newRow("no final line break")
        << kExampleLine << none << QStringList{} << 10 << 4 << true;
    // Two records are divided by a bare CR. The expected wheel is the first one, so the second
    // record, "Other wheel", must not replace it.
    QTest::newRow("CR-only line ends")
        << kExampleLine + "\r" + QByteArray(kExampleLine).replace("Front", "Other") + "\r" << none
        << QStringList{} << 10 << 4 << true;
    // Field 4 is input 3, and 1e400 is beyond the range of a double, about 1.8e308. Inputs 1 and 2
    // are set by then, so inputsRead is 2 and no list or mode is reached.
    QTest::newRow("1e400 in a number")
        << exampleWith(4, "1e400") << ignore
        << QStringList{scanError(RuntimeErrors::Overflow, "Overflow")} << 2 << 0 << false;
    QTest::newRow("1e400 as a list position")
        << exampleWith(12, "1e400") << ignore
        << QStringList{scanError(RuntimeErrors::Overflow, "Overflow")} << 10 << 0 << false;
    // Field 13 is list 2, so all ten inputs and list 1 are set before the error, while lists 2 to
    // 4 and the modes keep their old values.
    QTest::newRow("list position 99")
        << exampleWith(13, "99") << ignore
        << QStringList{scanError(RuntimeErrors::InvalidPropertyValue, "Invalid property value")}
        << 10 << 1 << false;
    // A negative position does not clear a list in general: -1 does so, as
    // listPositionMinusOneClears shows, but -7 is refused.
    QTest::newRow("list position -7")
        << exampleWith(12, "-7") << ignore
        << QStringList{scanError(RuntimeErrors::InvalidPropertyValue, "Invalid property value")}
        << 10 << 0 << false;
}

// Wheel files with odd line ends read whole; a field the window refuses is reported under the
// Scan handler, the fields before it stay set and the rest are not applied.
void FileCommandsTest::oddFields() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(int, inputsRead);
    QFETCH(int, listsRead);
    QFETCH(bool, modesRead);
    Window& w = *mWindow;
    w.environment().writeFile(QStringLiteral("example.lwd"), kExampleLine);
    w.open(w.environment().path(QStringLiteral("example.lwd")));
    // The expected values are read back from the window after a plain open, so they are already in
    // its number format and need no second list of texts here.
    const WheelState example = w.state();
    w.enterRearWheel(QStringLiteral("Rear"));
    // With the flag cleared, open queues no answer of its own, and the boxes compared below are
    // just those the odd file causes.
    w.form().setChanged(false);
    const WheelState before = w.state();
    w.environment().writeFile(QStringLiteral("odd.lwd"), bytes);
    w.boxes().clear();
    for (const int answer : answers) {
        w.boxes().answer(answer);
    }
    w.open(w.environment().path(QStringLiteral("odd.lwd")));
    QCOMPARE(boxTexts(w.boxes()), texts);
    const WheelState state = w.state();
    // The fields before the bad one come from the file and the rest from the wheel held before.
    // With inputsRead 2 that is inputs 1 and 2 of the example and 3 to 10 of the rear wheel; with
    // 10 the second part is empty.
    QCOMPARE(state.inputs, example.inputs.mid(0, inputsRead) + before.inputs.mid(inputsRead));
    QCOMPARE(state.lists, example.lists.mid(0, listsRead) + before.lists.mid(listsRead));
    QCOMPARE(state.hub, modesRead ? example.hub : before.hub);
    QCOMPARE(state.rim, modesRead ? example.rim : before.rim);
    // After a partial read the window holds a mixture of two wheels, so the example's results are
    // expected only when the file was read whole.
    if (modesRead) {
        QCOMPARE(state.results, example.results);
    }
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
}

void FileCommandsTest::numbersAndPositions_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("inputs");  // txtBOX(2..3)
    QTest::addColumn<QList<int>>("lists");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("rim");
    // Fields 3 and 4 are inputs 2 and 3, and field 15 is list 4. Negative zero must show without
    // its sign, and as a list position it chooses item 0 instead of clearing the list.
    QTest::newRow("-0") << withField(withField(exampleWith(3, "-0"), 4, "-0.0"), 15, "-0")
                        << QStringList{"0.0", "0.0"} << QList<int>{2, 2, 2, 0} << true << false;
    // A tie goes to the even neighbour: 2.5 to 2, 0.5 to 0 and 1.5 to 2, while 3.49 is no tie and
    // goes to 3. Rounding halves up would give 3, 1, 2, 3 instead.
    QTest::newRow("rounded, halves to even")
        << withField(withField(withField(exampleWith(12, "2.5"), 13, "0.5"), 14, "1.5"), 15, "3.49")
        << QStringList{"38.0", "38.0"} << QList<int>{2, 0, 2, 3} << true << false;
    // The window shows one decimal, so 12.3456 becomes 12.3 and 7.06 becomes 7.1, however many
    // digits the file holds.
    QTest::newRow("decimals of the window")
        << withField(exampleWith(3, "12.3456"), 4, "7.06") << QStringList{"12.3", "7.1"}
        << QList<int>{2, 2, 2, 2} << true << false;
    // Only a number at the start of the field counts: "abc" has none and gives 0, while "5mm"
    // gives 5.
    QTest::newRow("text before a number")
        << withField(exampleWith(3, "abc"), 4, "5mm") << QStringList{"0.0", "5.0"}
        << QList<int>{2, 2, 2, 2} << true << false;
    // Neither word starts with a number, so both modes read as 0 and are false; "yes" does not
    // mean true.
    QTest::newRow("modes holding text")
        << withField(exampleWith(16, "front"), 17, "yes") << QStringList{"38.0", "38.0"}
        << QList<int>{2, 2, 2, 2} << false << false;
    // 0.5 must count as true, so a mode is tested against 0 without rounding. Rounded as list
    // positions are, it would become 0 and turn the mode off.
    QTest::newRow("modes of 1 and 0.5")
        << withField(exampleWith(16, "1"), 17, "0.5") << QStringList{"38.0", "38.0"}
        << QList<int>{2, 2, 2, 2} << true << true;
}

// How the numbers of a file are read: through LeadingNumber, in the window's format, list
// positions rounded halves to even, modes true when not 0.
void FileCommandsTest::numbersAndPositions() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, inputs);
    QFETCH(QList<int>, lists);
    QFETCH(bool, hub);
    QFETCH(bool, rim);
    Window& w = *mWindow;
    w.environment().writeFile(QStringLiteral("odd.lwd"), bytes + "\r\n");
    // The window is unchanged after its set-up, so this open asks nothing, and the check below can
    // demand that no box came up at all.
    w.open(w.environment().path(QStringLiteral("odd.lwd")));
    QCOMPARE((QStringList{w.form().inputText(2), w.form().inputText(3)}), inputs);
    QCOMPARE(w.state().lists, lists);
    QCOMPARE(w.form().pHub(), hub);
    QCOMPARE(w.form().pRim(), rim);
    QVERIFY(w.boxes().boxes().isEmpty());
}

// A list position of -1 clears that list; the recalculation that follows has no value for it
// and reports so.
void FileCommandsTest::listPositionMinusOneClears() {
    Window& w = *mWindow;
    w.environment().writeFile(QStringLiteral("odd.lwd"), exampleWith(15, "-1"));
    // Moves list 4 away from the 2 of a new wheel, so the -1 found later can only come from the
    // file. The flag is cleared next to keep the save question out of the box count.
    w.form().setListIndex(4, 3);
    w.form().setChanged(false);
    w.boxes().answer(MsgBox::Ignore);
    w.open(w.environment().path(QStringLiteral("odd.lwd")));
    QCOMPARE(w.state().lists, (QList<int>{2, 2, 2, -1}));
    QCOMPARE(w.boxes().boxes().size(), 1);
    QVERIFY(w.boxes().boxes().first().text.endsWith(QStringLiteral("Lacewright.subCalculate")));
    // The error arises in the recalculation, after the fields were read, so the open still counts
    // and the window takes the file's name.
    QCOMPARE(w.form().filename(), w.environment().path(QStringLiteral("odd.lwd")));
}

void FileCommandsTest::saveQuestion_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    // Four ways to drop a wheel and three answers give 12 rows, named like "Exit, Cancel". The
    // close box goes through the same checks as the menu items.
    for (const auto& [command, name] :
         {std::pair{int(New), "New"}, std::pair{int(Open), "Open"}, std::pair{int(Exit), "Exit"},
          std::pair{int(CloseBox), "close box"}}) {
        for (const auto& [answer, answerName] :
             {std::pair{int(MsgBox::Yes), "Yes"}, std::pair{int(MsgBox::No), "No"},
              std::pair{int(MsgBox::Cancel), "Cancel"}}) {
            QTest::addRow("%s, %s", name, answerName) << command << answer;
        }
    }
}

// New, Open, Exit and the close box ask before they drop a changed wheel: Yes saves it first,
// No drops it, Cancel changes nothing. The pointer the command found is put back.
void FileCommandsTest::saveQuestion() {
    QFETCH(int, command);
    QFETCH(int, answer);
    Window& w = *mWindow;
    const QString front = w.environment().path(QStringLiteral("front.lwd"));
    const QString other = w.environment().path(QStringLiteral("other.lwd"));
    w.environment().writeFile(QStringLiteral("front.lwd"), kExampleLine + "\r\n");
    w.environment().writeFile(QStringLiteral("other.lwd"),
                              QByteArray(kExampleLine).replace("Front", "Other") + "\r\n");
    // The wheel is still unchanged here, so this open brings one dialog and no question.
    w.open(front);
    w.form().setInputText(1, QStringLiteral("Front wheel, retensioned"));
    QVERIFY(w.form().changed());
    const WheelState changed = w.state();
    w.boxes().clear();
    w.boxes().answer(answer);
    // On Cancel no path is queued, because the command has to stop before its dialog. If the
    // dialog came up all the same, the hook would fail the test on the empty queue.
    if (command == Open && answer != MsgBox::Cancel) {
        w.choose(other);
    }
    if (command == CloseBox) {
        // close() goes through the window's close event, as the close box does, and not through
        // the File menu.
        w.form().close();
    } else {
        w.form().mnuFILE_Click(command);
    }
    QCOMPARE(w.boxes().boxes().size(), 1);
    QCOMPARE(w.boxes().boxes().first().text, kSaveQuestion);
    QCOMPARE(w.boxes().boxes().first().style, kSaveQuestionStyle);
    QCOMPARE(w.boxes().boxes().first().caption, QStringLiteral("Lacewright"));
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
    const QByteArray saved = w.environment().readFile(QStringLiteral("front.lwd"));
    // Yes must have written the new description to front.lwd before the wheel was dropped; after
    // No and Cancel the file still holds the old one.
    QCOMPARE(saved.contains("retensioned"), answer == MsgBox::Yes);
    const bool closing = command == Exit || command == CloseBox;
    if (answer == MsgBox::Cancel) {
        QCOMPARE(w.state(), changed);
        QCOMPARE(w.form().filename(), front);
        QVERIFY(w.form().changed());
        QCOMPARE(w.form().isVisible(), true);
        QCOMPARE(w.unloads(), 0);
        QCOMPARE(w.dialogs().size(), 1);  // the Open of the set-up only
        return;
    }
    switch (command) {
        case New:
            QCOMPARE(w.form().inputText(1), QString());
            QCOMPARE(w.form().filename(), FileCommands::UntitledPath());
            QVERIFY(w.form().changed());
            QCOMPARE(w.form().windowTitle(), QStringLiteral("Lacewright - [untitled.lwd]"));
            break;
        case Open:
            QCOMPARE(w.form().inputText(1), QStringLiteral("Other wheel"));
            QCOMPARE(w.form().filename(), other);
            QVERIFY(!w.form().changed());
            break;
        default:
            // Only Exit and the close box may get here. The unload step must run exactly once, so
            // a close that set it off from both the command and the close event would show as 2.
            QVERIFY(closing);
            QCOMPARE(w.unloads(), 1);
            QCOMPARE(w.form().isVisible(), false);
            break;
    }
}

void FileCommandsTest::dialogsCancelled_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    // True when the dialog starts with the wheel's current path, as Save As does; Open starts with
    // the pattern *.lwd instead.
    QTest::addColumn<bool>("initialIsCurrent");
    QTest::addColumn<long>("flags");
    QTest::newRow("Open") << int(Open) << int(CommonDialog::Kind::Open) << "Open File" << false
                          << 6148L;
    QTest::newRow("Save As") << int(SaveAs) << int(CommonDialog::Kind::SaveAs) << "Save File As"
                             << true << 2054L;
}

// A cancelled dialog changes nothing; the dialog was shown under the hourglass with the wheel
// filter, starting in the program folder.
void FileCommandsTest::dialogsCancelled() {
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(bool, initialIsCurrent);
    QFETCH(long, flags);
    Window& w = *mWindow;
    w.environment().writeFile(QStringLiteral("front.lwd"), kExampleLine + "\r\n");
    w.open(w.environment().path(QStringLiteral("front.lwd")));
    w.form().setInputText(1, QStringLiteral("changed"));
    // The caption is emptied so that the check further down can show that a cancelled command
    // writes it again.
    w.form().setWindowTitle(QString());
    const WheelState before = w.state();
    // Save As does not drop the wheel and asks nothing, so an answer queued for it would be left
    // over and fail cleanup.
    if (command == Open) {
        w.boxes().answer(MsgBox::No);
    }
    w.choose(QString());
    w.form().mnuFILE_Click(command);
    QCOMPARE(w.state(), before);
    QVERIFY(w.form().changed());
    QCOMPARE(w.form().filename(), w.environment().path(QStringLiteral("front.lwd")));
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Lacewright - [front.lwd]"));
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
    QCOMPARE(w.environment().readFile(QStringLiteral("front.lwd")), kExampleLine + "\r\n");
    // The open in the set-up also recorded a dialog, so the one under test is the last.
    const DialogCall& call = w.dialogs().last();
    QCOMPARE(int(call.kind), kind);
    QCOMPARE(call.title, title);
    QCOMPARE(call.fileName, initialIsCurrent ? w.form().filename() : QStringLiteral("*.lwd"));
    QCOMPARE(call.filter, QStringLiteral("Lacewright Files (*.lwd)|*.lwd|All Files (*.*)|*.*|"));
    QCOMPARE(call.flags, flags);
    QCOMPARE(call.initDir, w.environment().programFolder());
    QCOMPARE(call.filterIndex, 1);
    QCOMPARE(call.defaultExt, QStringLiteral("*.*"));
    QCOMPARE(call.pointer, int(MousePointer::Hourglass));
}

// Save As into a folder where no file may be made: the file-error message, and the wheel keeps
// its name and stays marked as changed.
// A named pipe chosen in Open is not read, and the window does not wait on it: the reader says
// it cannot read the file and the wheel stays.
void FileCommandsTest::pipeChosenInOpenIsNotWaitedOn() {
    Window& w = *mWindow;
    w.enterRearWheel(QStringLiteral("kept"));
    w.form().setChanged(false);
    const WheelState before = w.state();
    const QString pipe = w.environment().path(QStringLiteral("pipe.lwd"));
    // Opening a pipe for reading normally blocks until some process opens it for writing. None
    // does so here, so a plain open would hang the test instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    w.boxes().answer(MsgBox::Ignore);
    w.open(pipe);
    // The message is the one a missing file gets, although the pipe does exist.
    QCOMPARE(
        boxTexts(w.boxes()).last(),
        modUtility::ErrorMessageText(
            1, "The file specified by the FileName property can't be found.", "Import Parser"));
    QCOMPARE(w.state(), before);
    QVERIFY(w.form().filename() != pipe);
}

void FileCommandsTest::saveAsOntoAFolderThatCannotBeWritten() {
    const QString folder = QStringLiteral("/sys");
    // Whether the folder refuses new files is found out by trying to create one, since permission
    // bits do not tell this for every user. Where the file can be made, or the folder is absent,
    // the test is skipped.
    if (!QFileInfo(folder).isDir() || QFile(folder + "/front.lwd").open(QIODevice::WriteOnly)) {
        QSKIP("no folder here refuses new files");
    }
    Window& w = *mWindow;
    w.form().setInputText(1, QStringLiteral("changed"));
    w.boxes().answer(MsgBox::OK);
    w.choose(folder + "/front.lwd");
    w.form().mnuFILE_Click(SaveAs);
    // One box in all: Save As reports the failure but does not ask the save question, although the
    // wheel is changed. The text carries the error number and the path as it was chosen.
    QCOMPARE(boxTexts(w.boxes()), QStringList{"Error = 70\r\n/sys/front.lwd"});
    QCOMPARE(w.boxes().boxes().first().caption, QStringLiteral("File Error"));
    QVERIFY(w.form().changed());
    QCOMPARE(w.form().filename(), FileCommands::UntitledPath());
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Lacewright - [untitled.lwd]"));
    QCOMPARE(MousePointer::Get(), int(MousePointer::Arrow));
}

// A save that fails half way (the disk fills up) is reported under subSaveFile and leaves the
// old file as it was, with nothing else beside it; the wheel stays marked as changed.
void FileCommandsTest::interruptedSaveKeepsTheOldFile() {
    Window& w = *mWindow;
    w.environment().writeFile(QStringLiteral("front.lwd"), kExampleLine + "\r\n");
    w.open(w.environment().path(QStringLiteral("front.lwd")));
    // Longer than the limit of 4096 set below, so the new file cannot be written whole.
    w.form().setInputText(1, QString(16192, QChar('x')));
    w.boxes().answer(MsgBox::Ignore);
    {
        // The block keeps the limit to this one save: the second save below writes more than
        // 16,000 bytes and has to succeed.
        TestSupport::FileSizeLimit limit(4096);
        w.form().mnuFILE_Click(Save);
    }
    QCOMPARE(boxTexts(w.boxes()), QStringList{modUtility::ErrorMessageText(
                                      RuntimeErrors::DiskFull, "Disk full", "subSaveFile")});
    QCOMPARE(w.environment().readFile(QStringLiteral("front.lwd")), kExampleLine + "\r\n");
    // Hidden files are listed as well, so a temporary file left behind under a name with a leading
    // dot would be found.
    QCOMPARE(QDir(w.environment().programFolder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"error.log", "front.lwd"}));
    QVERIFY(w.form().changed());
    // The same window saves again without the limit, which shows that the failed attempt leaves
    // nothing behind that stops a retry.
    w.form().mnuFILE_Click(Save);
    QVERIFY(w.environment().readFile(QStringLiteral("front.lwd")).contains(QByteArray(16192, 'x')));
    QVERIFY(!w.form().changed());
}

// The File commands are installed beside the window's other commands, not in their place: the
// Help menu and the unload step connected before them still run, and File > Exit asks the
// file layer's save question before the unload step.
void FileCommandsTest::fileCommandsKeepTheOtherCommands() {
    Window& w = *mWindow;
    // A second window is needed because w already has its File commands; here the other handlers
    // must be connected before InstallFileCommands runs. w still supplies the scripted boxes.
    frmLacewright form;
    QList<int> helpItems;
    int unloads = 0;
    QObject::connect(&form, &frmLacewright::helpMenuChosen, &form,
                     [&helpItems](int index) { helpItems << index; });
    QObject::connect(&form, &frmLacewright::unloadRequested, &form, [&unloads] { ++unloads; });
    InstallFileCommands(form, {});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // trigger() starts from the menu action and so tests its connection too, where the other tests
    // call mnuFILE_Click directly.
    form.mnuHELP(HelpItem::About)->trigger();
    QCOMPARE(helpItems, QList<int>{3});
    form.setInputText(1, QStringLiteral("Front wheel, retensioned"));
    QVERIFY(form.changed());
    w.boxes().clear();
    w.boxes().answer(MsgBox::No);
    form.mnuFILE(Exit)->trigger();
    QCOMPARE(boxTexts(w.boxes()), QStringList{kSaveQuestion});
    QCOMPARE(unloads, 1);
    QVERIFY(!form.isVisible());
}

// QTEST_MAIN supplies a main with the QApplication that widgets need. The .moc file is included
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
