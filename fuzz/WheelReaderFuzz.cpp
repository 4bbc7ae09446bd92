// Feeds arbitrary bytes through the wheel-file reader: the line reader's scan of a file and
// the record gathered from its lines, then every field read as the window would read it.
#include "document/NumberText.h"
#include "files/WheelFile.h"
#include "platform/AwkReader.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString scratchFile() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/lacewright-fuzz-XXXXXX"));
    if (!folder.isValid()) {
        std::abort();
    }
    return folder.filePath(QStringLiteral("input.lwd"));
}

// Reads the fields as the window does: numbers through LeadingNumber in a number format,
// list positions rounded, modes tested against 0. Overflow is the one error a field may raise.
void readFields(const WheelFile::RecordAssembler& record) {
    (void)WheelFile::DescriptionFromField(record.field(2));
    for (int n = 3; n <= WheelFile::FieldCount; ++n) {
        try {
            const double value = LeadingNumber(record.field(n));
            if (n <= 11) {
                (void)FormatNumber(value, QStringLiteral("0.000000"));
            } else if (n <= 15) {
                (void)WheelFile::ListPositionFrom(value);
            }
        } catch (const RuntimeError& error) {
            if (error.number() != RuntimeErrors::Overflow) {
                std::abort();
            }
        }
    }
}

void writeScratch(const QString& path, const char* bytes, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes, size) != size) {
        std::abort();
    }
}

// Scans a file as the window's reader does and gathers its record.
WheelFile::RecordAssembler readRecord(const QString& path) {
    AwkReader reader;
    reader.FileName = path;
    WheelFile::RecordAssembler record;
    reader.onScan = [&] {
        using State = WheelFile::RecordAssembler::State;
        if (reader.CurrLine() == 0) {
            record.start(reader.NF() > 0 ? reader.Field(1) : QString(), reader.NF(),
                         reader.Field(0), reader.LineEnd());
        } else if (record.state() == State::Unfinished) {
            record.add(reader.Field(0), reader.LineEnd());
        }
        if (record.state() != State::Unfinished) {
            reader.setAction(2);
        }
        if (reader.Field(0).size() > AwkReader::MaxLineLength) {
            std::abort();
        }
    };
    reader.onError = [&] {
        if (reader.Error() != AwkReader::LineTooLong) {
            std::abort();
        }
    };
    reader.setAction(0);
    record.finish();
    return record;
}

// The writer's line for a wheel, read back, gives the same description and inputs. Left out is
// the one kind of line that reads otherwise by design: a description with a line break whose
// first line makes the file's first line one of exactly 17 fields that closes its quotes, so
// that this first line stands on its own as a wheel.
void checkWrittenAndRead(const WheelFile::WheelFields& wheel, const QString& path) {
    const QByteArray line = WheelFile::Line(wheel);
    qsizetype firstBreak = 0;
    while (firstBreak < line.size() && line.at(firstBreak) != '\r' && line.at(firstBreak) != '\n') {
        ++firstBreak;
    }
    if (firstBreak < line.size() && line.left(firstBreak).count(',') == WheelFile::FieldCount - 1) {
        return;
    }
    const QByteArray file = line + "\r\n";
    writeScratch(path, file.constData(), file.size());
    const WheelFile::RecordAssembler again = readRecord(path);
    if (again.state() != WheelFile::RecordAssembler::State::Complete ||
        WheelFile::DescriptionFromField(again.field(2)) !=
            WheelFile::TrimBlanks(wheel.description)) {
        std::abort();
    }
    for (int n = 3; n <= 11; ++n) {
        if (WheelFile::TrimBlanks(again.field(n)) !=
            WheelFile::TrimBlanks(wheel.inputs.at(static_cast<std::size_t>(n - 3)))) {
            std::abort();
        }
    }
}

// A record read, written again: its inputs, unless they hold what the writer never puts there.
void checkRecordWrittenAgain(const WheelFile::RecordAssembler& record, const QString& path) {
    WheelFile::WheelFields wheel;
    wheel.description = WheelFile::DescriptionFromField(record.field(2));
    for (int n = 3; n <= 11; ++n) {
        const QString input = WheelFile::TrimBlanks(record.field(n));
        if (input.contains(QLatin1Char('"')) || input.contains(QLatin1Char('\r')) ||
            input.contains(QLatin1Char('\n'))) {
            return;
        }
        wheel.inputs.at(static_cast<std::size_t>(n - 3)) = input;
    }
    checkWrittenAndRead(wheel, path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = scratchFile();
    writeScratch(path, reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    const WheelFile::RecordAssembler record = readRecord(path);
    if (record.state() == WheelFile::RecordAssembler::State::Complete) {
        readFields(record);
        checkRecordWrittenAgain(record, path);
    }
    // The same bytes as a description the user typed.
    WheelFile::WheelFields typed;
    typed.description =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .left(16192);
    typed.inputs.fill(QStringLiteral("38.00"));
    checkWrittenAndRead(typed, path);
    return 0;
}
