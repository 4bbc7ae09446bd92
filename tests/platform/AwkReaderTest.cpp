/*
 * Runs AwkReader over small files and checks how it cuts a file into lines, a line into fields and
 * bytes into text. A Recorder listens to the reader's scanned and errorRaised signals and copies
 * what the reader holds at that moment, since the reader shows one line at a time. The scan is
 * finished when setAction(0) returns, so the tests look at the recorded lines and errors straight
 * after it. Decoding is tested without a file, through DecodeLine.
 */
#include "platform/AwkReader.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace {

struct ScannedLine {
    long position = 0;
    QString line;
    QStringList fields;
    QString ending;
};

// Scans a file and records every line and every error in the order they came.
struct Recorder {
    AwkReader reader;
    QList<ScannedLine> lines;
    QList<int> errors;
    // Position of the line after which the scan is ended. Positions start at 0, so -1 matches no
    // line and the whole file is read.
    int stopAfter = -1;

    explicit Recorder(const QString& path) {
        reader.FileName = path;
        QObject::connect(&reader, &AwkReader::scanned, &reader, [this] {
            // Field(0) is the whole line and the fields proper run from 1 to NF. An empty line has
            // NF 0, so the loop adds nothing.
            ScannedLine scanned{reader.CurrLine(), reader.Field(0), {}, reader.LineEnd()};
            for (int i = 1; i <= reader.NF(); ++i) {
                scanned.fields << reader.Field(i);
            }
            // Recorded before the check below, so the line that ends the scan is in the list as
            // well.
            lines << scanned;
            if (reader.CurrLine() == stopAfter) {
                reader.setAction(2);
            }
        });
        QObject::connect(&reader, &AwkReader::errorRaised, &reader,
                         [this] { errors << reader.Error(); });
    }

    void scan() { reader.setAction(0); }
};

}  // namespace

class AwkReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesAndEndings_data();
    void linesAndEndings();
    void fields_data();
    void fields();
    void actionTwoEndsTheScan();
    void missingFileRaisesErrorOne();
    void fieldOutOfRangeRaisesErrorFive();
    void longLineIsCutAndReported();
    void lineLimitCountsCharacters_data();
    void lineLimitCountsCharacters();
    void decoding_data();
    void decoding();

private:
    TestSupport::Environment mEnvironment;
};

void AwkReaderTest::linesAndEndings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("endings");
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"}
                           << QStringList{"\r\n", "\r\n"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << QStringList{"\n", "\n"};
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{"a", "b"}
                             << QStringList{"\r", "\r"};
    QTest::newRow("no final line break")
        << QByteArray("a\r\nb") << QStringList{"a", "b"} << QStringList{"\r\n", ""};
    // CR LF together is one end, while the LF and the CR after it are one end each. That makes
    // three empty lines, and then x, which has no ending because the file stops there.
    QTest::newRow("empty lines kept") << QByteArray("\r\n\n\rx") << QStringList{"", "", "", "x"}
                                      << QStringList{"\r\n", "\n", "\r", ""};
    QTest::newRow("LF then CR is two ends")
        << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << QStringList{"\n", "\r", ""};
    // The size is given because the array would otherwise end at the zero byte.
    QTest::newRow("NUL bytes stay")
        << QByteArray("a\0b\n", 4) << QStringList{QString("a") + QChar(0) + "b"}
        << QStringList{"\n"};
}

void AwkReaderTest::linesAndEndings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, endings);
    mEnvironment.writeFile("lines.txt", bytes);
    Recorder recorder(mEnvironment.path("lines.txt"));
    recorder.scan();
    QCOMPARE(recorder.errors, QList<int>{});
    // The counts have to agree before the loop, or at(i) could reach past the recorded lines.
    QCOMPARE(recorder.lines.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(recorder.lines.at(i).position, static_cast<long>(i));
        QCOMPARE(recorder.lines.at(i).line, lines.at(i));
        QCOMPARE(recorder.lines.at(i).ending, endings.at(i));
    }
}

void AwkReaderTest::fields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << "a, b,c" << QStringList{"a", " b", "c"};
    QTest::newRow("first field unquoted")
        << "\"Lacewright 96.05.31\", \"Front\"" << QStringList{"Lacewright 96.05.31", " \"Front\""};
    QTest::newRow("empty quoted first field") << "\"\",x" << QStringList{"", "x"};
    // The line is split at its commas first, whether or not they stand inside quotes. The quotes
    // then come off the first field just when it has both, and here it has one.
    QTest::newRow("unclosed quote kept") << "\"a,b\"" << QStringList{"\"a", "b\""};
    QTest::newRow("lone quote kept") << "\",x" << QStringList{"\"", "x"};
    QTest::newRow("quote not at line start") << " \"a\",x" << QStringList{" \"a\"", "x"};
    QTest::newRow("empty fields") << ",," << QStringList{"", "", ""};
    // The line is still scanned, but with NF 0. A line of two commas, by contrast, has three empty
    // fields.
    QTest::newRow("empty line has no field") << "" << QStringList{};
}

void AwkReaderTest::fields() {
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    mEnvironment.writeFile("fields.txt", line.toUtf8() + "\r\n");
    Recorder recorder(mEnvironment.path("fields.txt"));
    recorder.scan();
    QCOMPARE(recorder.lines.size(), 1);
    QCOMPARE(recorder.lines.first().fields, fields);
    // The whole line keeps the quotes that its first field has lost.
    QCOMPARE(recorder.lines.first().line, line);
}

void AwkReaderTest::actionTwoEndsTheScan() {
    mEnvironment.writeFile("three.txt", "a\nb\nc\n");
    Recorder recorder(mEnvironment.path("three.txt"));
    recorder.stopAfter = 1;
    recorder.scan();
    QCOMPARE(recorder.lines.size(), 2);
    QCOMPARE(recorder.lines.last().line, QStringLiteral("b"));
    // The same reader starts again at the first line, so a scan that was ended early must leave
    // nothing behind. The list is cleared because the Recorder appends to it.
    recorder.stopAfter = -1;
    recorder.lines.clear();
    recorder.scan();
    QCOMPARE(recorder.lines.size(), 3);
}

void AwkReaderTest::missingFileRaisesErrorOne() {
    Recorder recorder(mEnvironment.path("missing.lwd"));
    recorder.scan();
    QCOMPARE(recorder.errors, QList<int>{AwkReader::FileNotFound});
    QVERIFY(recorder.lines.isEmpty());
}

void AwkReaderTest::fieldOutOfRangeRaisesErrorFive() {
    mEnvironment.writeFile("two.txt", "a,b\n");
    AwkReader reader;
    reader.FileName = mEnvironment.path("two.txt");
    QList<int> errors;
    QStringList got;
    QObject::connect(&reader, &AwkReader::errorRaised, &reader, [&] { errors << reader.Error(); });
    QObject::connect(&reader, &AwkReader::scanned, &reader,
                     [&] { got << reader.Field(2) << reader.Field(3) << reader.Field(-1); });
    reader.setAction(0);
    QCOMPARE(got, (QStringList{"b", "", ""}));
    QCOMPARE(errors, (QList<int>{AwkReader::GetFieldOutOfRange, AwkReader::GetFieldOutOfRange}));
}

void AwkReaderTest::longLineIsCutAndReported() {
    const QByteArray longLine(100000, 'x');
    mEnvironment.writeFile("long.txt", longLine + "\r\nnext\r\n");
    Recorder recorder(mEnvironment.path("long.txt"));
    QList<qsizetype> lengthsAtError;
    // Measured inside the error handler: the line is already cut when the error is raised, so a
    // handler sees the same text that the scanned signal then brings.
    QObject::connect(&recorder.reader, &AwkReader::errorRaised, &recorder.reader,
                     [&] { lengthsAtError << recorder.reader.Field(0).size(); });
    recorder.scan();
    QCOMPARE(recorder.errors, QList<int>{AwkReader::LineTooLong});
    QCOMPARE(lengthsAtError, QList<qsizetype>{AwkReader::MaxLineLength});
    // The rest of the long line is dropped. Were it passed on as a line of its own, there would be
    // more than two lines.
    QCOMPARE(recorder.lines.size(), 2);
    QCOMPARE(recorder.lines.at(0).line.size(), AwkReader::MaxLineLength);
    QCOMPARE(recorder.lines.at(1).line, QStringLiteral("next"));
}

void AwkReaderTest::lineLimitCountsCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("errors");
    const QByteArray e = "\xc3\xa9";  // é in UTF-8
    const qsizetype limit = AwkReader::MaxLineLength;
    // This is 80000 bytes but 40000 characters, so a limit that counted bytes would report it.
    QTest::newRow("utf-8 beyond 64k bytes, within 64k characters")
        << e.repeated(40000) << QString(40000, QChar(0xE9)) << QList<int>{};
    QTest::newRow("utf-8 beyond 64k characters")
        << e.repeated(70000) << QString(limit, QChar(0xE9)) << QList<int>{AwkReader::LineTooLong};
    // The x puts the three-byte sequences one byte out of step, so a cut at a byte count may fall
    // inside one. The expected line is the x and limit - 1 whole characters.
    QTest::newRow("utf-8 cut inside a sequence")
        << "x" + QByteArray("\xe2\x82\xac").repeated(70000)
        << "x" + QString(limit - 1, QChar(0x20AC)) << QList<int>{AwkReader::LineTooLong};
    QTest::newRow("windows-1252 beyond 64k characters")
        << QByteArray(70000, '\xe9') << QString(limit, QChar(0xE9))
        << QList<int>{AwkReader::LineTooLong};
    // The sign takes two UTF-16 units, and after limit - 1 letters just one is free. Half a pair
    // is not valid text, so the line ends one short of the limit.
    QTest::newRow("pair not split at the cut")
        << QByteArray(limit - 1, 'a') + QByteArray("\xf0\x9f\x9a\xb2").repeated(2)
        << QString(limit - 1, QChar('a')) << QList<int>{AwkReader::LineTooLong};
}

void AwkReaderTest::lineLimitCountsCharacters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QFETCH(QList<int>, errors);
    mEnvironment.writeFile("wide.txt", bytes + "\n");
    Recorder recorder(mEnvironment.path("wide.txt"));
    recorder.scan();
    QCOMPARE(recorder.errors, errors);
    QCOMPARE(recorder.lines.size(), 1);
    QCOMPARE(recorder.lines.first().line, line);
}

void AwkReaderTest::decoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Front wheel") << QStringLiteral("Front wheel");
    QTest::newRow("utf-8") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral("Café €");
    QTest::newRow("windows-1252") << QByteArray("Caf\xe9 \x80 \x93x\x94")
                                  << QStringLiteral("Café € “x”");
    // The byte C3 opens a two-byte sequence that is cut off, so the bytes are not valid UTF-8.
    // They are read as Windows-1252 instead, where C3 is Ã.
    QTest::newRow("cut utf-8 sequence falls back") << QByteArray("a\xc3") << QStringLiteral("aÃ");
    // Windows-1252 gives 81 no character. The byte becomes the character of the same number and is
    // not dropped or replaced.
    QTest::newRow("unassigned 1252 byte") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("utf-8 byte order mark dropped")
        << QByteArray("\xef\xbb\xbfx") << QStringLiteral("x");
}

void AwkReaderTest::decoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(AwkReader::DecodeLine(bytes), text);
}

QTEST_MAIN(AwkReaderTest)
#include "AwkReaderTest.moc"
