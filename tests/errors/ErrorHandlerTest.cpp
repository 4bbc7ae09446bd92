/*
 * Checks the text that HandleError shows and logs for a run-time error, and what the user's answer
 * leads to: Retry returns true, Ignore returns false, Abort throws ProgramEnded. The tests that
 * read error.log or script a box build a TestSupport::Environment first, and they queue answers
 * before calling the handler, because the box is answered during that call. The record tests and
 * the date test skip the box and call WriteErrorLog, ErrorMessageText or ErrorLogDate directly.
 * Rows for a data-driven slot come from the slot of the same name ending in _data.
 */
#include "errors/ErrorHandler.h"
#include "errors/ErrorLog.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/RuntimeError.h"
#include "platform/SystemServices.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLocale>
#include <QTest>

namespace {

// Last line of a log record. A log that ends with it holds a finished record, not one cut off
// halfway.
const QByteArray kSeparator = QByteArray(70, '-') + "\r\n";

// Only the processor count varies. The other values are fixed because the expected records spell
// out the processor name and page size that result from them.
SystemServices::SystemInfo machine(int processors) {
    SystemServices::SystemInfo info;
    info.processorArchitecture = 0;
    info.processorType = 586;
    info.numberOfProcessors = processors;
    info.pageSize = 4096;
    return info;
}

}  // namespace

class ErrorHandlerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so text formatted through the default QLocale does not
    // depend on the machine's own settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void message_data();
    void message();
    void answers_data();
    void answers();
    void abortEndsTheProgramAfterLogging();
    void logRecordIsExact_data();
    void logRecordIsExact();
    void logIsAppended();
    void afternoonDate();
    void unwritableLogShowsFallback();
};

void ErrorHandlerTest::message_data() {
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << 9L << "Subscript out of range"
                           << "Main"
                           << "Error Number\t: 9\r\nError Message\t: Subscript out of range\r\n"
                              "Error Source\t: Lacewright.Main";
    QTest::newRow("negative") << -2147217900L << "x"
                              << "Load"
                              << "Error Number\t: -2147217900\r\nError Message\t: x\r\n"
                                 "Error Source\t: Lacewright.Load";
    // The line break inside the description must come through unchanged, so a message can have
    // more lines than its three labels.
    QTest::newRow("description with CR LF")
        << 5L << "one\r\ntwo"
        << "subCalculate"
        << "Error Number\t: 5\r\nError Message\t: one\r\ntwo\r\nError Source\t: "
           "Lacewright.subCalculate";
    // Number 0 gets no special treatment: the box is still shown, and a procedure name with a
    // space is appended as it is.
    QTest::newRow("import parser, number 0")
        << 0L << "No error detected"
        << "Import Parser"
        << "Error Number\t: 0\r\nError Message\t: No error detected\r\n"
           "Error Source\t: Lacewright.Import Parser";
}

void ErrorHandlerTest::message() {
    QFETCH(long, number);
    QFETCH(QString, description);
    QFETCH(QString, procedure);
    QFETCH(QString, expected);
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(MsgBox::Ignore);
    QCOMPARE(modUtility::HandleError(number, description, procedure), false);
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().at(0).text, expected);
    QCOMPARE(boxes.boxes().at(0).style, 18);
    QCOMPARE(boxes.boxes().at(0).caption, QStringLiteral("Lacewright"));
}

void ErrorHandlerTest::answers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<QByteArray>("responseLine");
    QTest::newRow("retry") << int(MsgBox::Retry) << true
                           << QByteArray("Response\t: ---Retry---\r\n");
    // Abort has no row here because HandleError does not return for it;
    // abortEndsTheProgramAfterLogging covers that answer.
    QTest::newRow("ignore") << int(MsgBox::Ignore) << false << QByteArray("Response\t: Ignore\r\n");
}

void ErrorHandlerTest::answers() {
    QFETCH(int, answer);
    QFETCH(bool, retry);
    QFETCH(QByteArray, responseLine);
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(answer);
    // Start from a pointer other than Default, otherwise the check after the call would pass even
    // if HandleError never reset it.
    MousePointer::Set(MousePointer::Hourglass);
    QCOMPARE(modUtility::HandleError(RuntimeErrors::Overflow, "Overflow", "subCalculate"), retry);
    QCOMPARE(MousePointer::Get(), int(MousePointer::Default));
    QVERIFY(environment.readFile("error.log").contains(responseLine));
    QVERIFY(!environment.programEnded());
}

void ErrorHandlerTest::abortEndsTheProgramAfterLogging() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(MsgBox::Abort);
    bool ended = false;
    try {
        modUtility::HandleError(RuntimeErrors::TypeMismatch, "Type mismatch", "Load");
    } catch (const SystemServices::ProgramEnded&) {
        // Reached only when HandleError throws. A normal return would leave the flag false and
        // fail the check below.
        ended = true;
    }
    QVERIFY(ended);
    QVERIFY(environment.programEnded());
    // The log is read after the exception, so finding the Abort response and the closing separator
    // shows that the whole record was written before the program ended.
    const QByteArray log = environment.readFile("error.log");
    QVERIFY(log.contains("Error Source\t: Lacewright.Load\r\nResponse\t: ***Abort***\r\n"));
    QVERIFY(log.endsWith(kSeparator));
}

void ErrorHandlerTest::logRecordIsExact_data() {
    QTest::addColumn<int>("processors");
    QTest::addColumn<QByteArray>("processorLines");
    // A single processor gets no count line; with two, "Number of CPUs:2" appears between the
    // processor name and the page size.
    QTest::newRow("one processor")
        << 1 << QByteArray("Intel Pentium Microprocessor\r\nMemory Pagesize: 4096\r\n");
    QTest::newRow("two processors") << 2
                                    << QByteArray(
                                           "Intel Pentium Microprocessor\r\nNumber of "
                                           "CPUs:2\r\nMemory Pagesize: 4096\r\n");
}

void ErrorHandlerTest::logRecordIsExact() {
    QFETCH(int, processors);
    QFETCH(QByteArray, processorLines);
    TestSupport::Environment environment;
    // The count is captured by value, so the callback does not depend on the local variable when
    // it is called later.
    SystemServices::setSystemInfo([processors] { return machine(processors); });
    // The message text ends without a line break, so the one before "Response" in the expected
    // record has to come from WriteErrorLog.
    const QString message = modUtility::ErrorMessageText(RuntimeErrors::SubscriptOutOfRange,
                                                         "Error in Parser", "Import Parser");
    modUtility::WriteErrorLog(message, MsgBox::Ignore);
    // The whole file is compared, so a changed label, tab or line order fails here. The test sets
    // no clock itself and relies on the date being held fixed elsewhere.
    const QByteArray expected = "Windows95\r\n" + processorLines +
                                "Lacewright version 96.09.003\r\n"
                                "Date Time\t: 5-Sep-96 1:18:59 AM\r\n"
                                "Error Number\t: 9\r\n"
                                "Error Message\t: Error in Parser\r\n"
                                "Error Source\t: Lacewright.Import Parser\r\n"
                                "Response\t: Ignore\r\n"
                                "User Name\t: \r\n" +
                                kSeparator;
    QCOMPARE(environment.readFile("error.log"), expected);
}

void ErrorHandlerTest::logIsAppended() {
    TestSupport::Environment environment;
    SystemServices::setSystemInfo([] { return machine(1); });
    modUtility::WriteErrorLog("first", MsgBox::Retry);
    // Snapshot taken between the two writes: the later log must start with these bytes, and
    // whatever follows them is the second record alone.
    const QByteArray first = environment.readFile("error.log");
    modUtility::WriteErrorLog("second", 1);  // an answer with no response line
    const QByteArray both = environment.readFile("error.log");
    QVERIFY(both.startsWith(first));
    const QByteArray second = both.mid(first.size());
    QVERIFY(second.startsWith("Windows95\r\n"));
    // The user name line directly after the message shows that no response line, not even an empty
    // one, was put between them.
    QVERIFY(second.contains("second\r\nUser Name\t: \r\n"));
    QVERIFY(!second.contains("Response"));
}

void ErrorHandlerTest::afternoonDate() {
    // Hour 13 becomes 1 PM without a leading zero, while minute 5 and second 7 are padded to 05
    // and 07, and the year keeps two digits.
    const QDateTime when(QDate(2026, 12, 18), QTime(13, 5, 7));
    QCOMPARE(modUtility::ErrorLogDate(when), QStringLiteral("18-Dec-26 1:05:07 PM"));
}

void ErrorHandlerTest::unwritableLogShowsFallback() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    // On Linux /dev/full can be opened, but writes to it fail with "no space left". Linking
    // error.log to it makes the logging fail; the link must exist before HandleError runs.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), environment.path("error.log")));
    // Retry answers the original error and OK answers the fallback box that follows it. The true
    // result shows that the failed logging does not override the Retry.
    boxes.answer({MsgBox::Retry, MsgBox::OK});
    QCOMPARE(
        modUtility::HandleError(RuntimeErrors::DivisionByZero, "Division by zero", "subCalculate"),
        true);
    QCOMPARE(boxes.boxes().size(), 2);
    const TestSupport::Box& fallback = boxes.boxes().at(1);
    QCOMPARE(fallback.style, 16);
    // The fallback reports the logging failure, not the division: its source names no procedure.
    // The description in between is deliberately left out of both comparisons.
    QVERIFY(fallback.text.startsWith("Error Number\t: 57\r\nError Message\t: "));
    QVERIFY(fallback.text.endsWith(
        "\r\nError Source\t: Lacewright\r\nCould not create 'error.log', please make a note of "
        "this problem."));
}

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(ErrorHandlerTest)
#include "ErrorHandlerTest.moc"
