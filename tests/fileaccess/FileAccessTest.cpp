/*
 * Tests the file functions of modUtility, which open a file by folder, name and mode text and hand
 * back a small number for reading, writing and closing; 0 means that nothing was opened. Output is
 * the most tested mode: its new contents take the place of the old only at CloseFile, and a
 * failure or CloseFileQuietly leaves the old file. Failures come from injected numbers, a file
 * size limit, permissions, pipes and /dev/full. Each test row gets a fresh folder and fresh
 * message boxes from init(), and cleanup() fails if a queued answer was not used. The rest covers
 * message texts, system error numbers and path helpers.
 */
#include "fileaccess/FileAccess.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace modUtility;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kOkExclamation = MsgBox::OKOnly | MsgBox::Exclamation;
// Written as one number so that the tests notice a change to any flag in it. messageTexts() also
// uses it to tell which answer the box can give.
constexpr int kRetryCancelExclamation = 309;

// Makes every attempt to open fail with the queued numbers, one per attempt, then lets the real
// opening run; remembers the full paths it was asked about.
class FaultScript {
public:
    // The hook keeps a pointer to this object, so the object has to stay where it is for as long
    // as the hook is set. A second script made while this one lives takes over the hook.
    explicit FaultScript(QList<short> numbers) : mNumbers(std::move(numbers)) {
        setOpenFault([this](const QString& fullPath, const QString&) {
            // Noted before the result is chosen, so refused and successful attempts both count:
            // three faults and then a success make four paths.
            mPaths.append(fullPath);
            // Zero means no fault, and the real opening goes ahead.
            return mNumbers.isEmpty() ? short(0) : mNumbers.takeFirst();
        });
    }
    // Without this the hook would outlive the object and write into a list that is gone.
    ~FaultScript() { setOpenFault({}); }
    // A copy would not have a hook of its own: the one installed would still fill the lists of the
    // first object.
    FaultScript(const FaultScript&) = delete;
    FaultScript& operator=(const FaultScript&) = delete;

    const QStringList& paths() const { return mPaths; }

private:
    QList<short> mNumbers;
    QStringList mPaths;
};

// Gives 0 when nothing is thrown, so a missing error shows up as a wrong number. Exceptions other
// than RuntimeError pass through and fail the test.
long errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace

// Qt Test calls init() and cleanup() around every row of a test, but calls a _data function before
// init(), so the tables cannot use mEnvironment.
class FileAccessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void outputReplacesWithoutQuestionOnlyWhenClosed();
    void writeAsksBeforeReplacing_data();
    void writeAsksBeforeReplacing();
    void readReturnsTheBytesOrNothing();
    void appendAsciiAddsAtTheEnd();
    void appendAndOverWriteKeepWhatFollows_data();
    void appendAndOverWriteKeepWhatFollows();
    void missingFolderForOutput();
    void unavailableDeviceCanBeRetriedAsOftenAsWished();
    void notReadyDriveCanOnlyBeGivenUp();
    void folderWithOrWithoutTrailingSeparator_data();
    void folderWithOrWithoutTrailingSeparator();
    void unknownModeOpensNothing();
    void fileNumbersAreTheLowestFree();
    void wrongUseOfAFileNumberIsARunTimeError();
    void failedOutputCommitKeepsTheOldFile_data();
    void failedOutputCommitKeepsTheOldFile();
    void cancelledOutputKeepsTheOldFile();
    void readOnlyFileIsNotReplaced();
    void outputWhereNoNewFileMayBeMade_data();
    void outputWhereNoNewFileMayBeMade();
    void fullDiskWhereNoNewFileMayBeMade_data();
    void fullDiskWhereNoNewFileMayBeMade();
    void everyNameThatOpensSaves_data();
    void everyNameThatOpensSaves();
    void replacedFileKeepsPermissionsAndLinks();
    void leftoversOfAKilledSaveGo();
    void pipeIsNeverWaitedOn_data();
    void pipeIsNeverWaitedOn();
    void fullDeviceFailsWithDiskFull_data();
    void fullDeviceFailsWithDiskFull();
    void strangePathsAreRefusedWithAMessage_data();
    void strangePathsAreRefusedWithAMessage();
    void messageTexts_data();
    void messageTexts();
    void messageAnswers_data();
    void messageAnswers();
    void cancelledDialogShowsNoMessage();
    void systemErrorsMapOntoClassicNumbers_data();
    void systemErrorsMapOntoClassicNumbers();
    void pathHelpers_data();
    void pathHelpers();

private:
    std::unique_ptr<TestSupport::Environment> mEnvironment;
    std::unique_ptr<TestSupport::ScriptedMessageBoxes> mBoxes;
};

void FileAccessTest::init() {
    mEnvironment = std::make_unique<TestSupport::Environment>();
    mBoxes = std::make_unique<TestSupport::ScriptedMessageBoxes>();
}

// QCOMPARE leaves the function when it fails, so the count is taken first and compared last; both
// objects are gone by then whatever the outcome. An answer left over means that an expected
// message was never shown.
void FileAccessTest::cleanup() {
    const qsizetype unusedAnswers = mBoxes->pending();
    mBoxes.reset();
    mEnvironment.reset();
    QCOMPARE(unusedAnswers, 0);
}

// While the file is open a reader still finds the old contents, and after CloseFile it finds only
// the new ones. The old text is the longer one, so any remainder of it would show.
void FileAccessTest::outputReplacesWithoutQuestionOnlyWhenClosed() {
    mEnvironment->writeFile(QStringLiteral("front.lwd"), "old contents, longer than the new\r\n");
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("front.lwd"),
                                       QStringLiteral("Output"));
    QVERIFY(file > 0);
    PrintLine(file, "new");
    QCOMPARE(mEnvironment->readFile(QStringLiteral("front.lwd")),
             QByteArray("old contents, longer than the new\r\n"));
    CloseFile(file);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("front.lwd")), QByteArray("new\r\n"));
    QVERIFY(mBoxes->boxes().isEmpty());
}

// The number expected after OK is exactly 1, the lowest free one, since nothing else is open in
// this test.
void FileAccessTest::writeAsksBeforeReplacing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<short>("expectOpened");
    QTest::addColumn<QByteArray>("contentsAfter");
    QTest::newRow("OK replaces") << int(MsgBox::OK) << short(1) << QByteArray("NEW");
    QTest::newRow("Cancel keeps") << int(MsgBox::Cancel) << short(0) << QByteArray("old old old");
}

// Unlike Output, the mode Write asks before it replaces an existing file. Cancel returns 0 and
// must leave the old bytes alone.
void FileAccessTest::writeAsksBeforeReplacing() {
    QFETCH(int, answer);
    QFETCH(short, expectOpened);
    QFETCH(QByteArray, contentsAfter);
    mEnvironment->writeFile(QStringLiteral("Front.LWD"), "old old old");
    mBoxes->answer(answer);
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("Front.LWD"),
                                       QStringLiteral("Write"));
    QCOMPARE(file, expectOpened);
    if (file > 0) {
        // WriteBytes adds no line end, so the file holds just these three bytes and nothing of the
        // longer old text.
        WriteBytes(file, "NEW");
        CloseFile(file);
    }
    QCOMPARE(mEnvironment->readFile(QStringLiteral("Front.LWD")), contentsAfter);
    QCOMPARE(mBoxes->boxes().size(), 1);
    const TestSupport::Box& box = mBoxes->boxes().first();
    // The question shows the whole path in lower case, though the file itself keeps the case it
    // was given.
    QCOMPARE(box.text, QStringLiteral("Replace contents of ") +
                           mEnvironment->path(QStringLiteral("Front.LWD")).toLower() +
                           QStringLiteral("?"));
    // Compares with a literal as well, since the check above uses toLower() on its own side.
    QVERIFY(box.text.endsWith(QStringLiteral("front.lwd?")));
    QCOMPARE(box.style, MsgBox::OKCancel | MsgBox::Exclamation);
    QCOMPARE(box.caption, QStringLiteral("Replace File?"));
}

// A missing file gives 0 without a message and is not created by the attempt to read it.
void FileAccessTest::readReturnsTheBytesOrNothing() {
    QCOMPARE(OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("missing.lwd"),
                             QStringLiteral("Read")),
             short(0));
    QVERIFY(!QFileInfo::exists(mEnvironment->path(QStringLiteral("missing.lwd"))));

    // The length is given because the text has a NUL in it; taken as a plain C string it would end
    // after "a". All five bytes must come back unchanged.
    mEnvironment->writeFile(QStringLiteral("there.lwd"), QByteArray("a\0b\r\n", 5));
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("there.lwd"),
                                       QStringLiteral("Read"));
    QVERIFY(file > 0);
    QCOMPARE(ReadAll(file), QByteArray("a\0b\r\n", 5));
    CloseFile(file);
    QVERIFY(mBoxes->boxes().isEmpty());
}

// The file is closed between the two lines, so the second opening has to find the end of what the
// first one wrote.
void FileAccessTest::appendAsciiAddsAtTheEnd() {
    for (const char* line : {"first", "second"}) {
        const short file =
            OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("error.log"),
                            QStringLiteral("Append Acsii"));
        QVERIFY(file > 0);
        PrintLine(file, line);
        CloseFile(file);
    }
    QCOMPARE(mEnvironment->readFile(QStringLiteral("error.log")),
             QByteArray("first\r\nsecond\r\n"));
}

// Both modes are expected to do the same, whatever their names suggest: write from the first byte
// and keep the bytes after it.
void FileAccessTest::appendAndOverWriteKeepWhatFollows_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("Append") << QStringLiteral("Append");
    QTest::newRow("OverWrite") << QStringLiteral("OverWrite");
}

// Two bytes written over "0123456789" give "ab23456789". The file is neither cut off nor extended,
// and no question is asked.
void FileAccessTest::appendAndOverWriteKeepWhatFollows() {
    QFETCH(QString, mode);
    mEnvironment->writeFile(QStringLiteral("data.bin"), "0123456789");
    const short file =
        OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("data.bin"), mode);
    QVERIFY(file > 0);
    WriteBytes(file, "ab");
    CloseFile(file);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("data.bin")), QByteArray("ab23456789"));
    QVERIFY(mBoxes->boxes().isEmpty());
}

// The missing folder is reported and not created. The message has the sentence first, then CR LF
// and the full path that was tried.
void FileAccessTest::missingFolderForOutput() {
    const QString folder = mEnvironment->path(QStringLiteral("no such folder"));
    mBoxes->answer(MsgBox::OK);
    QCOMPARE(OpenFileChecked(folder, QStringLiteral("front.lwd"), QStringLiteral("Output")),
             short(0));
    QCOMPARE(mBoxes->boxes().size(), 1);
    const TestSupport::Box& box = mBoxes->boxes().first();
    QCOMPARE(box.text,
             QStringLiteral("Path doesn't exist.") + kCrLf + folder + QStringLiteral("/front.lwd"));
    QCOMPARE(box.style, kOkExclamation);
    QCOMPARE(box.caption, QStringLiteral("File Error"));
    QVERIFY(!QFileInfo::exists(folder));
}

// Each Retry makes one new attempt: three faults use up three answers, and the fourth attempt
// opens the file. There is one box per failure and no limit on the retries within this range.
void FileAccessTest::unavailableDeviceCanBeRetriedAsOftenAsWished() {
    FaultScript faults({RuntimeErrors::DeviceUnavailable, RuntimeErrors::DeviceUnavailable,
                        RuntimeErrors::DeviceUnavailable});
    mBoxes->answer({MsgBox::Retry, MsgBox::Retry, MsgBox::Retry});
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("a.lwd"),
                                       QStringLiteral("Output"));
    QVERIFY(file > 0);
    PrintLine(file, "x");
    CloseFile(file);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("a.lwd")), QByteArray("x\r\n"));
    QCOMPARE(faults.paths().size(), 4);
    QCOMPARE(mBoxes->boxes().size(), 3);
    for (const TestSupport::Box& box : mBoxes->boxes()) {
        QCOMPARE(box.text, QStringLiteral("The device appears to be unavailable.") + kCrLf +
                               mEnvironment->path(QStringLiteral("a.lwd")));
        QCOMPARE(box.style, kRetryCancelExclamation);
    }

    // Takes the hook over from the first script, which has no faults left. This time Cancel gives
    // up at once, and no file may be left behind.
    FaultScript stillGone({RuntimeErrors::DeviceUnavailable});
    mBoxes->clear();
    mBoxes->answer(MsgBox::Cancel);
    QCOMPARE(OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("b.lwd"),
                             QStringLiteral("Output")),
             short(0));
    QVERIFY(!QFileInfo::exists(mEnvironment->path(QStringLiteral("b.lwd"))));
}

// Two faults are queued, but the box has only an OK button, so there is no second attempt. One
// recorded path shows that the second fault was never asked for.
void FileAccessTest::notReadyDriveCanOnlyBeGivenUp() {
    FaultScript faults({RuntimeErrors::DiskNotReady, RuntimeErrors::DiskNotReady});
    mBoxes->answer(MsgBox::OK);
    QCOMPARE(OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("a.lwd"),
                             QStringLiteral("Append Acsii")),
             short(0));
    QCOMPARE(faults.paths().size(), 1);
    QCOMPARE(mBoxes->boxes().size(), 1);
    QCOMPARE(mBoxes->boxes().first().text, QStringLiteral("The disk is not ready.") + kCrLf +
                                               mEnvironment->path(QStringLiteral("a.lwd")));
    QCOMPARE(mBoxes->boxes().first().style, kOkExclamation);
}

// A separator is added only where the folder has none at its end, and blanks after it are dropped.
// A doubled separator stays doubled, and an empty folder means the root.
void FileAccessTest::folderWithOrWithoutTrailingSeparator_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("without") << QStringLiteral("/wheels") << QStringLiteral("/wheels/FRONT.LWD");
    QTest::newRow("with") << QStringLiteral("/wheels/") << QStringLiteral("/wheels/FRONT.LWD");
    QTest::newRow("with, blanks after")
        << QStringLiteral("/wheels/  ") << QStringLiteral("/wheels/FRONT.LWD");
    QTest::newRow("two separators keep one")
        << QStringLiteral("/wheels//") << QStringLiteral("/wheels//FRONT.LWD");
    QTest::newRow("empty: the root") << QString() << QStringLiteral("/FRONT.LWD");
    QTest::newRow("the root itself") << QStringLiteral("/") << QStringLiteral("/FRONT.LWD");
}

void FileAccessTest::folderWithOrWithoutTrailingSeparator() {
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    // The opening is refused before it reaches the disk, so only the path built is seen.
    FaultScript faults({RuntimeErrors::DatabaseAlreadyExists});
    // The injected error is shown to the user like a real one, so it needs an answer too.
    mBoxes->answer(MsgBox::OK);
    QCOMPARE(OpenFileChecked(folder, QStringLiteral("FRONT.LWD"), QStringLiteral("Output")),
             short(0));
    QCOMPARE(faults.paths(), QStringList{expected});
    QCOMPARE(mBoxes->boxes().first().text,
             QStringLiteral("Database already exists!") + kCrLf + expected);
}

// Mode texts are case sensitive: "output" is not "Output". The caller gets a message and 0, and no
// file is made.
void FileAccessTest::unknownModeOpensNothing() {
    mBoxes->answer(MsgBox::OK);
    QCOMPARE(OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("a.lwd"),
                             QStringLiteral("output")),
             short(0));
    // Takes what stands before the first CR LF, which leaves the path out of the comparison.
    QCOMPARE(mBoxes->boxes().first().text.section(kCrLf, 0, 0),
             QStringLiteral("Can't open your file for that type of access."));
    QVERIFY(!QFileInfo::exists(mEnvironment->path(QStringLiteral("a.lwd"))));
}

// With 1, 2 and 3 open, closing 2 makes 2 the next number handed out, not 4. Once all are closed
// the count starts at 1 again, so an old number may later mean another file.
void FileAccessTest::fileNumbersAreTheLowestFree() {
    const QString folder = mEnvironment->programFolder();
    const short first = OpenFileChecked(folder, QStringLiteral("1"), QStringLiteral("Output"));
    const short second = OpenFileChecked(folder, QStringLiteral("2"), QStringLiteral("Output"));
    const short third = OpenFileChecked(folder, QStringLiteral("3"), QStringLiteral("Output"));
    QCOMPARE(QList<short>({first, second, third}), QList<short>({1, 2, 3}));
    CloseFile(second);
    const short again = OpenFileChecked(folder, QStringLiteral("4"), QStringLiteral("Output"));
    QCOMPARE(again, short(2));
    // A quiet close has to free its number just as CloseFile does, or the last opening below would
    // not get 1.
    CloseFileQuietly(first);
    CloseFile(again);
    CloseFile(third);
    QCOMPARE(OpenFileChecked(folder, QStringLiteral("5"), QStringLiteral("Output")), short(1));
    CloseFile(1);
}

// A number that is not open and a number opened for the other direction are different errors. Both
// are thrown to the caller instead of being shown in a message box.
void FileAccessTest::wrongUseOfAFileNumberIsARunTimeError() {
    QCOMPARE(errorNumberOf([] { CloseFile(7); }), RuntimeErrors::BadFileNameOrNumber);
    QCOMPARE(errorNumberOf([] { PrintLine(7, "x"); }), RuntimeErrors::BadFileNameOrNumber);
    mEnvironment->writeFile(QStringLiteral("r.lwd"), "r");
    const short reading = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("r.lwd"),
                                          QStringLiteral("Read"));
    QCOMPARE(errorNumberOf([&] { WriteBytes(reading, "x"); }), RuntimeErrors::BadFileMode);
    CloseFile(reading);
    const short writing = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("w.lwd"),
                                          QStringLiteral("Output"));
    QCOMPARE(errorNumberOf([&] { ReadAll(writing); }), RuntimeErrors::BadFileMode);
    // Closing quietly a second time must not throw, although the number is no longer open;
    // CloseFile would raise an error here. Cleaning up after a failure relies on this.
    CloseFileQuietly(writing);
    CloseFileQuietly(writing);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("r.lwd")), QByteArray("r"));
}

// Both sizes are above the limit of 4096 bytes set below. They differ in how much is written,
// because the failure may come while printing or not until the file is closed.
void FileAccessTest::failedOutputCommitKeepsTheOldFile_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("beyond the write buffer") << qsizetype(64 * 1024);
    QTest::newRow("within the write buffer") << qsizetype(10 * 1024);
}

void FileAccessTest::failedOutputCommitKeepsTheOldFile() {
    QFETCH(qsizetype, size);
    mEnvironment->writeFile(QStringLiteral("front.lwd"), "old\r\n");
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("front.lwd"),
                                       QStringLiteral("Output"));
    QVERIFY(file > 0);
    // Declared outside the block so that the result outlives the limit, which must be gone before
    // the checks that follow.
    long number = 0;
    {
        TestSupport::FileSizeLimit limit(4096);
        // Both calls are in one action because either may be the one to fail; the test asks for
        // the same number in both cases.
        number = errorNumberOf([&] {
            PrintLine(file, QByteArray(size, 'x'));
            CloseFile(file);
        });
    }
    // If PrintLine failed, CloseFile was never reached and the number is still open. If CloseFile
    // failed, this does nothing more.
    CloseFileQuietly(file);
    QCOMPARE(number, RuntimeErrors::DiskFull);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("front.lwd")), QByteArray("old\r\n"));
    // Hidden files are listed too, so a half-written new file left in the folder would be found.
    QCOMPARE(QDir(mEnvironment->programFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("front.lwd")});
    // After the failure the number must be free, and closing it once more is the error for an
    // unknown number.
    QCOMPARE(errorNumberOf([&] { CloseFile(file); }), RuntimeErrors::BadFileNameOrNumber);
}

// A file that may not be written is not replaced, though the folder would take a new file.
void FileAccessTest::readOnlyFileIsNotReplaced() {
    // Permission bits do not hold back the superuser, so the refusal tested here would not happen.
    if (geteuid() == 0) {
        QSKIP("the superuser may write any file");
    }
    mEnvironment->writeFile(QStringLiteral("old.lwd"), "old\r\n");
    const QString path = mEnvironment->path(QStringLiteral("old.lwd"));
    QFile::setPermissions(path, QFile::ReadOwner);
    mBoxes->answer(MsgBox::OK);
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("old.lwd"),
                                       QStringLiteral("Output"));
    QCOMPARE(file, short(0));
    QCOMPARE(mEnvironment->readFile(QStringLiteral("old.lwd")), QByteArray("old\r\n"));
    QCOMPARE(mBoxes->boxes().size(), 1);
    // Number 70 has no sentence of its own, so the message falls back to the bare number.
    QCOMPARE(mBoxes->boxes().first().text, "Error = 70" + kCrLf + path);
}

// CloseFileQuietly on an Output file throws away what was printed: the old file stays, and nothing
// else is left in the folder. Only CloseFile puts the new contents in place.
void FileAccessTest::cancelledOutputKeepsTheOldFile() {
    mEnvironment->writeFile(QStringLiteral("front.lwd"), "old\r\n");
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("front.lwd"),
                                       QStringLiteral("Output"));
    PrintLine(file, "half a wheel");
    CloseFileQuietly(file);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("front.lwd")), QByteArray("old\r\n"));
    QCOMPARE(QDir(mEnvironment->programFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("front.lwd")});
}

// A folder closed to new files: a file in it that may be written is still saved, in place; a
// new file or a file that may not be written is refused with the denied access.
void FileAccessTest::outputWhereNoNewFileMayBeMade_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::addColumn<QByteArray>("contents");
    // An empty message marks the row in which the opening is expected to succeed; the test takes
    // both the answer to queue and the checks from it.
    QTest::addColumn<QString>("message");
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
    QTest::newRow("writable file") << "old.lwd" << readWrite << QByteArray("new\r\n") << QString();
    QTest::newRow("read-only file") << "old.lwd" << QFile::Permissions(QFile::ReadOwner)
                                    << QByteArray("old\r\n") << "Error = 70";
    // The contents column is about old.lwd in this row too: the refused new file must not disturb
    // the one beside it.
    QTest::newRow("new file") << "new.lwd" << readWrite << QByteArray("old\r\n") << "Error = 70";
}

void FileAccessTest::outputWhereNoNewFileMayBeMade() {
    QFETCH(QString, name);
    QFETCH(QFile::Permissions, permissions);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    // The superuser could create files in the folder in spite of its permissions, and the rows
    // would prove nothing.
    if (geteuid() == 0) {
        QSKIP("the superuser may write into any folder");
    }
    mEnvironment->writeFile(QStringLiteral("old.lwd"), "old\r\n");
    const QString folder = mEnvironment->programFolder();
    QFile::setPermissions(mEnvironment->path(QStringLiteral("old.lwd")), permissions);
    // Without the write permission no file can be made, renamed or removed in the folder, but the
    // files in it can still be reached.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // An answer is queued only where a message is due, since cleanup() fails on one that is not
    // used.
    if (!message.isEmpty()) {
        mBoxes->answer(MsgBox::OK);
    }
    const short file = OpenFileChecked(folder, name, QStringLiteral("Output"));
    if (file > 0) {
        PrintLine(file, "new");
        CloseFile(file);
    }
    // Comes before the checks, because a failed check leaves the function at once and the folder
    // would stay closed to the removal of its files.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(file > 0, message.isEmpty());
    QCOMPARE(mEnvironment->readFile(QStringLiteral("old.lwd")), contents);
    if (!message.isEmpty()) {
        QCOMPARE(mBoxes->boxes().size(), 1);
        QCOMPARE(mBoxes->boxes().first().text, message + kCrLf + folder + "/" + name);
    }
}

// Where no new file may be made the old file is written in place; the room for the new
// contents is taken before any old byte changes, so that a full disk leaves the old file whole.
void FileAccessTest::fullDiskWhereNoNewFileMayBeMade_data() {
    // The old file is 127 bytes long and the limit in the test is 4096. With the line end, 6002
    // bytes do not fit and 3002 do. The last row writes 12 bytes, so the rest of the old contents
    // has to be cut off as well.
    QTest::addColumn<qsizetype>("newSize");
    QTest::addColumn<long>("number");
    QTest::newRow("larger than the room") << qsizetype(6000) << 57L;
    QTest::newRow("larger, within the room") << qsizetype(3000) << 0L;
    QTest::newRow("shorter than the old file") << qsizetype(10) << 0L;
}

void FileAccessTest::fullDiskWhereNoNewFileMayBeMade() {
    QFETCH(qsizetype, newSize);
    QFETCH(long, number);
    if (geteuid() == 0) {
        QSKIP("the superuser may write into any folder");
    }
    const QByteArray old = QByteArray(125, 'o') + "\r\n";
    mEnvironment->writeFile(QStringLiteral("old.lwd"), old);
    const QString folder = mEnvironment->programFolder();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Opened before the limit is set, so that the error can come only from the writing or the
    // closing.
    const short file = OpenFileChecked(folder, QStringLiteral("old.lwd"), QStringLiteral("Output"));
    QVERIFY(file > 0);
    long raised = 0;
    {
        // The limit stands in for a full disk and holds only inside this block; the clean-up and
        // the checks run without it.
        TestSupport::FileSizeLimit limit(4096);
        raised = errorNumberOf([&] {
            PrintLine(file, QByteArray(newSize, 'n'));
            CloseFile(file);
        });
    }
    // Needed for the row that fails, where PrintLine may have thrown before CloseFile was reached.
    CloseFileQuietly(file);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(raised, number);
    // On failure all 127 old bytes must be there, not a mixture of old and new. On success the
    // file has the new length and nothing after it.
    QCOMPARE(mEnvironment->readFile(QStringLiteral("old.lwd")),
             number == 0 ? QByteArray(newSize, 'n') + "\r\n" : old);
}

// The new file is made under a short name of its own, so that a name of the longest length
// the file system allows, or a path near the longest, saves as it opens.
void FileAccessTest::everyNameThatOpensSaves_data() {
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("name");
    // Names are measured in bytes: 245 letters and the four of ".lwd" make 249, and 251 letters
    // make 255 in the next row.
    QTest::newRow("249 bytes") << QString() << QString(245, u'n') + ".lwd";
    QTest::newRow("255 bytes") << QString() << QString(251, u'n') + ".lwd";
    // In UTF-8 this character takes two bytes: 125 of them make 250, and "n.lwd" brings the name
    // to 255 bytes though it has only 130 characters.
    QTest::newRow("255 bytes, two bytes a character")
        << QString() << QString(125, QChar(0xE9)) + "n.lwd";
    // Sixteen levels of a separator and 250 letters make 4016 bytes. With "/w.lwd" that is 4022,
    // so the program folder may add up to 73 bytes before the check in the test fails.
    QString deep;
    for (int level = 0; level < 16; ++level) {
        deep += QLatin1Char('/') + QString(250, QChar(u'a' + level));
    }
    QTest::newRow("a path near the longest") << deep << QStringLiteral("w.lwd");
}

void FileAccessTest::everyNameThatOpensSaves() {
    QFETCH(QString, subfolder);
    QFETCH(QString, name);
    const QString folder = mEnvironment->programFolder() + subfolder;
    QVERIFY(QDir().mkpath(folder));
    // A precondition of the test itself: if the temporary folder has too long a path, the row
    // stops here and not with a puzzling failure to open. The encoded name is measured because the
    // system counts bytes.
    QVERIFY(QFile::encodeName(folder + "/" + name).size() < 4096);
    // The first round creates the file and the second replaces it, so both ways of saving are
    // tried with the long name.
    for (const QByteArray& contents : {QByteArray("old"), QByteArray("new")}) {
        const short file = OpenFileChecked(folder, name, QStringLiteral("Output"));
        QVERIFY(file > 0);
        PrintLine(file, contents);
        CloseFile(file);
        QFile written(folder + "/" + name);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), contents + "\r\n");
    }
    // The name alone may be left, so the file under the short name must be gone after both rounds.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY(mBoxes->boxes().isEmpty());
}

// The new file takes the old one's permissions; a link stays a link to the file it named.
void FileAccessTest::replacedFileKeepsPermissionsAndLinks() {
    mEnvironment->writeFile(QStringLiteral("target.lwd"), "old\r\n");
    const QString target = mEnvironment->path(QStringLiteral("target.lwd"));
    // This mode is neither the 0600 of a private temporary file nor the 0644 a new file commonly
    // gets, so it can only have come from the old file.
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    // The save goes through the link. Replacing the link itself would leave the old text in
    // target.lwd and a plain file in place of the link.
    QVERIFY(QFile::link(target, mEnvironment->path(QStringLiteral("link.lwd"))));
    const short file = OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("link.lwd"),
                                       QStringLiteral("Output"));
    QVERIFY(file > 0);
    PrintLine(file, "new");
    CloseFile(file);
    QCOMPARE(mEnvironment->readFile(QStringLiteral("target.lwd")), QByteArray("new\r\n"));
    QVERIFY(QFileInfo(mEnvironment->path(QStringLiteral("link.lwd"))).isSymLink());
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    // The mask drops the bits for the type of file and leaves the permissions.
    QCOMPARE(status.st_mode & 07777, 0640U);
}

// A new file left by a program killed during its save goes with the next save into that
// folder; one that another save holds, and any other file, stays.
void FileAccessTest::leftoversOfAKilledSaveGo() {
    const QString folder = mEnvironment->programFolder();
    // The first two names have eight hexadecimal digits between ".lw" and ".tmp" and differ only
    // in the lock taken below. The third has other letters there, so it must be left alone
    // although nobody holds it.
    mEnvironment->writeFile(QStringLiteral(".lw0000abcd.tmp"), "left by a killed save");
    mEnvironment->writeFile(QStringLiteral(".lw1111abcd.tmp"), "being saved");
    mEnvironment->writeFile(QStringLiteral(".lwnotours.tmp"), "someone else's");
    const int held =
        ::open(QFile::encodeName(mEnvironment->path(QStringLiteral(".lw1111abcd.tmp"))).constData(),
               O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    // A flock lock belongs to the opened file and not to the process, so a save in this same
    // program that opens the file again finds it locked, as it would if another program held it.
    QCOMPARE(::flock(held, LOCK_EX), 0);
    const short file =
        OpenFileChecked(folder, QStringLiteral("front.lwd"), QStringLiteral("Output"));
    QVERIFY(file > 0);
    PrintLine(file, "new");
    CloseFile(file);
    ::close(held);
    // The lock was needed only until the save was over. Hidden files have to be asked for, because
    // the names in question begin with a dot.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Puts the names in plain string order, in which the dot comes before the letters, to match
    // the list below.
    left.sort();
    QCOMPARE(left, (QStringList{QStringLiteral(".lw1111abcd.tmp"), QStringLiteral(".lwnotours.tmp"),
                                QStringLiteral("front.lwd")}));
}

// A pipe that no program reads from or writes to is not waited on, in any mode.
void FileAccessTest::pipeIsNeverWaitedOn_data() {
    // The rows are writing modes, and none of them may open the pipe. Opening a pipe for writing
    // without waiting fails with ENXIO when nobody reads from it, and the table of system errors
    // further down turns that into the unavailable device.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Output") << QStringLiteral("Output") << false;
    QTest::newRow("Append Acsii") << QStringLiteral("Append Acsii") << false;
    QTest::newRow("Write") << QStringLiteral("Write") << false;
}

void FileAccessTest::pipeIsNeverWaitedOn() {
    QFETCH(QString, mode);
    QFETCH(bool, opens);
    const QString pipe = mEnvironment->path(QStringLiteral("pipe.lwd"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The box for this error offers Retry as well; Cancel ends the attempts after the first.
    mBoxes->answer(MsgBox::Cancel);
    const short file =
        OpenFileChecked(mEnvironment->programFolder(), QStringLiteral("pipe.lwd"), mode);
    QCOMPARE(file > 0, opens);
    // One box in every mode: Write must not ask first whether the pipe may be replaced.
    QCOMPARE(mBoxes->boxes().size(), 1);
    QCOMPARE(mBoxes->boxes().first().text, "The device appears to be unavailable." + kCrLf + pipe);
    // The pipe must still be there and still be a pipe. A save that put a new file under its name
    // would make isFile() true.
    QVERIFY(!QFileInfo(pipe).isFile() && QFileInfo::exists(pipe));
}

void FileAccessTest::fullDeviceFailsWithDiskFull_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("Append Acsii") << QStringLiteral("Append Acsii");
    QTest::newRow("Output") << QStringLiteral("Output");
    QTest::newRow("Write") << QStringLiteral("Write");
}

// /dev/full lets itself be opened and fails only when bytes are written. The number must therefore
// be valid, and the error has to come from PrintLine or, if the line was held in a buffer, from
// CloseFile.
void FileAccessTest::fullDeviceFailsWithDiskFull() {
    QFETCH(QString, mode);
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        QSKIP("this system has no /dev/full");
    }
    const short file = OpenFileChecked(QStringLiteral("/dev"), QStringLiteral("full"), mode);
    QVERIFY(file > 0);
    const long number = errorNumberOf([&] {
        PrintLine(file, "a line that does not fit");
        CloseFile(file);
    });
    // Frees the number if PrintLine was the call that failed.
    CloseFileQuietly(file);
    QCOMPARE(number, RuntimeErrors::DiskFull);
    // A device is written, never replaced or deleted.
    const QFileInfo device(QStringLiteral("/dev/full"));
    QVERIFY(device.exists() && !device.isFile());
}

void FileAccessTest::strangePathsAreRefusedWithAMessage_data() {
    // "@" stands for the program folder, which does not exist yet when the table is filled; the
    // test puts the real path in.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("firstLine");
    const QString illegal = QStringLiteral("Filename is illegal.");
    QTest::newRow("empty name") << QStringLiteral("@") << QString() << illegal;
    QTest::newRow("empty folder and name") << QString() << QString() << illegal;
    // The NUL is added as a single QChar so that the name really contains it. A system call would
    // see only "a", so the whole name has to be refused and not a shorter one opened.
    QTest::newRow("NUL in the name")
        << QStringLiteral("@") << (QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"))
        << illegal;
    QTest::newRow("name too long") << QStringLiteral("@") << QString(300, u'n') << illegal;
    // The folder part comes to 100000 characters, far beyond what a path may have, though each
    // single name in it is short.
    QTest::newRow("path too long") << QStringLiteral("@") + QStringLiteral("/d").repeated(50000)
                                   << QStringLiteral("x") << illegal;
    // Here a plain file stands where a folder is needed. It gets the same sentence as a folder
    // that does not exist.
    QTest::newRow("folder is a file") << QStringLiteral("@/plain") << QStringLiteral("x")
                                      << QStringLiteral("Path doesn't exist.");
    QTest::newRow("name is a folder")
        << QStringLiteral("@") << QStringLiteral("sub") << QStringLiteral("Error = 75");
}

void FileAccessTest::strangePathsAreRefusedWithAMessage() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, firstLine);
    mEnvironment->writeFile(QStringLiteral("plain"), "p");
    QDir(mEnvironment->programFolder()).mkdir(QStringLiteral("sub"));
    folder.replace(QStringLiteral("@"), mEnvironment->programFolder());
    // Write is tried as well because it asks before replacing: a path that cannot be used must
    // bring the error alone, without that question.
    for (const QString& mode : {QStringLiteral("Output"), QStringLiteral("Write")}) {
        // Forgets the box of the mode before, so that the count below is for this mode only.
        mBoxes->clear();
        mBoxes->answer(MsgBox::OK);
        QCOMPARE(OpenFileChecked(folder, file, mode), short(0));
        QCOMPARE(mBoxes->boxes().size(), 1);
        QCOMPARE(mBoxes->boxes().first().text.section(kCrLf, 0, 0), firstLine);
    }
    // The file that was misused as a folder must come out unchanged.
    QCOMPARE(mEnvironment->readFile(QStringLiteral("plain")), QByteArray("p"));
}

void FileAccessTest::messageTexts_data() {
    QTest::addColumn<short>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    const int ok = kOkExclamation;
    // Has to be the same path as in messageTexts(), because the row for 55 has it inside its own
    // sentence.
    const QString path = QStringLiteral("/Wheels/Front.lwd");
    QTest::newRow("52") << short(RuntimeErrors::BadFileNameOrNumber)
                        << QStringLiteral("Filename is illegal.") << ok;
    QTest::newRow("64") << short(RuntimeErrors::BadFileName)
                        << QStringLiteral("Filename is illegal.") << ok;
    QTest::newRow("54") << short(RuntimeErrors::BadFileMode)
                        << QStringLiteral("Can't open your file for that type of access.") << ok;
    // The sentence for 55 already ends with the path, and the line with the path is still added
    // after it.
    QTest::newRow("55 names the path twice")
        << short(RuntimeErrors::FileAlreadyOpen)
        << QStringLiteral("That file is already open : ") + path << ok;
    QTest::newRow("57") << short(RuntimeErrors::DiskFull) << QStringLiteral("The disk is full.")
                        << ok;
    QTest::newRow("62") << short(RuntimeErrors::InputPastEndOfFile)
                        << QStringLiteral(
                               "This file has a nonstandard end-of-file marker,or an "
                               "attempt was made to read beyond the end-of-file marker.")
                        << ok;
    QTest::newRow("68") << short(RuntimeErrors::DeviceUnavailable)
                        << QStringLiteral("The device appears to be unavailable.")
                        << kRetryCancelExclamation;
    QTest::newRow("71") << short(RuntimeErrors::DiskNotReady)
                        << QStringLiteral("The disk is not ready.") << ok;
    QTest::newRow("76") << short(RuntimeErrors::PathNotFound)
                        << QStringLiteral("Path doesn't exist.") << ok;
    QTest::newRow("3204") << short(RuntimeErrors::DatabaseAlreadyExists)
                          << QStringLiteral("Database already exists!") << ok;
    // Numbers without a sentence are shown as "Error = " and the number, with its sign if
    // negative, as the next row shows.
    QTest::newRow("70 outside the table")
        << short(RuntimeErrors::PermissionDenied) << QStringLiteral("Error = 70") << ok;
    QTest::newRow("negative") << short(-1) << QStringLiteral("Error = -1") << ok;
}

void FileAccessTest::messageTexts() {
    QFETCH(short, number);
    QFETCH(QString, text);
    QFETCH(int, style);
    const QString path = QStringLiteral("/Wheels/Front.lwd");
    // Gives an answer that the box really has a button for. Both answers must come back as 2, the
    // result for giving up.
    mBoxes->answer(style == kRetryCancelExclamation ? MsgBox::Cancel : MsgBox::OK);
    QCOMPARE(FileErrorMessage(number, path), short(2));
    QCOMPARE(mBoxes->boxes().size(), 1);
    QCOMPARE(mBoxes->boxes().first().text, text + kCrLf + path);
    QCOMPARE(mBoxes->boxes().first().style, style);
    QCOMPARE(mBoxes->boxes().first().caption, QStringLiteral("File Error"));
}

// The result tells the caller what to do: 0 to try again, 1 to ignore, 2 to give up, and 3 for an
// answer outside these. Yes and No are no buttons of this box and are queued only to reach the
// last case.
void FileAccessTest::messageAnswers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<short>("result");
    QTest::newRow("Retry") << int(MsgBox::Retry) << short(0);
    QTest::newRow("Ignore") << int(MsgBox::Ignore) << short(1);
    QTest::newRow("OK") << int(MsgBox::OK) << short(2);
    QTest::newRow("Cancel") << int(MsgBox::Cancel) << short(2);
    QTest::newRow("Abort") << int(MsgBox::Abort) << short(2);
    QTest::newRow("Yes") << int(MsgBox::Yes) << short(3);
    QTest::newRow("No") << int(MsgBox::No) << short(3);
}

void FileAccessTest::messageAnswers() {
    QFETCH(int, answer);
    QFETCH(short, result);
    mBoxes->answer(answer);
    QCOMPARE(FileErrorMessage(RuntimeErrors::DeviceUnavailable, QStringLiteral("/a")), result);
}

// A cancelled dialog is not an error to report: the result is 3 straight away. No answer is queued
// because no box may appear.
void FileAccessTest::cancelledDialogShowsNoMessage() {
    QCOMPARE(FileErrorMessage(RuntimeErrors::DialogCancelled, QStringLiteral("/a")), short(3));
    QVERIFY(mBoxes->boxes().isEmpty());
}

void FileAccessTest::systemErrorsMapOntoClassicNumbers_data() {
    QTest::addColumn<int>("systemError");
    QTest::addColumn<short>("number");
    QTest::newRow("ENOENT") << ENOENT << short(RuntimeErrors::PathNotFound);
    QTest::newRow("ENOTDIR") << ENOTDIR << short(RuntimeErrors::PathNotFound);
    QTest::newRow("ENOSPC") << ENOSPC << short(RuntimeErrors::DiskFull);
    QTest::newRow("EDQUOT") << EDQUOT << short(RuntimeErrors::DiskFull);
    // A write beyond the file size limit of a process fails with this error. Counting it as a full
    // disk is what lets the tests above use such a limit in place of one.
    QTest::newRow("EFBIG") << EFBIG << short(RuntimeErrors::DiskFull);
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << short(RuntimeErrors::BadFileNameOrNumber);
    QTest::newRow("EINVAL") << EINVAL << short(RuntimeErrors::BadFileNameOrNumber);
    // Gets number 64 where the two rows before get 52; the user reads the same sentence for both
    // numbers.
    QTest::newRow("EILSEQ") << EILSEQ << short(RuntimeErrors::BadFileName);
    QTest::newRow("ENXIO") << ENXIO << short(RuntimeErrors::DeviceUnavailable);
    QTest::newRow("ENODEV") << ENODEV << short(RuntimeErrors::DeviceUnavailable);
    QTest::newRow("EIO") << EIO << short(RuntimeErrors::DiskNotReady);
    QTest::newRow("ENOMEDIUM") << ENOMEDIUM << short(RuntimeErrors::DiskNotReady);
    // This error and the two after it share one number, which has no sentence in the message table
    // and is shown as "Error = 70".
    QTest::newRow("EACCES") << EACCES << short(RuntimeErrors::PermissionDenied);
    QTest::newRow("EPERM") << EPERM << short(RuntimeErrors::PermissionDenied);
    QTest::newRow("EROFS") << EROFS << short(RuntimeErrors::PermissionDenied);
    QTest::newRow("EMFILE") << EMFILE << short(RuntimeErrors::TooManyFiles);
    QTest::newRow("EISDIR") << EISDIR << short(RuntimeErrors::PathFileAccessError);
    QTest::newRow("EBUSY") << EBUSY << short(RuntimeErrors::PathFileAccessError);
}

// A plain translation of numbers, tested without causing the errors.
void FileAccessTest::systemErrorsMapOntoClassicNumbers() {
    QFETCH(int, systemError);
    QFETCH(short, number);
    QCOMPARE(FileErrorNumber(systemError), number);
}

void FileAccessTest::pathHelpers_data() {
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("input");
    // Only TextAfter uses the argument; the rows for the other helpers leave it empty.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    const QString none;
    QTest::newRow("name of a full path") << "FileNameOnly"
                                         << "/wheels/front.lwd" << none << "front.lwd";
    QTest::newRow("name alone") << "FileNameOnly"
                                << "front.lwd" << none << "front.lwd";
    QTest::newRow("name of a folder") << "FileNameOnly"
                                      << "/wheels/" << none << "";
    QTest::newRow("name of nothing") << "FileNameOnly"
                                     << "" << none << "";
    // Only the slash separates. A backslash or a colon is an ordinary character in a name and
    // stays in the result.
    QTest::newRow("backslash is a letter here") << "FileNameOnly"
                                                << "/w/a\\b.lwd" << none << "a\\b.lwd";
    QTest::newRow("colon does not separate") << "FileNameOnly"
                                             << "c:front.lwd" << none << "c:front.lwd";
    QTest::newRow("folder of a full path") << "PathOnly"
                                           << "/wheels/front.lwd" << none << "/wheels";
    // The root comes out as an empty text, which OpenFileChecked takes as the root again. A name
    // without a folder gives the same empty text in the next row, so the two cannot be told apart
    // afterwards.
    QTest::newRow("folder of the root") << "PathOnly"
                                        << "/front.lwd" << none << "";
    QTest::newRow("folder of a name") << "PathOnly"
                                      << "front.lwd" << none << "";
    QTest::newRow("folder of a folder") << "PathOnly"
                                        << "/a/b/" << none << "/a/b";
    QTest::newRow("strip one") << "StripBackslash"
                               << "/wheels/" << none << "/wheels";
    QTest::newRow("strip none") << "StripBackslash"
                                << "/wheels" << none << "/wheels";
    QTest::newRow("strip only one of two") << "StripBackslash"
                                           << "/wheels//" << none << "/wheels/";
    // Blanks go only together with a separator that is stripped: "  /wheels/  " becomes "/wheels",
    // while " /wheels " and a text of blanks alone come back unchanged.
    QTest::newRow("strip trims blanks") << "StripBackslash"
                                        << "  /wheels/  " << none << "/wheels";
    QTest::newRow("no strip keeps blanks") << "StripBackslash"
                                           << " /wheels " << none << " /wheels ";
    QTest::newRow("strip the root") << "StripBackslash"
                                    << "/" << none << "";
    QTest::newRow("strip nothing") << "StripBackslash"
                                   << "" << none << "";
    QTest::newRow("strip blanks only") << "StripBackslash"
                                       << "   " << none << "   ";
    // The first match counts: after the first "b" of "abcabc" comes "cabc", not the "c" at the
    // end.
    QTest::newRow("after first") << "TextAfter"
                                 << "abcabc"
                                 << "b"
                                 << "cabc";
    QTest::newRow("after longer find") << "TextAfter"
                                       << "a::b::c"
                                       << "::"
                                       << "b::c";
    QTest::newRow("after at end") << "TextAfter"
                                  << "abc"
                                  << "c"
                                  << "";
    // Not found gives an empty text, the same as a match at the very end, so the result alone does
    // not tell a caller which it was.
    QTest::newRow("after missing") << "TextAfter"
                                   << "abc"
                                   << "x"
                                   << "";
    QTest::newRow("after is case sensitive") << "TextAfter"
                                             << "ABC"
                                             << "b"
                                             << "";
    QTest::newRow("after in nothing") << "TextAfter"
                                      << ""
                                      << "a"
                                      << "";
}

void FileAccessTest::pathHelpers() {
    QFETCH(QString, helper);
    QFETCH(QString, input);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QString result;
    if (helper == QLatin1String("FileNameOnly")) {
        result = FileNameOnly(input);
    } else if (helper == QLatin1String("PathOnly")) {
        result = PathOnly(input);
    } else if (helper == QLatin1String("StripBackslash")) {
        result = StripBackslash(input);
    } else {
        // A helper name that matches none of the others ends up here, so a new helper needs a
        // branch of its own above.
        result = TextAfter(input, argument);
    }
    QCOMPARE(result, expected);
}

// Runs without a graphical application object, so no display is needed; the message boxes are
// scripted. The moc output follows because the class is defined in this source file.
QTEST_GUILESS_MAIN(FileAccessTest)
#include "FileAccessTest.moc"
