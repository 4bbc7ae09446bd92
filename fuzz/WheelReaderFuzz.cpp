// Feeds arbitrary bytes through the wheel-file reader: the line reader's scan of a file and
// the record gathered from its lines, then every field read as the window would read it.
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

void readFields(const WheelFile::RecordAssembler& record) {
    (void)WheelFile::DescriptionFromField(record.field(2));
    for (int n = 12; n <= 15; ++n) {
        const QString field = WheelFile::TrimBlanks(record.field(n));
        bool ok = false;
        const double value = field.toDouble(&ok);
        try {
            (void)WheelFile::ListPositionFrom(ok ? value : 0.0);
        } catch (const RuntimeError& error) {
            if (error.number() != RuntimeErrors::Overflow) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    AwkReader reader;
    reader.FileName = path;
    WheelFile::RecordAssembler record;
    long lines = 0;
    reader.onScan = [&] {
        ++lines;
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
    if (record.state() == WheelFile::RecordAssembler::State::Complete) {
        readFields(record);
    }
    return 0;
}
