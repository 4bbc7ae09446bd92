/*
 * Checks what the main window does while it loads: which wheel it opens, where it stands, how many
 * decimals it shows, and how it reacts to unreadable settings or an old component. Each test
 * prepares a ShellFixture in a fixed order: files and stored settings first, then the answers to
 * expected message boxes, then the load. Some tests use loadAndShow() and others call
 * MainWindowSteps::Form_Load directly, which leaves the window hidden. Results are read from the
 * form, the recorded boxes and the settings file.
 */
#include "fileaccess/FileAccess.h"
#include "platform/MessageBox.h"
#include "platform/SystemServices.h"
#include "platform/Twips.h"
#include "shell/MainWindowSteps.h"
#include "shell/OldComponent.h"
#include "shell/WindowSettings.h"
#include "tests/shell/ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
// Marks a row in which the setting is not stored at all, as opposed to one stored with an empty
// text.
const QString kAbsent = QStringLiteral("<absent>");
}

class LoadStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startingWheel_data();
    void startingWheel();
    void relativeCommandLineBecomesFullPath();
    void newWheelAfterMissingLastFile();
    void decimalPlaces_data();
    void decimalPlaces();
    void storedPositionIsUsedUnchecked_data();
    void storedPositionIsUsedUnchecked();
    void firstStartCentresWindow();
    void unreadableStoredValue_data();
    void unreadableStoredValue();
    void abortWritesNoSettings();
    void componentVersion_data();
    void componentVersion();
};

void LoadStepTest::startingWheel_data() {
    // Files in the program folder: a.lwd ("Wheel A"), b wheel.lwd ("Wheel B"), junk.lwd (not
    // a wheel), empty.lwd (nothing in it); untitled.lwd only where the row says so.
    QTest::addColumn<QString>("lastFile");  // <absent>: never stored
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("untitledExists");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<QString>("expectedDescription");
    QTest::addColumn<bool>("refusal");  // the not-a-wheel message is shown
    QTest::newRow("first start, new wheel") << kAbsent << "" << false << "untitled.lwd"
                                            << "" << false;
    QTest::newRow("first start opens untitled.lwd") << kAbsent << "" << true << "untitled.lwd"
                                                    << "Untitled shop wheel" << false;
    QTest::newRow("last file") << "a.lwd"
                               << "" << false << "a.lwd"
                               << "Wheel A" << false;
    QTest::newRow("command line replaces the last file") << "a.lwd"
                                                         << "b wheel.lwd" << false << "b wheel.lwd"
                                                         << "Wheel B" << false;
    // A command-line file that cannot be found falls back to the last file, without a message.
    QTest::newRow("missing command-line file is ignored") << "a.lwd"
                                                          << "gone.lwd" << false << "a.lwd"
                                                          << "Wheel A" << false;
    QTest::newRow("quoted command line is ignored") << "a.lwd"
                                                    << "\"b wheel.lwd\"" << false << "a.lwd"
                                                    << "Wheel A" << false;
    // A missing last file gives a new wheel silently, while one that exists but cannot be read as
    // a wheel, as in the next two rows, gives a message first.
    QTest::newRow("missing last file gives a new wheel") << "gone.lwd"
                                                         << "" << false << "untitled.lwd"
                                                         << "" << false;
    QTest::newRow("last file not a wheel") << "junk.lwd"
                                           << "" << false << "untitled.lwd"
                                           << "" << true;
    QTest::newRow("empty last file gives a new wheel") << "empty.lwd"
                                                       << "" << false << "untitled.lwd"
                                                       << "" << true;
}

// The order of choice is the command line, then the last file, then untitled.lwd, which is opened
// if it exists and otherwise just lends its name to a new wheel.
void LoadStepTest::startingWheel() {
    QFETCH(QString, lastFile);
    QFETCH(QString, commandLine);
    QFETCH(bool, untitledExists);
    QFETCH(QString, expectedFile);
    QFETCH(QString, expectedDescription);
    QFETCH(bool, refusal);
    ShellFixture shell;
    TestSupport::Environment& env = shell.environment();
    shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    shell.writeWheel(QStringLiteral("b wheel.lwd"), QStringLiteral("Wheel B"));
    env.writeFile(QStringLiteral("junk.lwd"), "shopping list\r\n");
    env.writeFile(QStringLiteral("empty.lwd"), QByteArray());
    if (untitledExists) {
        shell.writeWheel(QStringLiteral("untitled.lwd"), QStringLiteral("Untitled shop wheel"));
    }
    if (lastFile != kAbsent) {
        shell.store(WindowSettings::kLastFile, env.path(lastFile));
    }
    // The answer has to be lined up before the load, because the box opens and is answered inside
    // loadAndShow().
    if (refusal) {
        shell.boxes().answer(MsgBox::OK);
    }
    // Turns the name in the row into a full path and keeps the quotes outside it: "b wheel.lwd" in
    // quotes becomes a quote, the folder, b wheel.lwd and the closing quote, which mid(1) has left
    // in place. An empty text stays empty and does not become the folder.
    const QString line = commandLine.startsWith(QLatin1Char('"'))
                             ? QLatin1Char('"') + env.path(commandLine.mid(1))
                             : (commandLine.isEmpty() ? QString() : env.path(commandLine));
    shell.loadAndShow(line);

    frmLacewright& form = shell.form();
    QCOMPARE(form.filename(), env.path(expectedFile));
    QCOMPARE(form.inputText(1), expectedDescription);
    QCOMPARE(form.changed(), false);
    // The caption shows the bare file name, while filename() holds the full path.
    QCOMPARE(form.windowTitle(), QStringLiteral("Lacewright - [%1]").arg(expectedFile));
    // The four lists stand at index 2 for an opened wheel and for a new one alike.
    for (int list = 1; list <= 4; ++list) {
        QCOMPARE(form.listIndex(list), 2);
    }
    // Counts in both directions, so an unexpected message in the other rows fails too.
    QCOMPARE(shell.boxes().boxes().size(), refusal ? 1 : 0);
}

void LoadStepTest::relativeCommandLineBecomesFullPath() {
    ShellFixture shell;
    const QString path = shell.writeWheel(QStringLiteral("b wheel.lwd"), QStringLiteral("Wheel B"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(shell.environment().programFolder());
    shell.loadAndShow(QStringLiteral("b wheel.lwd"));
    // Set back before the checks, which return at the first failure. The path is expected in full,
    // so the file can still be found after the current folder has changed.
    QDir::setCurrent(before);
    QCOMPARE(shell.form().filename(), path);
    QCOMPARE(shell.form().inputText(1), QStringLiteral("Wheel B"));
    QCOMPARE(shell.form().windowTitle(), QStringLiteral("Lacewright - [b wheel.lwd]"));
}

// A new wheel has ten empty inputs, the hub chosen and the rim not, and does not count as changed.
void LoadStepTest::newWheelAfterMissingLastFile() {
    ShellFixture shell;
    shell.store(WindowSettings::kLastFile, shell.environment().path(QStringLiteral("gone.lwd")));
    shell.loadAndShow();
    frmLacewright& form = shell.form();
    for (int index = 1; index <= 10; ++index) {
        QCOMPARE(form.inputText(index), QString());
    }
    QVERIFY(form.pHub());
    QVERIFY(!form.pRim());
    QVERIFY(!form.changed());
}

// The stored number is rounded and then held between 0 and 6: 4.6 gives 5, 9 gives 6 and -3 gives
// 0. With nothing stored, 1 is used.
void LoadStepTest::decimalPlaces_data() {
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<int>("expected");
    QTest::newRow("none stored") << kAbsent << 1;
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("nine is held at six") << "9" << 6;
    QTest::newRow("minus three is held at none") << "-3" << 0;
    QTest::newRow("a fraction is rounded") << "4.6" << 5;
}

void LoadStepTest::decimalPlaces() {
    QFETCH(QString, storedText);
    QFETCH(int, expected);
    ShellFixture shell;
    shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    shell.store(WindowSettings::kLastFile, shell.environment().path(QStringLiteral("a.lwd")));
    if (storedText != kAbsent) {
        shell.store(WindowSettings::kDecimalPlaces, storedText);
    }
    shell.loadAndShow();
    frmLacewright& form = shell.form();
    QCOMPARE(int(form.decimals()), expected);
    // The wheel's inputs and results are shown with that many decimals (38.00 read back).
    const QString input = form.inputText(2);
    const qsizetype point = input.indexOf(QLatin1Char('.'));
    // Counts the digits after the point: "38.000" has 6 characters and the point at 2, so 6 - 2 -
    // 1 = 3. A text without a point, as for 0 decimals, counts as 0.
    QCOMPARE(point < 0 ? 0 : input.size() - point - 1, qsizetype(expected));
    QCOMPARE(input.left(2), QStringLiteral("38"));
}

void LoadStepTest::storedPositionIsUsedUnchecked_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("on the screen") << 1500 << 3000;
    // Such a position lies outside the usual screen and must still be taken as stored, neither
    // moved back nor replaced by the centre.
    QTest::newRow("left of and below the screen") << -3000 << 90000;
}

void LoadStepTest::storedPositionIsUsedUnchecked() {
    QFETCH(int, left);
    QFETCH(int, top);
    ShellFixture shell;
    shell.store(WindowSettings::kLeft, QString::number(left));
    shell.store(WindowSettings::kTop, QString::number(top));
    // The window is not shown, as a window manager could move it and hide which position the load
    // has set. Left and top are stored in twips and compared in pixels.
    MainWindowSteps::Form_Load(shell.form(), QString());
    QCOMPARE(shell.form().pos(), QPoint(Twips::toPixelsX(left), Twips::toPixelsY(top)));
}

void LoadStepTest::firstStartCentresWindow() {
    ShellFixture shell;
    MainWindowSteps::Form_Load(shell.form(), QString());
    const QRect window = shell.form().frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A window without its size would pass the centre checks by chance, so the size is checked
    // first.
    QVERIFY2(window.width() > 100 && window.height() > 100, "the designed size is known");
    // One pixel is allowed for rounding: on a screen 800 wide the centre is 399, and a window 301
    // wide placed at 250 has its centre at 400.
    QVERIFY(std::abs(window.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(window.center().y() - screen.center().y()) <= 1);
}

void LoadStepTest::unreadableStoredValue_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<long>("error");
    QTest::newRow("left, Ignore") << WindowSettings::kLeft << "left" << QList<int>{MsgBox::Ignore}
                                  << 13L;
    // Text that only begins with a number is refused as a whole. Retry reads the same text again,
    // so it fails a second time and needs a second answer.
    QTest::newRow("top, Retry fails again, then Ignore")
        << WindowSettings::kTop << "12px" << QList<int>{MsgBox::Retry, MsgBox::Ignore} << 13L;
    QTest::newRow("decimal places, Ignore")
        << WindowSettings::kDecimalPlaces << "two" << QList<int>{MsgBox::Ignore} << 13L;
    // 40000 is a number but above 32767, so it fails with error 6 before it could be held at six
    // decimals.
    QTest::newRow("decimal places beyond 16 bits")
        << WindowSettings::kDecimalPlaces << "40000" << QList<int>{MsgBox::Ignore} << 6L;
}

void LoadStepTest::unreadableStoredValue() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<int>, answers);
    QFETCH(long, error);
    ShellFixture shell;
    shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    shell.store(WindowSettings::kLastFile, shell.environment().path(QStringLiteral("a.lwd")));
    shell.store(key, value);
    // The answers are used in the order given here, one for each box.
    for (int answer : answers) {
        shell.boxes().answer(answer);
    }
    MainWindowSteps::Form_Load(shell.form(), QString());
    const QList<TestSupport::Box>& boxes = shell.boxes().boxes();
    // One box for each answer shows that Retry ran the failed step once more and that Ignore did
    // not.
    QCOMPARE(boxes.size(), answers.size());
    for (const TestSupport::Box& box : boxes) {
        // The text begins with the error number and ends with the name of the step that failed, so
        // a box raised elsewhere does not pass.
        QVERIFY(box.text.startsWith(QStringLiteral("Error Number\t: %1\r\n").arg(error)));
        QVERIFY(box.text.endsWith(QStringLiteral("Lacewright.Load")));
    }
    // Everything after the failed step is left undone: no file, no wheel, no caption.
    frmLacewright& form = shell.form();
    QCOMPARE(form.filename(), QString());
    QCOMPARE(form.inputText(1), QString());
    QCOMPARE(form.listIndex(1), -1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Lacewright"));
    // Ignore gives up the load but leaves the program running, unlike Abort.
    QVERIFY(!shell.environment().programEnded());
}

void LoadStepTest::abortWritesNoSettings() {
    ShellFixture shell;
    shell.store(WindowSettings::kDecimalPlaces, QStringLiteral("many"));
    shell.store(WindowSettings::kLastFile, QStringLiteral("/shop/wheel.lwd"));
    // Reads the file after both settings are stored and before the load, so the two texts can
    // differ only by what the load writes.
    const QByteArray before = [&] {
        QFile file(shell.environment().settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    shell.boxes().answer(MsgBox::Abort);
    // Abort leaves Form_Load by an exception, so no statement after the failed one is run.
    QVERIFY_THROWS_EXCEPTION(SystemServices::ProgramEnded,
                             MainWindowSteps::Form_Load(shell.form(), QString()));
    QVERIFY(shell.environment().programEnded());
    // The fixture keeps two separate marks: Abort sets programEnded() and must leave runEnded()
    // unset.
    QVERIFY(!shell.runEnded());
    QFile after(shell.environment().settingsFile());
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Compared byte by byte, so even writing the same values again in another form would fail.
    QCOMPARE(after.readAll(), before);
}

// The version is the main number times 100 plus the part after the point, so 604 stands for 6.4.
// The lowest one accepted is 500, and 499 lies just below it.
void LoadStepTest::componentVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("4.99") << 499 << true;
    QTest::newRow("5.0") << 500 << false;
    QTest::newRow("6.4") << 604 << false;
}

void LoadStepTest::componentVersion() {
    QFETCH(int, version);
    QFETCH(bool, refused);
    ShellFixture shell;
    // Serves as a probe: the window stands at this position only if the load got as far as reading
    // the settings.
    shell.store(WindowSettings::kLeft, QStringLiteral("1500"));
    if (refused) {
        shell.boxes().answer(MsgBox::OK);
        // The version is passed in here, while the other tests leave out this argument.
        QVERIFY_THROWS_EXCEPTION(SystemServices::ProgramEnded,
                                 MainWindowSteps::Form_Load(shell.form(), QString(), version));
        QCOMPARE(shell.boxes().boxes().size(), 1);
        QVERIFY(shell.boxes().boxes()[0].text.startsWith(modMain::ComponentName() +
                                                         QStringLiteral(", currently loaded")));
        // It stopped before reading any setting.
        QVERIFY(shell.form().x() != Twips::toPixelsX(1500));
    } else {
        MainWindowSteps::Form_Load(shell.form(), QString(), version);
        // An accepted version gives no message, and the stored position below shows that the load
        // went on.
        QCOMPARE(shell.boxes().boxes().size(), 0);
        QCOMPARE(shell.form().x(), Twips::toPixelsX(1500));
    }
    QCOMPARE(shell.environment().programEnded(), refused);
}

QTEST_MAIN(LoadStepTest)
#include "LoadStepTest.moc"
