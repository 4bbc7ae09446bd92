/*
 * Exercises ErrorTrap::run, which performs a list of steps and turns an exception in one of them
 * into an error message whose answer decides what happens next. Retry repeats the failed step,
 * Ignore ends the procedure, and Abort lets ProgramEnded escape to the caller. TrappedProcedure
 * records the steps it performs as a string, and the runner test compares that string, the result
 * of run and the error numbers shown with a table of cases. Answers have to be queued before the
 * trap runs, since the boxes appear while it is running.
 */
#include "errors/ErrorTrap.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform/SystemServices.h"
#include "tests/support/TestSupport.h"

#include <QStringList>
#include <QTest>

#include <array>
#include <new>
#include <utility>

namespace {

// A trapped procedure of every shape one has: a plain step (a), a loop of steps (1, 2, 3), a part
// kept in a function of its own that runs on the same trap (x, y), a step that answers nothing
// (z); then a second list of the same trap (after). Each step records its name, with "!" when it
// fails. A step named in `failing` fails once for each time it is named there (with "*" after
// the name it runs out of memory instead); the step named `endsAt` ends its list early.
class TrappedProcedure {
public:
    // Both arguments script the run: failing is used up as steps fail, so a fresh object is needed
    // for each case, while endsAt stays the same throughout.
    TrappedProcedure(QStringList failing, QString endsAt)
        : mFailing(std::move(failing)), mEndsAt(std::move(endsAt)) {}

    // Returns the result of the first list only. The second list shows whether the trap still
    // accepts steps: "after" runs following an early end but not following an Ignore. Lambdas that
    // return a bool can end their list with false; those that return nothing, like the ones around
    // part() and "z", can stop it only by failing.
    bool run() {
        const bool carriedOn =
            mTrap.run([&] { return perform(QStringLiteral("a")); },
                      ErrorTrap::each(kLoop, [&](const char* name) { return perform(name); }),
                      [&] { part(); }, [&] { (void)perform(QStringLiteral("z")); });
        mTrap.run([&] { (void)perform(QStringLiteral("after")); });
        return carriedOn;
    }
    QString ran() const { return mRan.join(QLatin1Char(' ')); }

private:
    static constexpr std::array<const char*, 3> kLoop = {"1", "2", "3"};

    // Starts a nested run on mTrap while the outer run is still in progress. The caller drops the
    // result, so an Ignore in here can reach the outer list only through the trap's own state.
    bool part() {
        return mTrap.run([&] { return perform(QStringLiteral("x")); },
                         [&] { return perform(QStringLiteral("y")); });
    }
    // Each failure removes one entry from mFailing before throwing, so a retry finds one fewer.
    // With {"z", "z"} the step fails twice and succeeds on the third attempt, recorded as "z! z!
    // z".
    bool perform(const QString& name) {
        if (mFailing.removeOne(name + QLatin1Char('*'))) {
            mRan << name + QLatin1Char('!');
            throw std::bad_alloc();
        }
        if (mFailing.removeOne(name)) {
            mRan << name + QLatin1Char('!');
            throw RuntimeError(RuntimeErrors::InvalidPropertyValue,
                               QStringLiteral("Invalid property value"));
        }
        mRan << name;
        // False asks the trap to end the current list. The step has already been recorded by then,
        // so the name still appears in the result.
        return name != mEndsAt;
    }

    // Shared by both lists and the nested part. Its name is what the messages show after
    // "Lacewright." as the error source.
    ErrorTrap mTrap{QStringLiteral("cboBOX_Click")};
    QStringList mFailing;
    QString mEndsAt;
    QStringList mRan;
};

}  // namespace

class ErrorTrapTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trapRetriesThenIgnores();
    void runner_data();
    void runner();
    void abortInAStepEndsTheProgram();
};

void ErrorTrapTest::trapRetriesThenIgnores() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    // The first attempt gets Retry and the second gets Ignore, hence two attempts, and the step
    // behind the failing one is never reached.
    boxes.answer({MsgBox::Retry, MsgBox::Ignore});
    ErrorTrap trap(QStringLiteral("mnuEDIT"));
    int attempts = 0;
    int after = 0;
    const auto procedure = [&] {
        trap.run(
            [&] {
                // Counted before the throw, so failed attempts are included.
                ++attempts;
                throw RuntimeError(RuntimeErrors::InvalidPropertyValue,
                                   QStringLiteral("Invalid property value"));
            },
            [&] { ++after; });
    };
    procedure();
    QCOMPARE(attempts, 2);
    QCOMPARE(after, 0);
    QVERIFY(boxes.boxes().at(0).text.endsWith("Lacewright.mnuEDIT"));
    boxes.answer(MsgBox::Retry);
    // A new trap is needed because the first one was ended by Ignore.
    ErrorTrap again(QStringLiteral("mnuEDIT"));
    int flaky = 0;
    // The first call makes flaky 1 and throws; Retry calls the step again, flaky becomes 2 and it
    // returns normally. A failure cured by Retry still makes run return true.
    QVERIFY(again.run([&] {
        if (++flaky == 1) {
            throw RuntimeError(RuntimeErrors::Overflow, QStringLiteral("Overflow"));
        }
    }));
    QCOMPARE(flaky, 2);
}

void ErrorTrapTest::runner_data() {
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("endsAt");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<long>>("errors");  // the number each message shows
    QTest::addColumn<QString>("ran");
    QTest::addColumn<bool>("carriedOn");
    const int retry = MsgBox::Retry;
    const int ignore = MsgBox::Ignore;
    const long invalid = RuntimeErrors::InvalidPropertyValue;
    QTest::newRow("every step runs once, in order")
        << QStringList() << QString() << QList<int>() << QList<long>() << "a 1 2 3 x y z after"
        << true;
    // Only "2" is repeated; "a" and "1", which had already succeeded, do not run again.
    QTest::newRow("Retry runs the same step again")
        << QStringList{"2"} << QString() << QList<int>{retry} << QList<long>{invalid}
        << "a 1 2! 2 3 x y z after" << true;
    QTest::newRow("Retry as often as the step fails")
        << QStringList{"z", "z"} << QString() << QList<int>{retry, retry}
        << QList<long>{invalid, invalid} << "a 1 2 3 x y z! z! z after" << true;
    // std::bad_alloc is not a RuntimeError, yet it must be shown under the OutOfMemory number and
    // offer the same answers.
    QTest::newRow("out of memory is a run-time error too")
        << QStringList{"y*"} << QString() << QList<int>{retry}
        << QList<long>{RuntimeErrors::OutOfMemory} << "a 1 2 3 x y! y z after" << true;
    QTest::newRow("Ignore in the first step: nothing after it runs")
        << QStringList{"a"} << QString() << QList<int>{ignore} << QList<long>{invalid} << "a!"
        << false;
    QTest::newRow("Retry, then Ignore")
        << QStringList{"1", "1"} << QString() << QList<int>{retry, ignore}
        << QList<long>{invalid, invalid} << "a 1! 1!" << false;
    QTest::newRow("Ignore in a loop ends the loop and the procedure")
        << QStringList{"2"} << QString() << QList<int>{ignore} << QList<long>{invalid} << "a 1 2!"
        << false;
    // Neither "y" nor "z" runs, although the wrapper around part() returns nothing. The trap
    // itself has to remember the Ignore.
    QTest::newRow("Ignore in a part ends the whole procedure")
        << QStringList{"x"} << QString() << QList<int>{ignore} << QList<long>{invalid}
        << "a 1 2 3 x!" << false;
    QTest::newRow("Ignore in a step that answers nothing")
        << QStringList{"z"} << QString() << QList<int>{ignore} << QList<long>{invalid}
        << "a 1 2 3 x y z!" << false;
    // An early end is not an error: no box appears, the result stays true and the second list
    // still runs.
    QTest::newRow("an early end stops the list without a message")
        << QStringList() << "a" << QList<int>() << QList<long>() << "a after" << true;
    QTest::newRow("an early end in a loop stops the list")
        << QStringList() << "2" << QList<int>() << QList<long>() << "a 1 2 after" << true;
    // The false from "x" skips "y", but the wrapper drops the result of part(), so the outer list
    // goes on with "z".
    QTest::newRow("an early end in a part ends only the part")
        << QStringList() << "x" << QList<int>() << QList<long>() << "a 1 2 3 x z after" << true;
    // The first attempt at "3" uses up its failure; the retried one succeeds and returns false, so
    // the part and "z" are skipped.
    QTest::newRow("a step that failed and then ended early")
        << QStringList{"3"} << "3" << QList<int>{retry} << QList<long>{invalid}
        << "a 1 2 3! 3 after" << true;
}

void ErrorTrapTest::runner() {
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
    // An answer left over would mean that fewer boxes were shown than the row expects.
    QCOMPARE(boxes.pending(), 0);
    QList<long> shown;
    for (const TestSupport::Box& box : boxes.boxes()) {
        QVERIFY2(box.text.endsWith("\r\nError Source\t: Lacewright.cboBOX_Click"),
                 qPrintable(box.text));
        // Reads the number back from the message: from "Error Number\t: 5\r\n..." the first
        // section keeps the text before the carriage return, the second what follows the colon,
        // and trimming leaves "5".
        shown << box.text.section(QLatin1Char('\r'), 0, 0)
                     .section(QLatin1Char(':'), 1)
                     .trimmed()
                     .toLong();
    }
    // Compares order as well as count, so a missing, extra or swapped message fails.
    QCOMPARE(shown, errors);
}

void ErrorTrapTest::abortInAStepEndsTheProgram() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(MsgBox::Abort);
    ErrorTrap trap(QStringLiteral("Load"));
    bool later = false;
    // Passes only if ProgramEnded leaves run. The trap must not treat it as one more run-time
    // error and show a box for it.
    QVERIFY_THROWS_EXCEPTION(SystemServices::ProgramEnded,
                             trap.run(
                                 [] {
                                     throw RuntimeError(RuntimeErrors::TypeMismatch,
                                                        QStringLiteral("Type mismatch"));
                                 },
                                 [&] { later = true; }));
    QVERIFY(environment.programEnded());
    QVERIFY(!later);
}

QTEST_MAIN(ErrorTrapTest)
#include "ErrorTrapTest.moc"
