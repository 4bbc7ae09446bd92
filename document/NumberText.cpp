#include "document/NumberText.h"

#include "platform/RuntimeError.h"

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

// The shortest decimal text that reads back as the value, fixed or with an exponent.
std::string shortestText(double value, std::chars_format style) {
    std::array<char, 1100> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style);
    return {buffer.data(), result.ptr};
}

// Rounds the fixed digits to a number of decimals, halves away from zero.
std::string roundFixed(const std::string& fixed, int decimals) {
    const bool negative = !fixed.empty() && fixed.front() == '-';
    const std::string unsignedText = negative ? fixed.substr(1) : fixed;
    const std::size_t point = unsignedText.find('.');
    std::string integer = point == std::string::npos ? unsignedText : unsignedText.substr(0, point);
    std::string fraction =
        point == std::string::npos ? std::string() : unsignedText.substr(point + 1);
    const bool roundUp = fraction.size() > static_cast<std::size_t>(decimals) &&
                         fraction[static_cast<std::size_t>(decimals)] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string digits = integer + fraction;
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = digits.substr(0, integerLength);
    if (decimals > 0) {
        text += '.';
        text += digits.substr(integerLength);
    }
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    return negative && !allZero ? '-' + text : text;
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

QString FormatNumber(double value, const QString& format) {
    if (!std::isfinite(value)) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    if (format.isEmpty()) {
        return PlainNumber(value);
    }
    const std::string fixed = shortestText(value, std::chars_format::fixed);
    return QString::fromStdString(roundFixed(fixed, decimalsOf(format)));
}

QString PlainNumber(double value) {
    if (!std::isfinite(value)) {
        RuntimeErrors::raise(RuntimeErrors::Overflow);
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}
