/*
 * Checks the wheel record in both directions: the text that WheelFile::Line builds from a
 * WheelFields, and the fields that WheelReader gets back from such text. Tests that expect a
 * record, or expect a refusal, send their bytes through readRecord and then compare single fields
 * by position, or the description once DescriptionFromField has taken off its blanks and quotes.
 * The record has 17 fields: a header, a description, nine numeric inputs, four list positions and
 * two flags. The hard part is finding where the description ends, since commas, quotes and line
 * breaks inside it are written as they are.
 */
#include "files/WheelFile.h"
#include "files/WheelReaderCore.h"
#include "platform/AwkReader.h"
#include "platform/RuntimeError.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <optional>

namespace {

// The wheel behind kTail: its nine inputs, four positions and two flags are the fifteen fields
// there, with true written as -1 and false as 0. Change the two together, because exampleLine,
// descriptionRoundTrip and twoRecordsAreOneDescription compare what is written from this wheel
// with kTail.
WheelFile::WheelFields exampleWheel() {
    WheelFile::WheelFields wheel;
    wheel.description = QStringLiteral("Front wheel");
    wheel.inputs = {"38.00",  "38.00",  "17.50",  "17.50", "100.00",
                    "595.00", "597.00", "100.00", "100.00"};
    wheel.listPositions = {2, 2, 2, 2};
    wheel.hub = true;
    wheel.rim = false;
    return wheel;
}

// The record of a file as the reader core reads it from the file; nothing when it is refused.
// The same bytes read from memory give the same reading.
std::optional<QStringList> readRecord(const TestSupport::Environment& environment,
                                      const QByteArray& bytes) {
    environment.writeFile("record.lwd", bytes);
    const WheelReader::Reading fromFile = WheelReader::ReadFile(environment.path("record.lwd"));
    const WheelReader::Reading fromBytes = WheelReader::ReadBytes(bytes);
    // The errors are compared too, so both ways of reading must agree on why a reading failed as
    // well as on its result. A difference is logged and returned as nothing, which fails a test
    // that expects a record.
    if (fromFile.outcome != fromBytes.outcome || fromFile.fields != fromBytes.fields ||
        fromFile.errors != fromBytes.errors) {
        qWarning() << "the file and its bytes read differently";
        return std::nullopt;
    }
    if (fromFile.outcome != WheelReader::Outcome::Accepted) {
        return std::nullopt;
    }
    // Callers look fields up by position, so an accepted reading with another count must not get
    // through.
    if (fromFile.fields.size() != WheelFile::FieldCount) {
        qWarning() << "accepted with" << fromFile.fields.size() << "fields";
        return std::nullopt;
    }
    return fromFile.fields;
}

// The last fifteen fields, each with its comma in front, so that a header and a description can be
// put directly before it. There is no line end. Some rows cut it by a count of characters, for
// example the six of " -1, 0" at the end, so new values here can shift those cuts.
const QByteArray kTail =
    ", 38.00, 38.00, 17.50, 17.50, 100.00, 595.00, 597.00, 100.00, 100.00, "
    "2, 2, 2, 2, -1, 0";

}  // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data fills the table for the
// slot of the same name without that ending, which then runs once for each row.
class WheelFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exampleLine();
    void emptyWheelLine();
    void blanksTrimmedOnly();
    void eachFieldAtItsPosition_data();
    void eachFieldAtItsPosition();
    void descriptionRoundTrip_data();
    void descriptionRoundTrip();
    void refused_data();
    void refused();
    void acceptedAsBefore_data();
    void acceptedAsBefore();
    void onlyTheRecordIsRead_data();
    void onlyTheRecordIsRead();
    void twoRecordsAreOneDescription();
    void notAnOrdinaryFile_data();
    void notAnOrdinaryFile();
    void descriptionFromField_data();
    void descriptionFromField();
    void listPosition_data();
    void listPosition();
    void listPositionOverflow();

private:
    TestSupport::Environment mEnvironment;
};

void WheelFileTest::exampleLine() {
    QCOMPARE(WheelFile::Line(exampleWheel()),
             QByteArray("\"Lacewright 96.05.31\", \"Front wheel\"") + kTail);
}

// An empty input still gets its comma and blank, which keeps the later fields at their positions.
// The end of the line shows the defaults of a new wheel: 2 for the four lists, hub set, rim not
// set.
void WheelFileTest::emptyWheelLine() {
    WheelFile::WheelFields wheel;
    QCOMPARE(WheelFile::Line(wheel),
             QByteArray("\"Lacewright 96.05.31\", \"\", , , , , , , , , , 2, 2, 2, 2, -1, 0"));
}

void WheelFileTest::blanksTrimmedOnly() {
    WheelFile::WheelFields wheel;
    // Plain spaces go from the two ends and nothing else does: the tabs next to them stay, and so
    // do the two spaces between A and b. A trim that takes off white space in general would fail
    // here.
    wheel.description = QStringLiteral("  \tA  b\t ");
    wheel.input(WheelFile::Field::FlangeDiameterLeft) = QStringLiteral(" 38.5 ");
    wheel.listPositions = {-1, 0, 7, 3};
    wheel.hub = false;
    wheel.rim = true;
    QCOMPARE(WheelFile::Line(wheel),
             QByteArray("\"Lacewright 96.05.31\", \"\tA  b\t\", 38.5, , , , , , , , , -1, 0, 7, 3, "
                        "0, -1"));
}

void WheelFileTest::eachFieldAtItsPosition_data() {
    QTest::addColumn<WheelFile::Field>("field");
    QTest::addColumn<QString>("text");  // as the field holds it after its comma
    using WheelFile::Field;
    // Each text differs from what a default wheel has in that field, so a value that was not
    // written at all cannot pass. The rows take the first and last field of each group.
    QTest::newRow("description") << Field::Description << " \"x\"";
    QTest::newRow("first numeric input") << Field::FlangeDiameterLeft << " 9.75";
    QTest::newRow("over-locknuts") << Field::OverLocknuts << " 9.75";
    QTest::newRow("last numeric input") << Field::SpokeTensionRight << " 9.75";
    QTest::newRow("first list position") << Field::SpokeCount << " 4";
    QTest::newRow("last list position") << Field::LacingPatternRight << " 4";
    QTest::newRow("hub") << Field::Hub << " 0";
    QTest::newRow("rim") << Field::Rim << " -1";
}

// A value of the wheel written lands in the field named for it and in no other: the names of
// the fields are their positions in the record.
void WheelFileTest::eachFieldAtItsPosition() {
    QFETCH(WheelFile::Field, field);
    QFETCH(QString, text);
    using WheelFile::Field;
    WheelFile::WheelFields wheel;
    const WheelFile::WheelFields empty = wheel;
    // The order of these tests matters. Description stands ahead of the numeric inputs, so the
    // comparison with SpokeCount would take it for one of them, and Hub and Rim would otherwise
    // end up in the last branch as list positions.
    if (field == Field::Description) {
        wheel.description = QStringLiteral("x");
    } else if (field == Field::Hub) {
        wheel.hub = false;
    } else if (field == Field::Rim) {
        wheel.rim = true;
    } else if (field < Field::SpokeCount) {
        wheel.input(field) = QStringLiteral("9.75");
    } else {
        wheel.listPosition(field) = 4;
    }
    const WheelReader::Reading written = WheelReader::ReadBytes(WheelFile::Line(wheel) + "\r\n");
    const WheelReader::Reading before = WheelReader::ReadBytes(WheelFile::Line(empty) + "\r\n");
    QCOMPARE(written.outcome, WheelReader::Outcome::Accepted);
    QCOMPARE(WheelFile::FieldText(written.fields, field), text);
    // Positions count from 1, the header being the first. Comparing the others with the untouched
    // wheel catches a value that is written twice or that shifts its neighbours.
    for (int position = 1; position <= WheelFile::FieldCount; ++position) {
        const auto other = static_cast<Field>(position);
        if (other != field) {
            QCOMPARE(WheelFile::FieldText(written.fields, other),
                     WheelFile::FieldText(before.fields, other));
        }
    }
}

void WheelFileTest::descriptionRoundTrip_data() {
    QTest::addColumn<QString>("description");
    // Kept apart from the description because spaces at the ends are not read back; the other rows
    // expect their text unchanged.
    QTest::addColumn<QString>("readBack");
    QTest::newRow("plain") << "Front wheel"
                           << "Front wheel";
    QTest::newRow("blanks at the ends") << "  Front wheel  "
                                        << "Front wheel";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "Front wheel, 32h"
                           << "Front wheel, 32h";
    // These 40 commas and the 16 of the record itself would split the line into 57 pieces, so a
    // plain count of 17 fields cannot decide. What stands between the quotes has to come back as
    // one field.
    QTest::newRow("many commas") << QString(", ").repeated(40) + "x"
                                 << QString(", ").repeated(40) + "x";
    QTest::newRow("comma at the end") << "a,"
                                      << "a,";
    QTest::newRow("quotes") << "The \"good\" one"
                            << "The \"good\" one";
    // Written with two quotes on each side. One pair belongs to the record, and taking off quotes
    // until none is left would lose the pair of the description.
    QTest::newRow("quoted whole") << "\"x\""
                                  << "\"x\"";
    QTest::newRow("lone quote") << "\""
                                << "\"";
    QTest::newRow("quote comma") << "a\", b"
                                 << "a\", b";
    QTest::newRow("line breaks") << "first\nsecond\nthird"
                                 << "first\nsecond\nthird";
    QTest::newRow("CR LF and CR") << "a\r\nb\rc"
                                  << "a\r\nb\rc";
    QTest::newRow("break then commas") << "a\n, b, c\n\n\"d\", e"
                                       << "a\n, b, c\n\n\"d\", e";
    QTest::newRow("first line of 17 fields") << "a" + QString(15, QChar(',')) + "\nb"
                                             << "a" + QString(15, QChar(',')) + "\nb";
    QTest::newRow("first line of 17 fields, quote in its last field")
        << "a" + QString(15, QChar(',')) + "\"\n\""
        << "a" + QString(15, QChar(',')) + "\"\n\"";
    // The second line has a quote followed by fifteen fields, just as a record ends. The third
    // line ends in the same way, and it is this last end that counts.
    QTest::newRow("a line that looks like the end")
        << "a\nb\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\nc"
        << "a\nb\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\nc";
    QTest::newRow("a first line that looks like the end")
        << "a, b\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\nc"
        << "a, b\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\nc";
    // Here the first line would pass as a whole record: 17 fields, with a description that begins
    // and ends in a quote. What shows it to be part of a longer description is the line after it,
    // which closes the quote, has fifteen fields and ends in CR LF.
    QTest::newRow("a quote and fifteen fields, then a second line")
        << "Order: \"DT Comp\", 2, 290, 14, 32, 3, 1, 0, 0, 5, 5, 7, 7, 2, 2, 9\nCall the shop"
        << "Order: \"DT Comp\", 2, 290, 14, 32, 3, 1, 0, 0, 5, 5, 7, 7, 2, 2, 9\nCall the shop";
    QTest::newRow("the same, CR LF and lone CR")
        << "x\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, \"15\"\r\ny\rz"
        << "x\", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, \"15\"\r\ny\rz";
    QTest::newRow("ends in a quote and a line break") << "\"\r\n\""
                                                      << "\"\r\n\"";
    // QString::trimmed would take these off as white space. A blank in this format is the plain
    // space.
    QTest::newRow("no-break spaces at the ends") << "\u00A0a\u00A0"
                                                 << "\u00A0a\u00A0";
    // Unicode counts these as line ends, but the record does not, so the text stays on one line.
    QTest::newRow("line and paragraph separators") << "a\u2028b\u2029c\u0085d"
                                                   << "a\u2028b\u2029c\u0085d";
    QTest::newRow("tabs at the ends") << "\tx\t"
                                      << "\tx\t";
    QTest::newRow("trailing line break") << "a\n"
                                         << "a\n";
    QTest::newRow("leading line break") << "\na"
                                        << "\na";
    QTest::newRow("accents") << "Roue avant, légère — 32 rayons €"
                             << "Roue avant, légère — 32 rayons €";
    QTest::newRow("beyond the BMP") << "Wheel 🚲"
                                    << "Wheel 🚲";
    QTest::newRow("16192 characters") << QString(16192, QChar(0xE9)) << QString(16192, QChar(0xE9));
}

void WheelFileTest::descriptionRoundTrip() {
    QFETCH(QString, description);
    QFETCH(QString, readBack);
    WheelFile::WheelFields wheel = exampleWheel();
    wheel.description = description;
    const auto fields = readRecord(mEnvironment, WheelFile::Line(wheel) + "\r\n");
    QVERIFY(fields.has_value());
    QCOMPARE(WheelFile::DescriptionFromField(
                 WheelFile::FieldText(*fields, WheelFile::Field::Description)),
             readBack);
    // Index 2 is the first field after the description. Fields keep the blank that follows their
    // comma, so joining them gives kTail without its leading comma. A description that took in too
    // much or too little shows up here.
    QCOMPARE(fields->mid(2).join(',').toUtf8(), kTail.mid(1));
}

void WheelFileTest::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("empty line") << QByteArray("\r\n");
    QTest::newRow("letter case") << QByteArray("\"lacewright 96.05.31\", \"x\"") + kTail;
    QTest::newRow("other version") << QByteArray("\"Lacewright 96.06.01\", \"x\"") + kTail;
    QTest::newRow("16 fields") << QByteArray("\"Lacewright 96.05.31\", \"x\"") + kTail.mid(8);
    QTest::newRow("18 fields, extra field")
        << QByteArray("\"Lacewright 96.05.31\", \"x\", 1") + kTail;
    // A comma at the end opens one more field, an empty one, which makes 18.
    QTest::newRow("18 fields, comma at the end")
        << QByteArray("\"Lacewright 96.05.31\", \"x\"") + kTail + ",";
    // Inside quotes this comma would belong to the description. Without them Front and 32h are two
    // fields, one too many.
    QTest::newRow("18 fields, unquoted comma")
        << QByteArray("\"Lacewright 96.05.31\", Front, 32h") + kTail;
    // No later line closes the quote, and the first line has just two fields, so it cannot stand
    // as the record either.
    QTest::newRow("unfinished at the end") << QByteArray("\"Lacewright 96.05.31\", \"x\r\ny\r\n");
    QTest::newRow("16 fields then more lines")
        << QByteArray("\"Lacewright 96.05.31\", \"x\"") + kTail.mid(8) + "\r\nz\r\n";
    QTest::newRow("quote in the last fields")
        << QByteArray("\"Lacewright 96.05.31\", \"x\n\"") + kTail.left(kTail.size() - 1) + "\"";
    QTest::newRow("header alone") << QByteArray("\"Lacewright 96.05.31\"\r\n");
    // The length is given because the first byte is zero. Without it the array would be empty and
    // repeat the first row.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe,\x01\x02\"\x7f", 8);
    QTest::newRow("record beyond 64k")
        << QByteArray("\"Lacewright 96.05.31\", \"") + QByteArray(70000, '\n') + "\"" + kTail;
}

void WheelFileTest::refused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!readRecord(mEnvironment, bytes).has_value());
}

void WheelFileTest::acceptedAsBefore_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("lastField");
    QTest::newRow("example") << QByteArray("\"Lacewright 96.05.31\", \"Front wheel\"") + kTail
                             << "Front wheel"
                             << " 0";
    QTest::newRow("unquoted description")
        << QByteArray("\"Lacewright 96.05.31\", Front") + kTail << "Front"
        << " 0";
    QTest::newRow("unquoted header") << QByteArray("Lacewright 96.05.31, \"x\"") + kTail << "x"
                                     << " 0";
    // Cutting six characters leaves the comma before the -1, so yes and "no" take the places of
    // the two flags. Neither is a number, and both are accepted because the reader hands its
    // fields on as text.
    QTest::newRow("text in the mode fields") << QByteArray("\"Lacewright 96.05.31\", \"x\"") +
                                                    kTail.left(kTail.size() - 6) + "yes, \"no\""
                                             << "x"
                                             << " \"no\"";
    QTest::newRow("CR only line end")
        << QByteArray("\"Lacewright 96.05.31\", \"x\"") + kTail + "\rjunk\r"
        << "x"
        << " 0";
    // The line has its 17 fields, so a quote that is not closed does not stop it from being a
    // record. The quote stays in the description as ordinary text.
    QTest::newRow("open quote") << QByteArray("\"Lacewright 96.05.31\", \"Front") + kTail
                                << "\"Front"
                                << " 0";
    // None of the later lines has a closing quote followed by fifteen fields, so the first line
    // stands as the record.
    QTest::newRow("open quote, lines after that do not close it")
        << QByteArray("\"Lacewright 96.05.31\", \"Front") + kTail + "\r\nmore, 1\r\n\r\n"
        << "\"Front"
        << " 0";
    QTest::newRow("no final line break")
        << QByteArray("\"Lacewright 96.05.31\", \"x\"") + kTail << "x"
        << " 0";
}

void WheelFileTest::acceptedAsBefore() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    QFETCH(QString, lastField);
    const auto fields = readRecord(mEnvironment, bytes);
    QVERIFY(fields.has_value());
    QCOMPARE(WheelFile::DescriptionFromField(
                 WheelFile::FieldText(*fields, WheelFile::Field::Description)),
             description);
    QCOMPARE(WheelFile::FieldText(*fields, WheelFile::Field::Rim), lastField);
}

void WheelFileTest::onlyTheRecordIsRead_data() {
    QTest::addColumn<QByteArray>("after");
    // The bytes differ from those of twoRecordsAreOneDescription just by the CR LF missing at the
    // very end. A written record ends in CR LF, so this cannot be one long description, and the
    // first line is taken.
    QTest::newRow("a second record without its CR LF")
        << QByteArray("\r\n\"Lacewright 96.05.31\", \"two\"") + kTail;
    QTest::newRow("notes after the record") << QByteArray("\r\nnotes, 1, 2\r\n");
    QTest::newRow("a blank line after the record") << QByteArray("\r\n\r\n");
    QTest::newRow("a line of fifteen commas, ended by CR")
        << QByteArray("\r") + QByteArray(15, ',') + "\r";
}

// A first line of 17 fields followed by lines that the writer cannot have written: the first
// line is the record, as it always was.
void WheelFileTest::onlyTheRecordIsRead() {
    QFETCH(QByteArray, after);
    const QByteArray first = QByteArray("\"Lacewright 96.05.31\", \"one\"") + kTail;
    const auto fields = readRecord(mEnvironment, first + after);
    QVERIFY(fields.has_value());
    QCOMPARE(WheelFile::FieldText(*fields, WheelFile::Field::Description),
             QStringLiteral(" \"one\""));
    QCOMPARE(WheelFile::FieldText(*fields, WheelFile::Field::Rim), QStringLiteral(" 0"));
}

// Two records, each ended by CR LF, are what the writer writes for a description that holds
// the first record's end and a second header: they read as that description, which the
// writer writes again byte for byte.
void WheelFileTest::twoRecordsAreOneDescription() {
    const QByteArray first = QByteArray("\"Lacewright 96.05.31\", \"one\"") + kTail;
    const QByteArray second = QByteArray("\"Lacewright 96.05.31\", \"two\"") + kTail;
    const QByteArray file = first + "\r\n" + second + "\r\n";
    const auto fields = readRecord(mEnvironment, file);
    QVERIFY(fields.has_value());
    // The example wheel has the same fifteen last fields as the second record, so replacing the
    // description is enough for the bytes to match.
    WheelFile::WheelFields wheel = exampleWheel();
    wheel.description = WheelFile::DescriptionFromField(
        WheelFile::FieldText(*fields, WheelFile::Field::Description));
    // The quotes that count are the first one before "one" and the last one after "two". The first
    // record's end, its CR LF and the second header lie between them and are plain description.
    QVERIFY(wheel.description.startsWith(QStringLiteral("one\", 38.00")));
    QVERIFY(wheel.description.endsWith(QStringLiteral("\r\n\"Lacewright 96.05.31\", \"two")));
    QCOMPARE(WheelFile::Line(wheel) + "\r\n", file);
}

void WheelFileTest::notAnOrdinaryFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe without a writer") << "pipe";
    QTest::newRow("device") << "device";
}

// What is not an ordinary file is not read, and the reader never waits on it: a pipe that no
// program writes to would otherwise hold the window for good.
void WheelFileTest::notAnOrdinaryFile() {
    QFETCH(QString, kind);
    QString path = mEnvironment.path(kind);
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "pipe") {
        // Opening a pipe for reading normally blocks until some program opens it for writing, and
        // nothing here does.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        // This device gives zero bytes without end, so reading on to a line end or to the end of
        // the file would not finish.
        path = QStringLiteral("/dev/zero");
    }
    const WheelReader::Reading reading = WheelReader::ReadFile(path);
    // A folder, a pipe and a device are reported just as a missing file is: no line, a single
    // FileNotFound and no fields.
    QCOMPARE(reading.outcome, WheelReader::Outcome::NoLine);
    QCOMPARE(reading.errors, QList<int>{AwkReader::FileNotFound});
    QVERIFY(reading.fields.isEmpty());
}

void WheelFileTest::descriptionFromField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("description");
    QTest::newRow("quoted") << " \"Front\" "
                            << "Front";
    QTest::newRow("unquoted") << " Front "
                              << "Front";
    QTest::newRow("empty quotes") << " \"\""
                                  << "";
    // One character cannot be both the opening and the closing quote, so it stays. Looking at the
    // first and last character without the length would strip it.
    QTest::newRow("one quote") << " \""
                               << "\"";
    QTest::newRow("open quote only") << "\"Front"
                                     << "\"Front";
    // The tab is not trimmed, so the field begins with a tab and not with a quote, and both quotes
    // are kept.
    QTest::newRow("tab outside the quotes") << "\t\"x\""
                                            << "\t\"x\"";
}

void WheelFileTest::descriptionFromField() {
    QFETCH(QString, field);
    QFETCH(QString, description);
    QCOMPARE(WheelFile::DescriptionFromField(field), description);
}

void WheelFileTest::listPosition_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("whole") << 2.0 << 2;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0 and -1.5 gives -2.
    // std::round, which takes halves away from zero, would give 3 for the first and -1 for the
    // third.
    QTest::newRow("half to even down") << 2.5 << 2;
    QTest::newRow("half to even up") << 3.5 << 4;
    QTest::newRow("negative half") << -0.5 << 0;
    QTest::newRow("minus one and a half") << -1.5 << -2;
    QTest::newRow("below half") << 1.49 << 1;
    QTest::newRow("minus zero") << -0.0 << 0;
    QTest::newRow("minus one") << -1.0 << -1;
}

void WheelFileTest::listPosition() {
    QFETCH(double, value);
    QFETCH(int, position);
    QCOMPARE(WheelFile::ListPositionFrom(value), position);
}

void WheelFileTest::listPositionOverflow() {
    // 3e9 lies above 2147483647, the largest 32-bit int, and -3e9 lies below the smallest. The
    // range has to be checked before the conversion, because converting a double that does not fit
    // is undefined in C++.
    for (const double value : {3e9, -3e9, 1e300}) {
        try {
            WheelFile::ListPositionFrom(value);
            QFAIL("no overflow raised");
        } catch (const RuntimeError& error) {
            QCOMPARE(error.number(), RuntimeErrors::Overflow);
        }
    }
}

QTEST_MAIN(WheelFileTest)
#include "WheelFileTest.moc"
