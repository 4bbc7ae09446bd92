#include "files/WheelReaderCore.h"

#include "files/WheelFile.h"
#include "platform/AwkReader.h"

#include <QBuffer>

#include <functional>
#include <optional>

namespace WheelReader {
namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');

// The record as the writer writes it, when the text is one: the text between the header and
// the last fifteen fields is a quoted description, and those fields hold no quote and no line
// break. The fifteenth comma from the end is then the one after the description's closing
// quote, whatever the description holds.
std::optional<QStringList> writtenRecord(const QString& header, const QString& text) {
    const qsizetype headerEnd = text.indexOf(kComma);
    if (headerEnd < 0) {
        return std::nullopt;
    }
    qsizetype tailComma = -1;
    int commas = 0;
    for (qsizetype i = text.size() - 1; i > headerEnd; --i) {
        const QChar c = text.at(i);
        if (c == kComma) {
            if (++commas == WheelFile::TrailingFieldCount) {
                tailComma = i;
                break;
            }
        } else if (c == kQuote || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            return std::nullopt;
        }
    }
    if (tailComma < 0) {
        return std::nullopt;
    }
    const QString description = text.mid(headerEnd + 1, tailComma - headerEnd - 1);
    const QString trimmed = WheelFile::TrimBlanks(description);
    if (trimmed.size() < 2 || !trimmed.startsWith(kQuote) || !trimmed.endsWith(kQuote)) {
        return std::nullopt;
    }
    QStringList fields{header, description};
    fields += text.mid(tailComma + 1).split(kComma);
    return fields;
}

// Gathers the lines of a file while they may still make up the record.
Reading read(const std::function<void(AwkReader&)>& scan) {
    Reading reading;
    AwkReader reader;
    reader.FS = QString(kComma);
    QString header;
    int firstFieldCount = 0;
    QStringList firstLineFields;
    QString text;
    QString pendingEnd;
    long lineCount = 0;
    bool beyondLimit = false;
    QObject::connect(&reader, &AwkReader::errorRaised, &reader, [&] {
        // Only the first line is the record in every reading; a fault further on only ends the
        // record there.
        if (reader.CurrLine() <= 0) {
            reading.errors << reader.Error();
        }
        if (reader.Error() == AwkReader::LineTooLong) {
            beyondLimit = true;
        }
    });
    QObject::connect(&reader, &AwkReader::scanned, &reader, [&] {
        ++lineCount;
        if (reader.CurrLine() == 0) {
            firstFieldCount = reader.NF();
            header = firstFieldCount > 0 ? reader.Field(1) : QString();
            text = reader.Field(0);
            firstLineFields = AwkReader::SplitFields(text, reader.FS);
            if (header != WheelFile::HeaderText()) {
                reader.setAction(2);
            }
        } else {
            text += pendingEnd;
            text += reader.Field(0);
        }
        pendingEnd = reader.LineEnd();
        if (text.size() > AwkReader::MaxLineLength) {
            beyondLimit = true;
        }
        if (beyondLimit) {
            reader.setAction(2);
        }
    });
    scan(reader);
    if (lineCount == 0) {
        return reading;
    }
    reading.outcome = Outcome::Refused;
    if (header != WheelFile::HeaderText()) {
        return reading;
    }
    if (lineCount == 1 && firstFieldCount == WheelFile::FieldCount) {
        reading.outcome = Outcome::Accepted;
        reading.fields = firstLineFields;
        return reading;
    }
    // The writer ends its record with CR LF and the file there.
    if (!beyondLimit && pendingEnd == QLatin1String("\r\n")) {
        if (auto fields = writtenRecord(header, text)) {
            reading.outcome = Outcome::Accepted;
            reading.fields = *fields;
            return reading;
        }
    }
    if (firstFieldCount == WheelFile::FieldCount) {
        reading.outcome = Outcome::Accepted;
        reading.fields = firstLineFields;
    }
    return reading;
}

}  // namespace

Reading ReadFile(const QString& path) {
    return read([&](AwkReader& reader) {
        reader.FileName = path;
        reader.setAction(0);
    });
}

Reading ReadBytes(const QByteArray& bytes) {
    return read([&](AwkReader& reader) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.scanDevice(buffer);
    });
}

}  // namespace WheelReader
