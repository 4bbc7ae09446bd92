/*
 * Turns a wheel into the single text line that is stored, and helps turn stored field texts back
 * into values. Line builds the record from a WheelFields, while FieldText, DescriptionFromField
 * and ListPositionFrom serve the reading side once the record has been split. Both sides depend on
 * the numbering of Field, so Line must append in that order.
 */
#include "files/WheelFile.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <limits>

namespace WheelFile {

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kBlank = QLatin1Char(' ');

QString quoted(const QString& text) {
    return kQuote + text + kQuote;
}

}  // namespace

QString HeaderText() {
    return QStringLiteral("Lacewright 96.05.31");
}

QString FieldText(const QStringList& fields, Field field) {
    // Fields count from 1 and the list from 0, so Rim, 17, is entry 16; the list must be long
    // enough.
    return fields.at(static_cast<int>(field) - static_cast<int>(Field::Header));
}

QString& WheelFields::input(Field field) {
    // RimMeasurement1 is 8 and the first numeric field 3, which gives slot 5. A field before the
    // first turns into a huge index, which at() rejects by throwing.
    const auto slot = static_cast<int>(field) - static_cast<int>(NumericFields.front());
    return inputs.at(static_cast<std::size_t>(slot));
}

int& WheelFields::listPosition(Field field) {
    const auto slot = static_cast<int>(field) - static_cast<int>(ListFields.front());
    return listPositions.at(static_cast<std::size_t>(slot));
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == kBlank) {
        ++first;
    }
    // Stopping at first makes a text of nothing but blanks come out empty.
    while (last > first && text.at(last - 1) == kBlank) {
        --last;
    }
    return text.mid(first, last - first);
}

QByteArray Line(const WheelFields& wheel) {
    const QString separator = QStringLiteral(", ");
    QString line = quoted(HeaderText());
    // Quotes inside the description are not doubled; the reader finds its end by counting commas
    // from the end of the record.
    line += separator + quoted(TrimBlanks(wheel.description));
    // Inputs go out unquoted, so a comma in one would add a field.
    for (const QString& input : wheel.inputs) {
        line += separator + TrimBlanks(input);
    }
    for (const int position : wheel.listPositions) {
        line += separator + QString::number(position);
    }
    line += separator + QString::number(wheel.hub ? -1 : 0);
    line += separator + QString::number(wheel.rim ? -1 : 0);
    return line.toUtf8();
}

QString DescriptionFromField(const QString& field) {
    const QString trimmed = TrimBlanks(field);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (trimmed.size() > 1 && trimmed.startsWith(kQuote) && trimmed.endsWith(kQuote)) {
        return trimmed.mid(1, trimmed.size() - 2);
    }
    return trimmed;
}

int ListPositionFrom(double value) {
    // The default rounding mode rounds halves to the even number.
    const double rounded = std::nearbyint(value);
    // Negating the range test also catches NaN, for which both comparisons are false; the cast
    // below would be undefined for it.
    if (!(rounded >= std::numeric_limits<int>::min() &&
          rounded <= std::numeric_limits<int>::max())) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    return static_cast<int>(rounded);
}

}  // namespace WheelFile
