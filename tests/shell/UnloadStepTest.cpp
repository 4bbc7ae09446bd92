/*
 * Closes the main window in different ways and checks what that leaves behind: the question about
 * unsaved changes, the saved file, the stored settings and the help window. Each test builds its
 * own ShellFixture, queues answers for the message boxes it expects before the close, and then
 * compares boxes, store and the end of the run. Two tests also restart, to see what the next start
 * makes of the stored values.
 */
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "shell/HelpWindow.h"
#include "shell/SessionEnd.h"
#include "shell/WindowSettings.h"
#include "tests/shell/ShellFixture.h"

#include <QAction>
#include <QTest>

namespace {

struct HelpRequest {
    QString file;
    int command;
    long context;
};

// Records what is asked of the help window.
struct HelpRecorder {
    QList<HelpRequest> requests;
    HelpRecorder() {
        CommonDialog::setHelpViewer([this](const QString& file, int command, long context) {
            requests.append({file, command, context});
        });
    }
    // The viewer holds a pointer to this object, so it has to be taken out before the object is
    // gone.
    ~HelpRecorder() { CommonDialog::setHelpViewer({}); }
};

}  // namespace

class UnloadStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeQuestion_data();
    void closeQuestion();
    void settingsRoundTrip();
    void newWheelIsRememberedAsUntitled();
    void failingStoreSkipsLaterWrites_data();
    void failingStoreSkipsLaterWrites();
    void everyExitClosesHelp_data();
    void everyExitClosesHelp();
    void exitClosesTheHelpWindow();
};

// Crosses three ways of closing with four cases, twelve rows in all, since each way has to ask,
// save and store alike. A row is named after both parts, for example: close box, Cancel keeps the
// program running.
void UnloadStepTest::closeQuestion_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");  // 0: no question expected
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    const char* ways[] = {"File > Exit", "close box", "session end"};
    for (int way = 0; way < 3; ++way) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(ways[way], name)));
        };
        row("nothing changed: no question") << way << false << 0 << true << false;
        row("Yes saves, then closes") << way << true << int(MsgBox::Yes) << true << true;
        row("No closes without saving") << way << true << int(MsgBox::No) << true << false;
        row("Cancel keeps the program running")
            << way << true << int(MsgBox::Cancel) << false << false;
    }
}

void UnloadStepTest::closeQuestion() {
    QFETCH(int, way);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    ShellFixture shell;
    const QString path = shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    const QByteArray original = shell.environment().readFile(QStringLiteral("a.lwd"));
    shell.store(WindowSettings::kLastFile, path);
    shell.loadAndShow();
    frmLacewright& form = shell.form();
    if (changed) {
        form.setInputText(1, QStringLiteral("Wheel A, rebuilt"));
    }
    // A box that comes up with no answer queued fails the test, so the unchanged rows also prove
    // that none appears.
    if (answer != 0) {
        shell.boxes().answer(answer);
    }
    // The load has used the stored path by now, so a marker can replace it: a close that goes
    // through writes the path again, and after Cancel the marker is still there.
    shell.store(WindowSettings::kLastFile, QStringLiteral("before the close"));

    if (way == 0) {
        form.mnuFILE(FileItem::Exit)->trigger();
    } else if (way == 1) {
        form.close();
    } else {
        // Here the outcome is also an answer to the caller, which is false just for Cancel.
        QCOMPARE(modMain::SessionMayEnd(form), closes);
    }

    QCOMPARE(shell.boxes().boxes().size(), answer != 0 ? 1 : 0);
    QCOMPARE(shell.runEnded(), closes);
    QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(shell.stored(WindowSettings::kLastFile), closes ? path : "before the close");
    const QByteArray now = shell.environment().readFile(QStringLiteral("a.lwd"));
    QCOMPARE(now != original, saved);
    if (saved) {
        QVERIFY(now.contains("\"Wheel A, rebuilt\""));
    }
    if (!closes) {
        QCOMPARE(form.inputText(1), QStringLiteral("Wheel A, rebuilt"));
        QVERIFY(form.changed());
    }
}

void UnloadStepTest::settingsRoundTrip() {
    ShellFixture shell;
    const QString path = shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    shell.loadAndShow(path);
    frmLacewright& first = shell.form();
    // The two steps must end at 3 places, both in the store and in the next window, where input 2
    // then reads 38.000.
    first.mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    first.mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    // The store holds twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 1800 and 2400 are
    // whole pixels (120 and 160) and come back from the conversion unchanged.
    first.move(Twips::toPixelsX(1800), Twips::toPixelsY(2400));
    const QSize designed = first.frameGeometry().size();
    first.close();
    QVERIFY(shell.runEnded());
    QCOMPARE(shell.stored(WindowSettings::kLeft), QStringLiteral("1800"));
    QCOMPARE(shell.stored(WindowSettings::kTop), QStringLiteral("2400"));
    QCOMPARE(shell.stored(WindowSettings::kWidth),
             QString::number(Twips::fromPixelsX(designed.width())));
    QCOMPARE(shell.stored(WindowSettings::kHeight),
             QString::number(Twips::fromPixelsY(designed.height())));
    QCOMPARE(shell.stored(WindowSettings::kDecimalPlaces), QStringLiteral("3"));
    QCOMPARE(shell.stored(WindowSettings::kLastFile), path);

    // The next start brings all of it back, except the size: the window keeps its own.
    shell.store(WindowSettings::kWidth, QStringLiteral("60000"));
    // Neither stored size fits the window, so a start that applied them would fail the comparison
    // with designed.
    shell.store(WindowSettings::kHeight, QStringLiteral("15"));
    shell.restart();
    shell.loadAndShow();
    frmLacewright& second = shell.form();
    QCOMPARE(second.pos(), QPoint(Twips::toPixelsX(1800), Twips::toPixelsY(2400)));
    QCOMPARE(second.frameGeometry().size(), designed);
    QCOMPARE(int(second.decimals()), 3);
    QCOMPARE(second.filename(), path);
    QCOMPARE(second.inputText(1), QStringLiteral("Wheel A"));
    QCOMPARE(second.inputText(2), QStringLiteral("38.000"));
}

void UnloadStepTest::newWheelIsRememberedAsUntitled() {
    ShellFixture shell;
    const QString path = shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    shell.loadAndShow(path);
    // File > New marks the emptied wheel as changed; it is left unsaved.
    shell.form().mnuFILE(FileItem::New)->trigger();
    // Queued only now because New must not ask: the loaded wheel had no changes, and a box during
    // New would find no answer and fail the test.
    shell.boxes().answer(MsgBox::No);
    shell.form().close();
    QCOMPARE(shell.stored(WindowSettings::kLastFile),
             shell.environment().path(QStringLiteral("untitled.lwd")));
    shell.restart();
    shell.loadAndShow();
    // After the answer No the emptied wheel was not saved, so the remembered name has to lead to
    // an empty wheel.
    QCOMPARE(shell.form().inputText(1), QString());
    QCOMPARE(shell.form().windowTitle(), QStringLiteral("Lacewright - [untitled.lwd]"));
}

void UnloadStepTest::failingStoreSkipsLaterWrites_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("Ignore") << QList<int>{MsgBox::Ignore};
    // Retry repeats the write, which fails again and brings a second box.
    QTest::newRow("Retry fails again, then Ignore") << QList<int>{MsgBox::Retry, MsgBox::Ignore};
}

void UnloadStepTest::failingStoreSkipsLaterWrites() {
    QFETCH(QList<int>, answers);
    ShellFixture shell;
    shell.loadAndShow();
    HelpRecorder help;
    // A store below a plain file cannot be written.
    shell.environment().writeFile(QStringLiteral("plain"), "x");
    // Set after the window has loaded, so that only the close meets the broken store.
    SettingsStore::setStoreFile(shell.environment().path(QStringLiteral("plain/settings.ini")));
    for (int answer : answers) {
        shell.boxes().answer(answer);
    }
    shell.form().close();
    const QList<TestSupport::Box>& boxes = shell.boxes().boxes();
    // One box per answer: if the step went on to the next setting after Ignore, its failure would
    // bring a further box.
    QCOMPARE(boxes.size(), answers.size());
    for (const TestSupport::Box& box : boxes) {
        QVERIFY(box.text.endsWith(QStringLiteral("Lacewright.Unload")));
    }
    // Left after the first write: no help request either; the run still ends.
    QVERIFY(help.requests.isEmpty());
    QVERIFY(shell.runEnded());
    QVERIFY(!shell.form().isVisible());
}

void UnloadStepTest::everyExitClosesHelp_data() {
    QTest::addColumn<bool>("helpUsed");
    QTest::newRow("help never opened") << false;
    QTest::newRow("help open") << true;
}

void UnloadStepTest::everyExitClosesHelp() {
    QFETCH(bool, helpUsed);
    ShellFixture shell;
    shell.loadAndShow();
    HelpRecorder help;
    if (helpUsed) {
        shell.form().mnuHELP(HelpItem::Contents)->trigger();
    }
    shell.form().close();
    QVERIFY(!help.requests.isEmpty());
    QCOMPARE(help.requests.last().command, int(HelpWindow::Quit));
    QCOMPARE(help.requests.last().file, AppHelp::HelpFile());
    // The close sends Quit whether or not help was used, which makes one request; opening the
    // contents first makes it two.
    QCOMPARE(help.requests.size(), helpUsed ? 2 : 1);
}

void UnloadStepTest::exitClosesTheHelpWindow() {
    ShellFixture shell;
    shell.loadAndShow();
    HelpWindow::Register();
    shell.form().mnuHELP(HelpItem::Support)->trigger();
    // The window must exist before the close, or its absence afterwards would prove nothing.
    QVERIFY(HelpWindow::Instance() != nullptr);
    shell.form().close();
    QVERIFY(HelpWindow::Instance() == nullptr);
}

QTEST_MAIN(UnloadStepTest)
#include "UnloadStepTest.moc"
