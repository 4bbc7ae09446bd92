// The program's command line, through the real binary in an environment without a display.

#include "document/NumberText.h"
#include "document/frmLacewright.h"
#include "files/WheelFileReader.h"
#include "platform/ListBox.h"
#include "shell/CommandLine.h"
#include "tests/support/AnalysisTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WorkedExample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <map>

namespace {

using AnalysisTable::Expected;
using AnalysisTable::SideExpected;

// An absolute limit, usable because compareNumber is given figures printed without --decimals, at
// full precision. With rounded output the same comparison would fail on nearly any figure.
constexpr double kTolerance = 1e-9;
// Shared by refusedFilesAmongOthers and noHalfWrittenReport, so a change of the program's wording
// is made in one place here.
const QString kRefusedText =
    QStringLiteral("Sorry, this is not a Lacewright File, or the data maybe corrupted.");
// The order is a rule: jsonResultsAreTheWindows looks up entry n here and compares it with
// resultText(n) of the window. Moving a name would pair a JSON figure with another result.
const std::array<QString, 11> kResultNames = {QStringLiteral("SpokeLengthLeft"),
                                              QStringLiteral("SpokeLengthRight"),
                                              QStringLiteral("SpokeStretchLeft"),
                                              QStringLiteral("SpokeStretchRight"),
                                              QStringLiteral("CenterToFlangeLeft"),
                                              QStringLiteral("CenterToFlangeRight"),
                                              QStringLiteral("RimDiameter"),
                                              QStringLiteral("TorsionalElasticityLeft"),
                                              QStringLiteral("TorsionalElasticityRight"),
                                              QStringLiteral("TorsionalStiffnessLeft"),
                                              QStringLiteral("TorsionalStiffnessRight")};

// What one run of the program left behind. The exit code stays -1 when the program did not start,
// crashed or timed out, so it matches none of the codes 0, 1 and 2 that the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A number as a wheel file holds it.
QString field(double value) {
    return PlainNumber(value);
}

// The wheel file of an analysis row: both rim measurements the rim diameter, the lists at the
// positions of the row's values.
QByteArray wheelFileOf(const calc::AnalysisInputs& in) {
    // The maps turn a value into its position in the window's list, which is what the file stores.
    // They are read with at(), so a table row with a value not listed here throws instead of
    // writing a wrong position; a new value in the table needs an entry here as well.
    const std::map<int, int> countPosition{{24, 0}, {28, 1}, {32, 2}, {36, 3}, {40, 4}};
    // The keys are whole hundredths, because a double such as 1.81 makes an unreliable map key.
    // The lookup below multiplies by 100 and rounds: 1.81 becomes 181 and so position 2.
    const std::map<int, int> diameterPosition{{200, 0}, {181, 2}, {180, 3}};
    const std::map<int, int> lacingPosition{{0, 0}, {2, 1}, {3, 2}, {4, 3}};
    const auto& [left, right] = in.sides;
    // The order is the file format. Positions 1 to 10, counted from 0, are also the numbers of the
    // window's inputs: 1 is the description, 4 the left locknut to flange, 10 the right tension.
    // The four list positions follow. The row's rim offset has no field, so a test that needs it
    // must pass --rim-offset.
    const QStringList fields{
        QStringLiteral("\"Lacewright 96.05.31\""),
        QStringLiteral("\"from the table\""),
        field(left.flangeDiameter),
        field(right.flangeDiameter),
        field(left.locknutToFlange),
        field(right.locknutToFlange),
        field(in.overLocknuts),
        field(in.rimDiameter),
        field(in.rimDiameter),
        field(left.tension),
        field(right.tension),
        QString::number(countPosition.at(in.spokeCount)),
        QString::number(diameterPosition.at(static_cast<int>(std::lround(in.spokeDiameter * 100)))),
        QString::number(lacingPosition.at(left.lacing)),
        QString::number(lacingPosition.at(right.lacing)),
        QStringLiteral("0"),
        QStringLiteral("0")};
    return fields.join(QStringLiteral(", ")).toLatin1() + "\r\n";
}

// Builds the wheel most tests share. Some of them search the finished text for pieces such as ",
// 19.5, 35," and ", 2, 2, 2, 2," and replace them, so neither the separator nor the inputs can
// change without those tests.
QByteArray workedExampleFile() {
    QStringList fields{QStringLiteral("\"Lacewright 96.05.31\""),
                       QStringLiteral("\"Touring rear\"")};
    fields << WorkedExample::Inputs;
    // The count, diameter and both lacing lists all take the same position. At position 2
    // wheelFileOf's maps give 32 spokes, which agrees with the 16 spokes per side that
    // resultsAsText expects.
    for (int list = 1; list <= 4; ++list) {
        fields << QString::number(WorkedExample::ListPosition);
    }
    fields << QStringLiteral("-1") << QStringLiteral("0");
    return fields.join(QStringLiteral(", ")).toLatin1() + "\r\n";
}

// Compares one JSON figure with the table, where NaN stands for "no figure" and must be printed as
// null. A key that is absent gives an undefined value, not null, so it fails too. A failed check
// returns from this helper only: the test is marked as failed, but its caller goes on with the
// next figure.
void compareNumber(const QJsonValue& actual, double expected, const QString& what) {
    if (std::isnan(expected)) {
        QVERIFY2(actual.isNull(), qPrintable(what + QStringLiteral(" should have no figure")));
        return;
    }
    QVERIFY2(actual.isDouble(), qPrintable(what + QStringLiteral(" is no number")));
    // The message prints 17 significant digits, enough to tell any two doubles apart, so a
    // difference just above the tolerance can still be seen.
    QVERIFY2(std::abs(actual.toDouble() - expected) < kTolerance,
             qPrintable(QStringLiteral("%1: %2, expected %3")
                            .arg(what)
                            .arg(actual.toDouble(), 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

void compareSide(const QJsonObject& side, const SideExpected& expected, const QString& name) {
    compareNumber(side[QStringLiteral("centerToFlange")], expected.centerToFlange,
                  name + QStringLiteral(" centre to flange"));
    compareNumber(side[QStringLiteral("geometricLength")], expected.geometricLength,
                  name + QStringLiteral(" geometric length"));
    compareNumber(side[QStringLiteral("spokeLength")], expected.spokeLength,
                  name + QStringLiteral(" spoke length"));
    compareNumber(side[QStringLiteral("spokeStretch")], expected.spokeStretch,
                  name + QStringLiteral(" stretch"));
    compareNumber(side[QStringLiteral("bracingAngle")], expected.bracingAngle,
                  name + QStringLiteral(" bracing angle"));
    // The whole lengths are compared exactly. The default of -1 comes back when the value is
    // absent, null or not a whole number, so none of these can pass for a real length.
    QCOMPARE(side[QStringLiteral("orderLength")].toInteger(-1), expected.orderLength);
    QCOMPARE(side[QStringLiteral("seriesLength")].toInteger(-1), expected.seriesLength);
}

}  // namespace

// Most tests write wheel files into a temporary folder, start the real binary with run() and check
// its exit code, output and errors: 0 for success, 1 when a wheel or report failed, 2 for a
// misused command line. There are exceptions: windowCommandLine calls the parser directly,
// jsonResultsAreTheWindows also builds a window in the test process to compare with, and
// windowStillTakesQtOptions starts the program itself because it needs another environment.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test pairs a slot with its data by name: the slot ending in _data fills the table, and
    // the slot without the ending runs once for each row. Renaming one means renaming both.
    void printsAndEndsWithoutADisplay_data();
    void printsAndEndsWithoutADisplay();
    void misuseIsReported_data();
    void misuseIsReported();

    void jsonAgainstTheAnalysisTable_data();
    void jsonAgainstTheAnalysisTable();
    void jsonResultsAreTheWindows_data();
    void jsonResultsAreTheWindows();
    void jsonRoundsToTheDecimalsAsked();
    void resultsAsText();
    void noFiguresWhereTheCalculatorRefuses_data();
    void noFiguresWhereTheCalculatorRefuses();
    void refusedFilesAmongOthers();

    void pdfReport_data();
    void pdfReport();
    void severalReportsIntoAFolder();
    void noHalfWrittenReport_data();
    void noHalfWrittenReport();

    void windowCommandLine_data();
    void windowCommandLine();
    void windowStillTakesQtOptions();

private:
    Run run(const QStringList& arguments) const;
    QString write(const QString& name, const QByteArray& bytes) const;
    static QString pdfText(const QString& path);

    // Held by pointer so that init() can make a new folder and cleanup() can delete it. It is the
    // program's working directory and holds its configuration, so no run sees the files or
    // settings of an earlier test.
    std::unique_ptr<QTemporaryDir> mDir;
};

// Qt Test calls this before each test function and again before each data row, so rows may reuse
// file names such as wheel.lwd without meeting an older file.
void CommandLineTest::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

// Destroying the object deletes the folder with all that the program wrote into it. Qt Test calls
// this after a failed test as well.
void CommandLineTest::cleanup() {
    mDir.reset();
}

// The program as a script would call it: no display of any kind, no platform chosen, and a
// user who never ran the window (its decimal places are the first start's one).
Run CommandLineTest::run(const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is kept, since the program may need it to start. Only what could
    // lead it to a display or name a Qt platform is taken out.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // The settings of whoever runs the tests must not reach the program. pdfReport, for one,
    // counts on the decimal places of a first start, which a saved configuration could change.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mDir->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), mDir->filePath(QStringLiteral("state")));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Relative names on the command line now land in the temporary folder. misuseIsReported
    // depends on this when it checks that o.pdf was not created.
    process.setWorkingDirectory(mDir->path());
    // The arguments go to the program as a list, without a shell, so blanks and quotes in a path
    // need no escaping. LW_PROGRAM has to be a string literal defined by the build.
    process.start(QStringLiteral(LW_PROGRAM), arguments);
    Run result;
    // The wait fails when the program could not start or still runs after 60 seconds; the exit
    // status catches a crash. Each case returns the untouched Run with exit code -1, so the
    // calling test fails on its exit code, with the warning as the explanation.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("the program did not end normally: %s", qPrintable(process.errorString()));
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Writes a fixture and returns its full path. A name may contain a folder, but the folder must
// exist already, because opening a file does not create it. The file is closed on return, so its
// bytes are there before the program is started.
QString CommandLineTest::write(const QString& name, const QByteArray& bytes) const {
    const QString path = mDir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        // The function has to return a path, so the QVERIFY macros, which return without a value,
        // cannot be used here. Ending the whole test program also keeps later checks from blaming
        // the wheel reader for a bad fixture.
        qFatal("cannot write a fixture wheel");
    }
    return path;
}

// The text of a PDF, as pdftotext reads it; empty when the tool is missing.
QString CommandLineTest::pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        return {};
    }
    QProcess process;
    // With -layout the words of a printed line stay together, and the last argument sends the text
    // to standard output instead of a file.
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void CommandLineTest::printsAndEndsWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // The help names the program by the path it was started with, so the expected text is built
    // from the same macro that run() uses.
    const QString usage = QStringLiteral("Usage: ") + QStringLiteral(LW_PROGRAM);
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    // Help wins over the command and the wheel beside it. The file x.lwd does not exist, and the
    // test still expects exit code 0 and no error, so no attempt to read it may show.
    QTest::newRow("--help among a wheel and a command")
        << QStringList{"--results", "x.lwd", "-h"} << usage;
    QTest::newRow("--version") << QStringList{"--version"}
                               << QStringLiteral("Lacewright version 96.09.003\n");
    QTest::newRow("-v") << QStringList{"-v"} << QStringLiteral("Lacewright version 96.09.003\n");
}

void CommandLineTest::printsAndEndsWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // Only the start is compared, because the help goes on after the usage line. For the version
    // the expected text includes the line break, so nothing may follow the number on its line.
    QVERIFY2(QString::fromUtf8(result.out).startsWith(expected), result.out.constData());
    if (expected.startsWith(QLatin1String("Usage"))) {
        for (const char* option : {"--results", "--json", "--pdf <file>", "--paper <size>",
                                   "--decimals <n>", "--rim-offset <mm>"}) {
            QVERIFY2(result.out.contains(option), option);
        }
        QVERIFY2(!result.out.contains("-platform"), "Qt's own options are not the program's");
    }
}

// The messages are given without the "lacewright: " prefix and the closing hint, which the test
// adds. The file w.lwd is never written: a misuse must be found before any wheel is read, or the
// run would report a missing file and end with 1.
void CommandLineTest::misuseIsReported_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option")
        << QStringList{"--resluts", "w.lwd"} << "Unknown option 'resluts'.";
    // 7 is the first whole number beyond the range of 0 to 6, so this row pins the upper limit.
    QTest::newRow("decimals beyond six") << QStringList{"--results", "--decimals", "7", "w.lwd"}
                                         << "--decimals is a whole number from 0 to 6, not '7'.";
    QTest::newRow("decimals not a number")
        << QStringList{"--results", "--decimals=two", "w.lwd"}
        << "--decimals is a whole number from 0 to 6, not 'two'.";
    QTest::newRow("decimals without a command")
        << QStringList{"--decimals", "2", "w.lwd"} << "--decimals is for --results or --pdf.";
    QTest::newRow("paper unknown") << QStringList{"--pdf", "o.pdf", "--paper", "a3", "w.lwd"}
                                   << "--paper is a4 or letter, not 'a3'.";
    QTest::newRow("paper without a report")
        << QStringList{"--results", "--paper", "letter", "w.lwd"} << "--paper is for --pdf.";
    // The whole text has to be a number. Reading only the leading digits would take "3mm" as 3 and
    // hide the mistake.
    QTest::newRow("offset not a number") << QStringList{"--results", "--rim-offset", "3mm", "w.lwd"}
                                         << "--rim-offset is a number of millimetres, not '3mm'.";
    QTest::newRow("offset without results")
        << QStringList{"--pdf", "o.pdf", "--rim-offset", "3", "w.lwd"}
        << "--rim-offset is for --results.";
    QTest::newRow("no wheel file") << QStringList{"--json"} << "no wheel file given.";
    QTest::newRow("pdf without its file")
        << QStringList{"w.lwd", "--pdf"} << "Missing value after '--pdf'.";
}

void CommandLineTest::misuseIsReported() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run result = run(arguments);
    // 2 is kept for a wrong command line, so a script can tell it from 1, which means that a wheel
    // or a report failed.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(QString::fromUtf8(result.err),
             QStringLiteral("lacewright: ") + message +
                 QStringLiteral("\nTry 'lacewright --help' for more information.\n"));
    // Some rows name o.pdf as the report. A refused command line must not leave even an empty file
    // there.
    QVERIFY(!QFile::exists(mDir->filePath(QStringLiteral("o.pdf"))));
}

void CommandLineTest::jsonAgainstTheAnalysisTable_data() {
    QTest::addColumn<calc::AnalysisInputs>("inputs");
    QTest::addColumn<Expected>("expected");
    for (const AnalysisTable::Row& row : AnalysisTable::Rows()) {
        QTest::newRow(qPrintable(row.name)) << row.inputs << row.expected;
    }
}

// Without --decimals, every figure at full precision.
void CommandLineTest::jsonAgainstTheAnalysisTable() {
    QFETCH(calc::AnalysisInputs, inputs);
    QFETCH(Expected, expected);
    const QString wheel = write(QStringLiteral("table.lwd"), wheelFileOf(inputs));
    QStringList arguments{QStringLiteral("--json"), wheel};
    // The offset belongs to the command line, not to the wheel file. It is left out when it is 0,
    // so those rows also check that the program reports an offset of 0 by default.
    if (inputs.rimOffset != 0) {
        arguments << QStringLiteral("--rim-offset") << PlainNumber(inputs.rimOffset);
    }
    const Run result = run(arguments);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // One wheel gives exactly one line, closed by a line break. Scripts, and
    // refusedFilesAmongOthers, can therefore split the output of several wheels at the line
    // breaks.
    QVERIFY(result.out.endsWith('\n') && result.out.count('\n') == 1);

    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(result.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Compared as a JSON value rather than with toBool(), which would turn an absent key into
    // false and let it pass.
    QCOMPARE(object[QStringLiteral("statusIsError")], QJsonValue(false));
    const QJsonObject analysis = object[QStringLiteral("analysis")].toObject();
    QCOMPARE(analysis[QStringLiteral("rimOffset")].toDouble(), inputs.rimOffset);
    compareSide(analysis[QStringLiteral("left")].toObject(), expected.left, QStringLiteral("left"));
    compareSide(analysis[QStringLiteral("right")].toObject(), expected.right,
                QStringLiteral("right"));
    // The table holds the spokes of the whole wheel and the output those of one side: 36 spokes
    // give 18.
    QCOMPARE(analysis[QStringLiteral("left")][QStringLiteral("spokes")].toDouble(),
             inputs.spokeCount / 2.0);
    compareNumber(analysis[QStringLiteral("tensionRatio")], expected.tensionRatio,
                  QStringLiteral("tension ratio"));
    const QJsonValue balance = analysis[QStringLiteral("balance")];
    // When the table has no balanced tension, the whole balance object is null, not just its
    // members, so there is nothing more to compare.
    if (std::isnan(expected.balancedTension)) {
        QVERIFY(balance.isNull());
        return;
    }
    QCOMPARE(balance[QStringLiteral("higherSide")].toString(),
             expected.higherSide == calc::WheelSide::Left ? QStringLiteral("left")
                                                          : QStringLiteral("right"));
    // The typed tension is that of the higher side, and the balanced one belongs to the other
    // side. In the worked example 110 kg on the right calls for 54.32 kg on the left.
    QCOMPARE(balance[QStringLiteral("typedTension")].toDouble(), expected.typedTension);
    compareNumber(balance[QStringLiteral("balancedTension")], expected.balancedTension,
                  QStringLiteral("balanced tension"));
}

// The decimal places are part of each case, since they change how the window reads the inputs and
// not only how it shows the results. The table's rows run without their rim offset here, because
// the window's results do not take one.
void CommandLineTest::jsonResultsAreTheWindows_data() {
    QTest::addColumn<QByteArray>("wheelFile");
    QTest::addColumn<QString>("decimals");
    QTest::newRow("worked example, two places") << workedExampleFile() << QStringLiteral("2");
    QTest::newRow("worked example, none") << workedExampleFile() << QStringLiteral("0");
    for (const AnalysisTable::Row& row : AnalysisTable::Rows()) {
        QTest::newRow(qPrintable(row.name + QStringLiteral(", six places")))
            << wheelFileOf(row.inputs) << QStringLiteral("6");
    }
    // The calculator refuses it: results and status as the window shows them, no figures.
    calc::AnalysisInputs small = AnalysisTable::RearWheel();
    // Any rim smaller than the flanges would do. The row covers the case with an error status,
    // where the program must still print eleven results and print analysis as null.
    small.rimDiameter = 40;
    QTest::newRow("rim smaller than the flange") << wheelFileOf(small) << QStringLiteral("3");
}

// The same file read by a main window in this test, at the same decimal places: the inputs,
// results and status the program prints are the window's.
void CommandLineTest::jsonResultsAreTheWindows() {
    QFETCH(QByteArray, wheelFile);
    QFETCH(QString, decimals);
    const QString wheel = write(QStringLiteral("wheel.lwd"), wheelFile);
    const Run result =
        run({QStringLiteral("--json"), QStringLiteral("--decimals"), decimals, wheel});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(result.out).object();

    // These two are declared before the window so that they are in place while it is built and
    // used, and are destroyed after it.
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    frmLacewright window;
    window.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    window.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
    // The decimal places must be set before the file is opened, because the numbers are rounded as
    // they are read into the inputs: at no places 19.5 becomes 20. Set afterwards, the window
    // would calculate with other inputs than the program.
    window.setPDecimals(static_cast<short>(decimals.toInt()));
    QVERIFY(OpenWheelFile(window, wheel));
    window.show();
    // Fills the window's results and status from the inputs just read. The comparisons below need
    // both.
    window.subCalculate();

    QCOMPARE(object[QStringLiteral("decimals")].toInt(), decimals.toInt());
    QCOMPARE(object[QStringLiteral("file")].toString(), QFileInfo(wheel).absoluteFilePath());
    const QJsonObject results = object[QStringLiteral("results")].toObject();
    QCOMPARE(results.size(), 11);
    for (int index = 0; index <= 10; ++index) {
        const QJsonValue value = results[kResultNames.at(static_cast<std::size_t>(index))];
        QVERIFY2(value.isDouble(), qPrintable(kResultNames.at(static_cast<std::size_t>(index))));
        // The window holds its results as text, so the JSON number is put through the window's own
        // format first. The two have to agree in the places shown, not in every bit.
        QCOMPARE(FormatNumber(value.toDouble(), window.format()), window.resultText(index));
    }
    QCOMPARE(object[QStringLiteral("status")].toString(), window.statusText());
    QCOMPARE(object[QStringLiteral("statusIsError")].toBool(), window.statusIsError());
    // No offset is given in this test, so the build figures are missing exactly when the
    // calculation itself fails.
    QCOMPARE(object[QStringLiteral("analysis")].isNull(), window.statusIsError());

    // The numbers passed to inputText are positions in the wheel file, counted from 0 with the
    // version first. Reading the inputs back this way shows that both readers put each field in
    // the same place.
    const QJsonObject inputs = object[QStringLiteral("inputs")].toObject();
    QCOMPARE(inputs[QStringLiteral("Description")].toString(), window.inputText(1));
    QCOMPARE(inputs[QStringLiteral("LocknutToFlangeLeft")].toDouble(),
             LeadingNumber(window.inputText(4)));
    QCOMPARE(inputs[QStringLiteral("SpokeTensionRight")].toDouble(),
             LeadingNumber(window.inputText(10)));
    // The list keeps the diameter as whole hundredths, so 1.81 in the JSON is compared with 181.
    // QCOMPARE allows for the tiny error of the multiplication.
    QCOMPARE(inputs[QStringLiteral("SpokeDiameter")].toDouble() * 100,
             static_cast<double>(window.cboBOX(2)->ItemData(window.listIndex(2))));
    QCOMPARE(inputs[QStringLiteral("pHub")].toBool(), window.pHub());
    // The window must have read and calculated the wheel without putting any message to the user;
    // otherwise its state would be a poor model for the program's output.
    QCOMPARE(boxes.boxes().size(), 0);
}

void CommandLineTest::jsonRoundsToTheDecimalsAsked() {
    const QString wheel = write(QStringLiteral("rear.lwd"), workedExampleFile());
    const Run result =
        run({QStringLiteral("--json"), wheel, QStringLiteral("--decimals"), QStringLiteral("2")});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject analysis =
        QJsonDocument::fromJson(result.out).object()[QStringLiteral("analysis")].toObject();
    const QJsonObject left = analysis[QStringLiteral("left")].toObject();
    QCOMPARE(left[QStringLiteral("bracingAngle")].toDouble(), 5.95);
    QCOMPARE(left[QStringLiteral("geometricLength")].toDouble(), 294.37);
    QCOMPARE(left[QStringLiteral("orderLength")].toInt(), 293);
    // Only the printed figures are rounded, not the steps between them. The full ratio, about
    // 0.4938, times 110 kg gives 54.32 kg; the rounded 0.49 would give 53.90.
    QCOMPARE(analysis[QStringLiteral("tensionRatio")].toDouble(), 0.49);
    QCOMPARE(analysis[QStringLiteral("balance")][QStringLiteral("balancedTension")].toDouble(),
             54.32);
}

// Pins the text output character by character, including the column widths, then checks what
// changes with a rim offset and with no decimal places.
void CommandLineTest::resultsAsText() {
    const QString wheel = write(QStringLiteral("rear.lwd"), workedExampleFile());
    const Run plain = run({QStringLiteral("--results"), QStringLiteral("--decimals=2"), wheel});
    QCOMPARE(plain.err, QByteArray());
    QCOMPARE(plain.exitCode, 0);
    // The figures can be checked against each other. Geometric length less stretch less 1.20 is
    // the spoke length: 294.37 - 0.54 - 1.20 = 292.63. The length to order is the nearest whole
    // number, 293 and 291, and the series takes the nearest even one, 292 for both sides. Distance
    // over geometric length is the sine of the bracing angle: 30.50 / 294.37 gives 5.95 degrees.
    // The ratio is the right sine over the left one.
    const QString expected = QStringLiteral(
        "Wheel file: %1\n"
        "                                 Left      Right\n"
        "Spoke length:                  292.63     291.38  mm\n"
        "Spoke stretch:                   0.54       0.59  mm\n"
        "Torsional elasticity:          184.31     185.07  kg/mm\n"
        "Torsional stiffness:            23.01      23.11  mkg/deg\n"
        "Center to flange:               30.50      15.00  mm\n"
        "Rim diameter:                  601.00             mm\n"
        "Status: No Errors in calculations\n"
        "Build figures:\n"
        "Spokes per side:                   16         16\n"
        "Geometric spoke length:        294.37     293.17  mm\n"
        "Bracing angle:                   5.95       2.93  degrees\n"
        "Length to order:                  293        291  mm\n"
        "2-mm series:                      292        292  mm\n"
        "Tension ratio left/right:        0.49\n"
        "Balanced left tension for 110.00 kg right: 54.32 kg.\n\n");
    QCOMPARE(QString::fromUtf8(plain.out), expected.arg(wheel));

    // With the holes off centre the output says so, and its lengths take the offset.
    const Run offset = run({QStringLiteral("--results"), QStringLiteral("--decimals=2"),
                            QStringLiteral("--rim-offset=-1.5"), wheel});
    QCOMPARE(offset.exitCode, 0);
    const QString text = QString::fromUtf8(offset.out);
    QVERIFY2(text.contains(QStringLiteral("Spoke length:                  292.63     291.38  mm\n"
                                          "Spoke stretch:")),
             "the window's results stay as they are");
    // A negative offset moves the holes to the right: the left distance grows from 30.50 to 32.00
    // and the right one shrinks from 15.00 to 13.50. The distances are printed again under this
    // heading because those in the results above leave the offset out.
    QVERIFY2(text.contains(QStringLiteral(
                 "Build figures for spoke holes 1.50 mm towards the right of the rim's centre "
                 "plane:\nCenter to flange:               32.00      13.50  mm\n")),
             qPrintable(text));

    // In whole numbers the figures round, but the ratio keeps two places. As in the window, the
    // file's 19.5 mm is read into the input as 20 at no decimal places: 30 mm centre to flange.
    const Run whole = run({QStringLiteral("--results"), QStringLiteral("--decimals=0"), wheel});
    QCOMPARE(whole.exitCode, 0);
    QVERIFY2(whole.out.contains("Bracing angle:                      6          3  degrees\n"
                                "Length to order:                  293        291  mm\n"),
             whole.out.constData());
    // The ratio shows the rounded input. It follows roughly the right distance over the left, so
    // 15 / 30 gives 0.50 where 15 / 30.5 gave 0.49.
    QVERIFY2(whole.out.contains("Tension ratio left/right:        0.50\n"), whole.out.constData());
}

void CommandLineTest::noFiguresWhereTheCalculatorRefuses_data() {
    QTest::addColumn<QByteArray>("wheelFile");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("figures");
    QByteArray red = workedExampleFile();
    // Replaces the left locknut to flange distance. 19.5 leaves 30.5 to the centre, so half the
    // width over the locknuts is 50, and 60 puts the flange 10 mm beyond the centre. Should the
    // searched text no longer occur, nothing is replaced and the row fails, because the figures
    // are then printed.
    red.replace(", 19.5, 35,", ", 60, 35,");
    QTest::newRow("red status") << red << QStringLiteral("0")
                                << "Build figures: none while the calculation fails.\n";
    // 16 mm towards the right puts the right flange 1 mm across the rim's plane.
    QTest::newRow("offset beyond the right flange")
        << workedExampleFile() << QStringLiteral("-16")
        << "Build figures: none, the calculator refuses the wheel with this rim offset.\n";
}

// The results are still printed, and the run succeeds: the wheel was read.
void CommandLineTest::noFiguresWhereTheCalculatorRefuses() {
    QFETCH(QByteArray, wheelFile);
    QFETCH(QString, offset);
    QFETCH(QString, figures);
    const QString wheel = write(QStringLiteral("wheel.lwd"), wheelFile);
    // The offset is a separate argument here, so "-16" must be taken as the value of --rim-offset
    // and not as an option of its own.
    const Run text =
        run({QStringLiteral("--results"), QStringLiteral("--rim-offset"), offset, wheel});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains("Spoke length:"), text.out.constData());
    // The reason takes the place of the whole build table and ends the wheel's block, followed
    // only by the blank line that closes each block.
    QVERIFY2(text.out.endsWith(figures.toUtf8() + '\n'), text.out.constData());
    const Run json = run({QStringLiteral("--json"), QStringLiteral("--rim-offset"), offset, wheel});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    // The key stays, with null as its value, so a reader of the JSON finds the same keys for each
    // wheel. The eleven results are there even when the calculation fails.
    QVERIFY(object.contains(QStringLiteral("analysis")));
    QVERIFY(object[QStringLiteral("analysis")].isNull());
    QCOMPARE(object[QStringLiteral("results")].toObject().size(), 11);
}

// A refused file, a missing one and a damaged one between two good ones: each good wheel gets
// its line, each bad one its message, and the run ends with 1.
void CommandLineTest::refusedFilesAmongOthers() {
    const QString first = write(QStringLiteral("first.lwd"), workedExampleFile());
    // The version field differs from the 96.05.31 of the other fixtures, and the line stops after
    // the description.
    const QString refused =
        write(QStringLiteral("refused.lwd"), QByteArray("\"Lacewright 96.05.30\", \"old\"\r\n"));
    const QString empty = write(QStringLiteral("empty.lwd"), QByteArray());
    QByteArray badList = workedExampleFile();
    // Changes the third list position, the left lacing, to 9. The rest of the file stays valid, so
    // the error comes from setting the list and not from recognising the file.
    badList.replace(", 2, 2, 2, 2,", ", 2, 2, 9, 2,");
    const QString damaged = write(QStringLiteral("damaged.lwd"), badList);
    const QString missing = mDir->filePath(QStringLiteral("missing.lwd"));
    const QString last = write(QStringLiteral("last.lwd"), workedExampleFile());

    // The bad files stand between the good ones, so the last line of output proves that the
    // program goes on after each failure.
    const Run result =
        run({QStringLiteral("--json"), first, refused, empty, missing, damaged, last});
    QCOMPARE(result.exitCode, 1);
    // The closing line break is trimmed first; otherwise the split would yield an empty third
    // entry.
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(lines[0]).object()[QStringLiteral("file")].toString(), first);
    QCOMPARE(QJsonDocument::fromJson(lines[1]).object()[QStringLiteral("file")].toString(), last);

    const QString err = QString::fromUtf8(result.err);
    QVERIFY2(err.contains(QStringLiteral("lacewright: ") + refused + QStringLiteral(": ") +
                          kRefusedText + QLatin1Char('\n')),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("lacewright: ") + empty + QStringLiteral(": ") +
                          kRefusedText + QLatin1Char('\n')),
             qPrintable(err));
    // A file that is not there has its own message, unlike the empty one, which exists and is
    // refused for its content.
    QVERIFY2(err.contains(QStringLiteral("lacewright: ") + missing +
                          QStringLiteral(": no such wheel file\n")),
             qPrintable(err));
    // A list position outside the list is the run-time error the window would put to the user.
    QVERIFY2(err.contains(QStringLiteral("lacewright: ") + damaged + QStringLiteral(": ")) &&
                 err.contains(QStringLiteral("Invalid property value")),
             qPrintable(err));
}

void CommandLineTest::pdfReport_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("spokeLength");
    QTest::newRow("A4 by default, the window's one decimal place")
        << QStringList{} << QStringLiteral("595 x 842 pts (A4)") << QStringLiteral("292.6 mm");
    QTest::newRow("letter, three places")
        << QStringList{"--paper", "letter", "--decimals", "3"}
        << QStringLiteral("612 x 792 pts (letter)") << QStringLiteral("292.629 mm");
}

void CommandLineTest::pdfReport() {
    QFETCH(QStringList, options);
    QFETCH(QString, pageSize);
    QFETCH(QString, spokeLength);
    const QString wheel = write(QStringLiteral("rear.lwd"), workedExampleFile());
    const QString pdf = mDir->filePath(QStringLiteral("rear.pdf"));
    const Run result = run(QStringList{QStringLiteral("--pdf"), pdf, wheel} + options);
    // A successful report is silent on both channels, so a script sees output only when something
    // went wrong.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's signature is checked before any outside tool is needed, so this much is tested
    // even where the rest is skipped.
    QVERIFY(file.read(5) == "%PDF-");

    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (info.isEmpty()) {
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the report");
    }
    QProcess process;
    process.start(info, {pdf});
    QVERIFY(process.waitForFinished(30000));
    const QString details = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(details.contains(QStringLiteral("Pages:           1\n")), qPrintable(details));
    QVERIFY2(details.contains(pageSize), qPrintable(details));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Touring rear")), qPrintable(text));
    QVERIFY2(text.contains(spokeLength), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("No Errors in calculations")), qPrintable(text));
}

void CommandLineTest::severalReportsIntoAFolder() {
    QVERIFY(QDir(mDir->path()).mkpath(QStringLiteral("reports")));
    QVERIFY(QDir(mDir->path()).mkpath(QStringLiteral("other")));
    // Takes the first row of the analysis table as a second, different wheel. The folders are made
    // first because write() does not create them.
    const QString front =
        write(QStringLiteral("front.lwd"), wheelFileOf(AnalysisTable::Rows().first().inputs));
    const QString rear = write(QStringLiteral("rear.lwd"), workedExampleFile());
    // Reports are named after the wheel file without its folder, so this wheel would also become
    // rear.pdf. The program must refuse it, keep the report already made in this run and end with
    // 1.
    const QString sameName = write(QStringLiteral("other/rear.lwd"), workedExampleFile());
    const QString folder = mDir->filePath(QStringLiteral("reports"));

    const Run result = run({QStringLiteral("--pdf"), folder, front, rear, sameName});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(QFile::exists(folder + QStringLiteral("/front.pdf")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/rear.pdf")));
    // Exactly the two reports: the refused third wheel may leave no file under another name.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    QVERIFY2(result.err.contains("the report would overwrite another wheel's report"),
             result.err.constData());
    const QString text = pdfText(folder + QStringLiteral("/rear.pdf"));
    // The text is empty when pdftotext is missing. The check is then left out, while the checks on
    // the files still count.
    if (!text.isEmpty()) {
        QVERIFY2(text.contains(QStringLiteral("Touring rear")), qPrintable(text));
    }

    // A file name for several wheels would take only the last: nothing is written.
    const QString single = mDir->filePath(QStringLiteral("single.pdf"));
    const Run file = run({QStringLiteral("--pdf"), single, front, rear});
    QCOMPARE(file.exitCode, 1);
    QVERIFY(!QFile::exists(single));
    QVERIFY2(file.err.contains("several wheel files need a folder for --pdf"),
             file.err.constData());
}

void CommandLineTest::noHalfWrittenReport_data() {
    QTest::addColumn<QString>("wheelName");
    QTest::addColumn<QByteArray>("wheelBytes");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused wheel, the old report stays")
        << QStringLiteral("refused.lwd") << QByteArray("not a wheel\r\n")
        << QStringLiteral("old.pdf") << kRefusedText;
    QTest::newRow("a folder that is not there") << QStringLiteral("rear.lwd") << workedExampleFile()
                                                << QStringLiteral("missing/rear.pdf") << QString();
    // The target is the wheel being read. Writing the report there would destroy the user's input,
    // so the file has to keep its bytes.
    QTest::newRow("the wheel file itself")
        << QStringLiteral("rear.lwd") << workedExampleFile() << QStringLiteral("rear.lwd")
        << QStringLiteral("the report would overwrite the wheel file");
}

// Whatever fails, the target holds what it held before (or is not there) and no draft is left.
void CommandLineTest::noHalfWrittenReport() {
    QFETCH(QString, wheelName);
    QFETCH(QByteArray, wheelBytes);
    QFETCH(QString, target);
    QFETCH(QString, message);
    const QString wheel = write(wheelName, wheelBytes);
    // Written for each row, also where it is not the target, so that the folder always starts with
    // two files and the count at the end holds.
    const QString old = write(QStringLiteral("old.pdf"), QByteArray("the report of yesterday"));
    const QString pdf = mDir->filePath(target);
    QFile existing(pdf);
    // Remembers the target as it was before the run. A target that does not exist leaves this
    // empty, which the check after the run takes to mean that it must still not exist. This works
    // because no fixture used as a target is an empty file.
    const QByteArray kept = existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
    existing.close();

    const Run result = run({QStringLiteral("--pdf"), pdf, wheel});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("lacewright: "), result.err.constData());
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    QFile after(pdf);
    if (kept.isEmpty()) {
        QVERIFY(!after.exists());
    } else {
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), kept);
    }
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::ReadOnly));
    QCOMPARE(oldFile.readAll(), QByteArray("the report of yesterday"));
    // Counts only files directly in the temporary folder, so folders the program made for its
    // configuration or state do not disturb it. A leftover draft would make it three.
    const QStringList left = QDir(mDir->path()).entryList(QDir::Files);
    QCOMPARE(left.size(), 2);  // the wheel and the old report
}

// The paths need not exist, since the arguments are only parsed.
void CommandLineTest::windowCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one wheel") << QStringList{"/w/rear.lwd"} << "/w/rear.lwd";
    // An unquoted path reaches the program in pieces, which are joined again with single blanks.
    QTest::newRow("a path with blanks, unquoted")
        << QStringList{"/w/my", "rear", "wheel.lwd"} << "/w/my rear wheel.lwd";
    // -platform and -session take the next argument with them, -style=fusion carries its value
    // itself and -reverse has none. Dropping the wrong number of arguments would leave "xcb" or
    // "1234_5" in the path or lose the wheel.
    QTest::newRow("Qt's options and their values")
        << QStringList{"-platform", "xcb",      "-style=fusion", "/w/rear.lwd",
                       "-reverse",  "-session", "1234_5"}
        << "/w/rear.lwd";
    // After -- nothing is an option any more, so the dash belongs to the file name.
    QTest::newRow("a name with a leading dash after --")
        << QStringList{"--", "-old.lwd"} << "-old.lwd";
}

// The wheel the window opens: Qt's own options never become part of its path.
void CommandLineTest::windowCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    // The list starts with the program's name, as the arguments of a process do; without it the
    // first real argument would be taken for the name.
    const CommandLine::Request request =
        CommandLine::Parse(QStringList{QStringLiteral("lacewright")} + arguments);
    QCOMPARE(request.action, CommandLine::Request::Action::Window);
    QCOMPARE(request.windowCommandLine, commandLine);
}

// The real program still starts its window with Qt's options on the command line.
void CommandLineTest::windowStillTakesQtOptions() {
    const QString wheel = write(QStringLiteral("rear.lwd"), workedExampleFile());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the variable gone, the platform can only come from the command line, so the run shows
    // that the program passes -platform on to Qt.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mDir->filePath(QStringLiteral("config")));
    // Makes the program report its window with the line "shown" and end by itself. Without it the
    // window would wait for a user until the 60 seconds are over.
    environment.insert(QStringLiteral("LACEWRIGHT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LW_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"), wheel});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("shown\n"));
}

// Creates the application object that the window in jsonResultsAreTheWindows needs, then runs the
// slots. The moc file is included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
