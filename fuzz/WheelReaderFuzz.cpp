// Feeds arbitrary bytes through the wheel-file reader core, twice: once as the contents of a
// file, every field then read as the window reads it; once as the choices of a generator of
// wheels the window can hold, whose file, as the writer writes it, must read back the same.
#include "document/EditingRules.h"
#include "document/NumberText.h"
#include "files/WheelFile.h"
#include "files/WheelReaderCore.h"
#include "platform/AwkReader.h"
#include "platform/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using WheelFile::Field;
using WheelFile::FieldText;

constexpr qsizetype kDescriptionLimit = EditingRules::DescriptionLimit;
constexpr unsigned kNumericLimit = EditingRules::NumericLimit;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reads the fields as the window does: numbers through LeadingNumber in a number format,
// list positions rounded, modes tested against 0. Overflow is the one error a field may raise.
void readFields(const QStringList& fields) {
    (void)WheelFile::DescriptionFromField(FieldText(fields, Field::Description));
    const auto reading = [&](Field field, const auto& read) {
        try {
            read(LeadingNumber(FieldText(fields, field)));
        } catch (const RuntimeError& error) {
            check(error.number() == RuntimeErrors::Overflow);
        }
    };
    for (const Field field : WheelFile::NumericFields) {
        reading(field, [](double value) { (void)FormatNumber(value, QStringLiteral("0.000000")); });
    }
    for (const Field field : WheelFile::ListFields) {
        reading(field, [](double value) { (void)WheelFile::ListPositionFrom(value); });
    }
    for (const Field field : {Field::Hub, Field::Rim}) {
        reading(field, [](double) {});
    }
}

// The input as a file: whatever the reader makes of it keeps to the reader's contract.
void readAsFile(const QByteArray& bytes) {
    const WheelReader::Reading reading = WheelReader::ReadBytes(bytes);
    for (const int code : reading.errors) {
        check(code == AwkReader::LineTooLong);
    }
    if (reading.outcome != WheelReader::Outcome::Accepted) {
        check(reading.fields.isEmpty());
        return;
    }
    check(reading.fields.size() == WheelFile::FieldCount);
    check(FieldText(reading.fields, Field::Header) == WheelFile::HeaderText());
    for (const QString& field : reading.fields) {
        check(field.size() <= AwkReader::MaxLineLength);
    }
    readFields(reading.fields);
}

// Takes the generator's choices from the fuzzer's bytes; past their end every choice is 0.
class Choices {
public:
    explicit Choices(const QByteArray& bytes) : mBytes(bytes) {}
    bool more() const { return mPos < mBytes.size(); }
    unsigned next() { return more() ? static_cast<unsigned char>(mBytes.at(mPos++)) : 0U; }

private:
    const QByteArray& mBytes;
    qsizetype mPos = 0;
};

// A piece of a description, chosen to reach the reader's hard cases: quotes, commas, what looks
// like the fifteen fields after a description, line breaks of every kind, characters that a
// plain-text conversion changes, pairs of surrogates, and long runs of any of them.
QString descriptionPiece(Choices& choices, const QString& previous) {
    switch (choices.next() % 20) {
        case 0:
            return QStringLiteral("\"");
        case 1:
            return QStringLiteral(",");
        case 2:
            return QStringLiteral(", ");
        case 3:
            return QStringLiteral(
                "\", 38, 38, 17.5, 17.5, 100, 595, 597, 100, 100, 2, 2, 2, 2, -1, 0");
        case 4:
            return QStringLiteral(", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15");
        case 5:
            return QStringLiteral("\r\n");
        case 6:
            return QStringLiteral("\n");
        case 7:
            return QStringLiteral("\r");
        case 8:
            return QString(QChar(0x00A0));
        case 9:
            return QString(QChar(0x2028));
        case 10:
            return QString(QChar(0x2029)) + QChar(0x0085);
        case 11:
            return QStringLiteral("\U0001F6B2");
        case 12:
            return QStringLiteral("\t");
        case 13:
            return QStringLiteral(" ");
        case 14:
            return QStringLiteral("\"Lacewright 96.05.31\"");
        case 15:
            return QStringLiteral("Front wheel é€");
        case 16: {
            // Any character of the first plane but a lone surrogate, which no box can hold.
            const char16_t code = static_cast<char16_t>(choices.next() << 8 | choices.next());
            return QChar::isSurrogate(code) ? QStringLiteral("?") : QString(QChar(code));
        }
        case 17: {
            const QString repeated = previous.isEmpty() ? QStringLiteral("x") : previous;
            return repeated.repeated(1 + static_cast<int>(choices.next() * choices.next() % 4096));
        }
        case 18:
            return QString(static_cast<qsizetype>(1 + choices.next() * 64), QLatin1Char(','));
        default:
            return QString(QChar(QLatin1Char('a' + static_cast<char>(choices.next() % 26))));
    }
}

QString description(Choices& choices) {
    QString text;
    QString piece;
    while (choices.more() && text.size() < kDescriptionLimit) {
        piece = descriptionPiece(choices, piece);
        text += piece;
    }
    // The box cuts what is too long at a character boundary.
    if (text.size() > kDescriptionLimit) {
        text.truncate(text.at(kDescriptionLimit - 1).isHighSurrogate() ? kDescriptionLimit - 1
                                                                       : kDescriptionLimit);
    }
    return text;
}

// A numeric input's text as typing or pasting can leave it: the gates keep out commas and
// double quotes, and a line of text holds no line break.
QString numericText(Choices& choices) {
    static const QString kCharacters = QStringLiteral("0123456789.-+eE \tx") + QChar(0x00A0);
    QString text;
    const unsigned length = choices.next() % (kNumericLimit + 1);
    for (unsigned i = 0; i < length; ++i) {
        text += kCharacters.at(static_cast<qsizetype>(choices.next() % kCharacters.size()));
    }
    return text;
}

// The property: every wheel the window can hold, written by the writer, reads back the same.
void writeAndReadBack(const QByteArray& bytes) {
    Choices choices(bytes);
    WheelFile::WheelFields wheel;
    for (QString& input : wheel.inputs) {
        input = numericText(choices);
    }
    for (int& position : wheel.listPositions) {
        position = static_cast<int>(choices.next() % 40) - 1;
    }
    wheel.hub = (choices.next() & 1U) != 0;
    wheel.rim = (choices.next() & 1U) != 0;
    wheel.description = description(choices);

    const WheelReader::Reading reading = WheelReader::ReadBytes(WheelFile::Line(wheel) + "\r\n");
    check(reading.outcome == WheelReader::Outcome::Accepted);
    check(reading.errors.isEmpty());
    check(reading.fields.size() == WheelFile::FieldCount);
    check(WheelFile::DescriptionFromField(FieldText(reading.fields, Field::Description)) ==
          WheelFile::TrimBlanks(wheel.description));
    for (const Field field : WheelFile::NumericFields) {
        check(WheelFile::TrimBlanks(FieldText(reading.fields, field)) ==
              WheelFile::TrimBlanks(wheel.input(field)));
    }
    for (const Field field : WheelFile::ListFields) {
        check(LeadingNumber(FieldText(reading.fields, field)) == wheel.listPosition(field));
    }
    check((LeadingNumber(FieldText(reading.fields, Field::Hub)) != 0) == wheel.hub);
    check((LeadingNumber(FieldText(reading.fields, Field::Rim)) != 0) == wheel.rim);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAsFile(bytes);
    writeAndReadBack(bytes);
    return 0;
}
