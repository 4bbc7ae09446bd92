#include "document/NumberText.h"

#include "platform/RuntimeError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// Exponents beyond this overflow or underflow any double, so larger ones need not be counted.
constexpr int ExponentCeiling = 99999;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number at the start of a text, as plain ASCII that std::from_chars reads.
struct LeadingScan {
    qsizetype end = 0;  // where the number ends in the text
    bool hasDigits = false;
    std::string ascii;  // sign, mantissa, exponent
    int magnitude = 0;  // decimal position of the first significant digit, 0 when none
};

void scanExponent(const QString& text, LeadingScan& scan) {
    const qsizetype length = text.size();
    qsizetype i = scan.end;
    if (i >= length) {
        return;
    }
    const QChar letter = text.at(i).toUpper();
    if (letter != QLatin1Char('E') && letter != QLatin1Char('D')) {
        return;
    }
    ++i;
    bool negative = false;
    if (i < length && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= length || !isDigit(text.at(i))) {
        return;  // "12e" or "12e+": the number ends before the letter
    }
    int exponent = 0;
    for (; i < length && isDigit(text.at(i)); ++i) {
        exponent = qMin(ExponentCeiling, exponent * 10 + (text.at(i).unicode() - '0'));
    }
    scan.end = i;
    scan.ascii += negative ? "e-" : "e";
    scan.ascii += std::to_string(exponent);
    scan.magnitude += negative ? -exponent : exponent;
}

LeadingScan scanLeading(const QString& text) {
    LeadingScan scan;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && isBlank(text.at(i))) {
        ++i;
    }
    if (i < length && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        if (text.at(i) == QLatin1Char('-')) {
            scan.ascii += '-';
        }
        ++i;
    }
    bool period = false;
    bool significant = false;
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    for (; i < length; ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            scan.hasDigits = true;
            scan.ascii += static_cast<char>(c.unicode());
            if (c != QLatin1Char('0')) {
                significant = true;
            }
            if (!period && significant) {
                ++integerDigits;
            } else if (period && !significant) {
                ++leadingFractionZeros;
            }
        } else if (c == QLatin1Char('.') && !period) {
            period = true;
            scan.ascii += '.';
        } else {
            break;
        }
    }
    if (!scan.hasDigits) {
        return {};
    }
    scan.end = i;
    scan.magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    scanExponent(text, scan);
    return scan;
}

// The value of a scan; false when it is too large to hold.
bool valueOf(const LeadingScan& scan, double& value) {
    value = 0;
    if (!scan.hasDigits) {
        return true;
    }
    const char* first = scan.ascii.data();
    const auto [last, error] = std::from_chars(first, first + scan.ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        value = 0;
        return scan.magnitude <= 0;  // too small to hold reads as 0
    }
    if (value == 0) {
        value = 0;  // no negative zero
    }
    return error == std::errc();
}

int decimalsOf(const QString& format) {
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
}

// Room for the shortest fixed text of any double: 309 integer digits, or a fraction of up to
// 327 places for the smallest values, a sign and a point.
constexpr std::size_t FixedTextRoom = 1100;

// Rounds the shortest fixed text of a value to a number of decimals, halves away from zero.
// Works on the characters in place: this runs eleven times for every keystroke.
QString roundFixed(const char* first, const char* last, int decimals) {
    const bool negative = first != last && *first == '-';
    if (negative) {
        ++first;
    }
    const char* point = std::find(first, last, '.');
    const char* fraction = point == last ? last : point + 1;
    const auto fractionLength = static_cast<std::size_t>(last - fraction);
    const auto places = static_cast<std::size_t>(decimals);
    // digits[0] is kept free for a carry out of the highest digit.
    std::array<char, FixedTextRoom + 8> digits;
    std::size_t end = 1;
    for (const char* c = first; c != point; ++c) {
        digits[end++] = *c;
    }
    const std::size_t integerEnd = end;
    for (std::size_t i = 0; i < places; ++i) {
        digits[end++] = i < fractionLength ? fraction[i] : '0';
    }
    std::size_t begin = 1;
    if (fractionLength > places && fraction[places] >= '5') {
        std::size_t i = end;
        while (i > 1 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 1) {
            digits[0] = '1';
            begin = 0;
        } else {
            ++digits[i - 1];
        }
    }
    const bool allZero =
        std::all_of(digits.begin() + begin, digits.begin() + end, [](char c) { return c == '0'; });
    const bool minus = negative && !allZero;
    const std::size_t length = (minus ? 1 : 0) + (end - begin) + (places > 0 ? 1 : 0);
    QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
    QChar* out = text.data();
    if (minus) {
        *out++ = QLatin1Char('-');
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (i == integerEnd) {
            *out++ = QLatin1Char('.');
        }
        *out++ = QLatin1Char(digits[i]);
    }
    return text;
}

}  // namespace

double LeadingNumber(const QString& text) {
    double value = 0;
    if (!valueOf(scanLeading(text), value)) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    return value;
}

bool ReadsAsNumber(const QString& text) {
    const LeadingScan scan = scanLeading(text);
    if (!scan.hasDigits) {
        return false;
    }
    for (qsizetype i = scan.end; i < text.size(); ++i) {
        if (!isBlank(text.at(i))) {
            return false;
        }
    }
    double value = 0;
    return valueOf(scan, value);
}

namespace {

// The shortest text that reads back as the value, with an exponent where that is shorter.
QString shortestText(double value) {
    if (value == 0) {
        return QStringLiteral("0");
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

}  // namespace

QString FormatNumber(double value, const QString& format) {
    if (!std::isfinite(value)) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    if (format.isEmpty()) {
        return shortestText(value);
    }
    std::array<char, FixedTextRoom> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return roundFixed(buffer.data(), result.ptr, decimalsOf(format));
}

QString PlainNumber(double value) {
    if (!std::isfinite(value)) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    std::array<char, FixedTextRoom> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}
