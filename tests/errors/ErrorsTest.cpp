/*
 * Checks how a run-time error is shown, logged and answered. HandleError puts up the message, has
 * the record written to error.log and turns the answer into retry (true), ignore (false) or the
 * ProgramEnded exception; WriteErrorLog is also called alone to compare its bytes. ErrorTrap is
 * tested on lists of steps: the answer to a failed step decides whether it runs again or the rest
 * is dropped. TrappedProcedure supplies such lists and records what ran. Answers are queued in
 * ScriptedMessageBoxes before the call that shows the message, and the boxes, the log and the
 * recorded steps are compared afterwards.
 */
#include "errors/ErrorHandler.h"
#include "errors/ErrorLog.h"
#include "errors/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/SystemServices.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLocale>
#include <QTest>

#include <array>
#include <new>
#include <utility>

namespace {

// Closes a log record: seventy dashes, then CR LF. One test builds its expected bytes with it,
// another checks that the log ends with it.
const QByteArray kSeparator = QByteArray(70, '-') + "\r\n";

// A trapped procedure of every shape one has: a plain step (a), a loop of steps (1, 2, 3), a part
// kept in a function of its own that runs on the same trap (x, y), a step that answers nothing
// (z); then a second list of the same trap (after). Each step records its name, with "!" when it
// fails. A step named in `failing` fails once for each time it is named there (with "*" after
// the name it runs out of memory instead); the step named `endsAt` ends its list early.
class TrappedProcedure {
public:
    // The list is taken by value because perform() uses it up; the row fetched by the test stays
    // as it was.
    TrappedProcedure(QStringList failing, QString endsAt)
        : mFailing(std::move(failing)), mEndsAt(std::move(endsAt)) {}

    // Both lists run on the one trap, but only the answer of the first is returned. An Ignore in
    // the first list also keeps the second from running ("a!" with no "after"), while an early end
    // does not ("a after") and still counts as carried on.
    bool run() {
        // The steps that return perform()'s bool can end the list. The lambdas for the part and
        // for z return nothing, so an early end inside them cannot stop this list; only an Ignore,
        // which the shared trap knows of, can.
        const bool carriedOn =
            mTrap.run([&] { return perform(QStringLiteral("a")); },
                      ErrorTrap::each(kLoop, [&](const char* name) { return perform(name); }),
                      [&] { part(); }, [&] { (void)perform(QStringLiteral("z")); });
        mTrap.run([&] { (void)perform(QStringLiteral("after")); });
        return carriedOn;
    }
    QString ran() const { return mRan.join(QLatin1Char(' ')); }

private:
    // Each item is a step of its own to the trap: a Retry on 2 gives "1 2! 2 3" and does not start
    // the loop again at 1.
    static constexpr std::array<const char*, 3> kLoop = {"1", "2", "3"};

    // Runs inside a step of the outer list, on the same trap. If x ends early, y is skipped and z
    // still runs; if x is ignored, y, z and the second list are all dropped.
    bool part() {
        return mTrap.run([&] { return perform(QStringLiteral("x")); },
                         [&] { return perform(QStringLiteral("y")); });
    }
    // Consumes one matching entry of mFailing for each failure, so the number of entries is the
    // number of failures: "z", "z" with two Retry answers records "z! z! z". The early end is
    // looked at only once the step succeeds, hence "3! 3" when 3 both fails and ends the list.
    bool perform(const QString& name) {
        // An entry such as "y*" is not equal to "y", so the plain test below would never use it
        // up.
        if (mFailing.removeOne(name + QLatin1Char('*'))) {
            mRan << name + QLatin1Char('!');
            throw std::bad_alloc();
        }
        if (mFailing.removeOne(name)) {
            mRan << name + QLatin1Char('!');
            throw RuntimeError(380, QStringLiteral("Invalid property value"));
        }
        mRan << name;
        return name != mEndsAt;
    }

    // Shared by both lists and the part, and it carries an Ignore from one to the next. Since
    // mFailing is used up as well, an object is good for one run.
    ErrorTrap mTrap{QStringLiteral("cboBOX_Click")};
    QStringList mFailing;
    QString mEndsAt;
    QStringList mRan;
};

// A fixed machine, so that the processor and page size lines of the log do not depend on the
// computer running the tests. Only the processor count varies between rows.
SystemServices::SystemInfo machine(int processors) {
    SystemServices::SystemInfo info;
    info.processorArchitecture = 0;
    info.processorType = 586;
    info.numberOfProcessors = processors;
    info.pageSize = 4096;
    return info;
}

}  // namespace

class ErrorsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. Text formatted through the default QLocale, such as month names
    // and AM or PM, then no longer follows the settings of the machine; the default is not put
    // back.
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
    void trapRetriesThenIgnores();
    void runner_data();
    void runner();
    void abortInAStepEndsTheProgram();
};

// The numbers carry an L because the column is declared long and Qt Test refuses a value of
// another type.
void ErrorsTest::message_data() {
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
    // A line break inside the description goes through unchanged, so this message has four lines
    // instead of three.
    QTest::newRow("description with CR LF")
        << 5L << "one\r\ntwo"
        << "subCalculate"
        << "Error Number\t: 5\r\nError Message\t: one\r\ntwo\r\nError Source\t: "
           "Lacewright.subCalculate";
    // Zero gets no special treatment, and the procedure name is put after the dot as it stands,
    // blank included.
    QTest::newRow("import parser, number 0")
        << 0L << "No error detected"
        << "Import Parser"
        << "Error Number\t: 0\r\nError Message\t: No error detected\r\n"
           "Error Source\t: Lacewright.Import Parser";
}

void ErrorsTest::message() {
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
    // The style is compared as a plain number, so that a change to any of the flags in it shows
    // here.
    QCOMPARE(boxes.boxes().at(0).style, 18);
    QCOMPARE(boxes.boxes().at(0).caption, QStringLiteral("Lacewright"));
}

void ErrorsTest::answers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<QByteArray>("responseLine");
    QTest::newRow("retry") << int(MsgBox::Retry) << true
                           << QByteArray("Response\t: ---Retry---\r\n");
    QTest::newRow("ignore") << int(MsgBox::Ignore) << false << QByteArray("Response\t: Ignore\r\n");
}

void ErrorsTest::answers() {
    QFETCH(int, answer);
    QFETCH(bool, retry);
    QFETCH(QByteArray, responseLine);
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(answer);
    // Set to something other than Default first; otherwise the check after the call could not show
    // that the handler resets the pointer.
    MousePointer::Set(MousePointer::Hourglass);
    QCOMPARE(modUtility::HandleError(6, "Overflow", "subCalculate"), retry);
    QCOMPARE(MousePointer::Get(), int(MousePointer::Default));
    QVERIFY(environment.readFile("error.log").contains(responseLine));
    QVERIFY(!environment.programEnded());
}

// The log is read after ProgramEnded has unwound the call, so the record must have been written
// before the exception was thrown.
void ErrorsTest::abortEndsTheProgramAfterLogging() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(MsgBox::Abort);
    bool ended = false;
    try {
        modUtility::HandleError(13, "Type mismatch", "Load");
    } catch (const SystemServices::ProgramEnded&) {
        ended = true;
    }
    QVERIFY(ended);
    QVERIFY(environment.programEnded());
    const QByteArray log = environment.readFile("error.log");
    QVERIFY(log.contains("Error Source\t: Lacewright.Load\r\nResponse\t: ***Abort***\r\n"));
    QVERIFY(log.endsWith(kSeparator));
}

// The line with the number of CPUs appears only when there is more than one processor.
void ErrorsTest::logRecordIsExact_data() {
    QTest::addColumn<int>("processors");
    QTest::addColumn<QByteArray>("processorLines");
    QTest::newRow("one processor")
        << 1 << QByteArray("Intel Pentium Microprocessor\r\nMemory Pagesize: 4096\r\n");
    QTest::newRow("two processors") << 2
                                    << QByteArray(
                                           "Intel Pentium Microprocessor\r\nNumber of "
                                           "CPUs:2\r\nMemory Pagesize: 4096\r\n");
}

// Goes round HandleError: the text is built by ErrorMessageText and handed to WriteErrorLog with
// an answer, so no message box is needed.
void ErrorsTest::logRecordIsExact() {
    QFETCH(int, processors);
    QFETCH(QByteArray, processorLines);
    TestSupport::Environment environment;
    SystemServices::setSystemInfo([processors] { return machine(processors); });
    const QString message = modUtility::ErrorMessageText(9, "Error in Parser", "Import Parser");
    modUtility::WriteErrorLog(message, MsgBox::Ignore);
    // The day and the hour have no leading zero and the year has two digits. With no user name,
    // the line still keeps the blank after its colon. The date is a constant, so the record must
    // not take its time from the running clock.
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

void ErrorsTest::logIsAppended() {
    TestSupport::Environment environment;
    SystemServices::setSystemInfo([] { return machine(1); });
    modUtility::WriteErrorLog("first", MsgBox::Retry);
    const QByteArray first = environment.readFile("error.log");
    modUtility::WriteErrorLog("second", 1);  // an answer with no response line
    const QByteArray both = environment.readFile("error.log");
    QVERIFY(both.startsWith(first));
    // The prefix was checked just above, so cutting off its length leaves exactly the second
    // record.
    const QByteArray second = both.mid(first.size());
    QVERIFY(second.startsWith("Windows95\r\n"));
    QVERIFY(second.contains("second\r\nUser Name\t: \r\n"));
    QVERIFY(!second.contains("Response"));
}

// Shows the twelve-hour clock: 13:05:07 becomes 1:05:07 PM, with minutes and seconds kept at two
// digits and 2026 cut to 26.
void ErrorsTest::afternoonDate() {
    const QDateTime when(QDate(2026, 12, 18), QTime(13, 5, 7));
    QCOMPARE(modUtility::ErrorLogDate(when), QStringLiteral("18-Dec-26 1:05:07 PM"));
}

void ErrorsTest::unwritableLogShowsFallback() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    // /dev/full can be opened but refuses what is written to it for lack of space, so the log
    // fails at the writing and not at the opening.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), environment.path("error.log")));
    // Retry answers the error itself and OK the fallback message. The result must still be true: a
    // failed log does not change the first answer.
    boxes.answer({MsgBox::Retry, MsgBox::OK});
    QCOMPARE(modUtility::HandleError(11, "Division by zero", "subCalculate"), true);
    QCOMPARE(boxes.boxes().size(), 2);
    const TestSupport::Box& fallback = boxes.boxes().at(1);
    QCOMPARE(fallback.style, 16);
    // The fallback reports the failure of the log, 57, and not the 11 being handled. The text that
    // follows is left open up to the known ending.
    QVERIFY(fallback.text.startsWith("Error Number\t: 57\r\nError Message\t: "));
    QVERIFY(fallback.text.endsWith(
        "\r\nError Source\t: Lacewright\r\nCould not create 'error.log', please make a note of "
        "this problem."));
}

// The step fails each time it is called: once at first and once more after Retry, which makes two
// attempts. Ignore then ends the list, so the second step never runs.
void ErrorsTest::trapRetriesThenIgnores() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer({MsgBox::Retry, MsgBox::Ignore});
    ErrorTrap trap(QStringLiteral("mnuEDIT"));
    int attempts = 0;
    int after = 0;
    const auto procedure = [&] {
        trap.run(
            [&] {
                ++attempts;
                throw RuntimeError(380, QStringLiteral("Invalid property value"));
            },
            [&] { ++after; });
    };
    procedure();
    QCOMPARE(attempts, 2);
    QCOMPARE(after, 0);
    QVERIFY(boxes.boxes().at(0).text.endsWith("Lacewright.mnuEDIT"));
    boxes.answer(MsgBox::Retry);
    // A new trap is used because the first one has already been ignored. This step fails on its
    // first call only, so one Retry is enough and run() answers true.
    ErrorTrap again(QStringLiteral("mnuEDIT"));
    int flaky = 0;
    QVERIFY(again.run([&] {
        if (++flaky == 1) {
            throw RuntimeError(6, QStringLiteral("Overflow"));
        }
    }));
    QCOMPARE(flaky, 2);
}

// Answers and errors go in pairs, one of each for every message shown. The column "ran" holds the
// steps as TrappedProcedure::ran() joins them, and "carriedOn" is false just in the rows that
// answer Ignore.
void ErrorsTest::runner_data() {
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("endsAt");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<long>>("errors");  // the number each message shows
    QTest::addColumn<QString>("ran");
    QTest::addColumn<bool>("carriedOn");
    const int retry = MsgBox::Retry;
    const int ignore = MsgBox::Ignore;
    QTest::newRow("every step runs once, in order")
        << QStringList() << QString() << QList<int>() << QList<long>() << "a 1 2 3 x y z after"
        << true;
    QTest::newRow("Retry runs the same step again")
        << QStringList{"2"} << QString() << QList<int>{retry} << QList<long>{380}
        << "a 1 2! 2 3 x y z after" << true;
    QTest::newRow("Retry as often as the step fails")
        << QStringList{"z", "z"} << QString() << QList<int>{retry, retry} << QList<long>{380, 380}
        << "a 1 2 3 x y z! z! z after" << true;
    // The step throws std::bad_alloc and not a RuntimeError, yet the trap shows it as number 7 and
    // offers the same answers.
    QTest::newRow("out of memory is a run-time error too")
        << QStringList{"y*"} << QString() << QList<int>{retry} << QList<long>{7}
        << "a 1 2 3 x y! y z after" << true;
    QTest::newRow("Ignore in the first step: nothing after it runs")
        << QStringList{"a"} << QString() << QList<int>{ignore} << QList<long>{380} << "a!" << false;
    QTest::newRow("Retry, then Ignore")
        << QStringList{"1", "1"} << QString() << QList<int>{retry, ignore} << QList<long>{380, 380}
        << "a 1! 1!" << false;
    QTest::newRow("Ignore in a loop ends the loop and the procedure")
        << QStringList{"2"} << QString() << QList<int>{ignore} << QList<long>{380} << "a 1 2!"
        << false;
    QTest::newRow("Ignore in a part ends the whole procedure")
        << QStringList{"x"} << QString() << QList<int>{ignore} << QList<long>{380} << "a 1 2 3 x!"
        << false;
    QTest::newRow("Ignore in a step that answers nothing")
        << QStringList{"z"} << QString() << QList<int>{ignore} << QList<long>{380}
        << "a 1 2 3 x y z!" << false;
    QTest::newRow("an early end stops the list without a message")
        << QStringList() << "a" << QList<int>() << QList<long>() << "a after" << true;
    QTest::newRow("an early end in a loop stops the list")
        << QStringList() << "2" << QList<int>() << QList<long>() << "a 1 2 after" << true;
    QTest::newRow("an early end in a part ends only the part")
        << QStringList() << "x" << QList<int>() << QList<long>() << "a 1 2 3 x z after" << true;
    QTest::newRow("a step that failed and then ended early")
        << QStringList{"3"} << "3" << QList<int>{retry} << QList<long>{380} << "a 1 2 3! 3 after"
        << true;
}

void ErrorsTest::runner() {
    QFETCH(QStringList, failing);
    QFETCH(QString, endsAt);
    QFETCH(QList<int>, answers);
    QFETCH(QList<long>, errors);
    QFETCH(QString, ran);
    QFETCH(bool, carriedOn);
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    for (const int answer : answers) {
        boxes.answer(answer);
    }
    TrappedProcedure procedure(failing, endsAt);
    QCOMPARE(procedure.run(), carriedOn);
    QCOMPARE(procedure.ran(), ran);
    // An answer left over would mean that fewer messages were shown than the row expects.
    QCOMPARE(boxes.pending(), 0);
    QList<long> shown;
    for (const TestSupport::Box& box : boxes.boxes()) {
        QVERIFY2(box.text.endsWith("\r\nError Source\t: Lacewright.cboBOX_Click"),
                 qPrintable(box.text));
        // Cuts the number out of the first line: "Error Number\t: 380" loses all up to the colon,
        // then the blank, and becomes 380.
        shown << box.text.section(QLatin1Char('\r'), 0, 0)
                     .section(QLatin1Char(':'), 1)
                     .trimmed()
                     .toLong();
    }
    QCOMPARE(shown, errors);
}

void ErrorsTest::abortInAStepEndsTheProgram() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(MsgBox::Abort);
    ErrorTrap trap(QStringLiteral("Load"));
    bool later = false;
    // ProgramEnded has to pass out through the trap. Were it handled like the error of a step, the
    // program would go on after Abort.
    QVERIFY_THROWS_EXCEPTION(
        SystemServices::ProgramEnded,
        trap.run([] { throw RuntimeError(13, QStringLiteral("Type mismatch")); },
                 [&] { later = true; }));
    QVERIFY(environment.programEnded());
    QVERIFY(!later);
}

// The class with Q_OBJECT is defined in a source file, so the moc output is included after it.
QTEST_MAIN(ErrorsTest)
#include "ErrorsTest.moc"
