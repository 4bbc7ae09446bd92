#include "report/TextWrap.h"

#include <QRegularExpression>

namespace TextWrap {
namespace {

// The longest prefix of text ending in a space that still fits the width; the whole text when
// no such prefix exists (no space at all, or the first word with its space is too wide).
qsizetype lineLength(const QString& text, double width, const Measure& measure) {
    if (measure(text) <= width) {
        return text.size();
    }
    qsizetype fitting = 0;
    for (qsizetype space = text.indexOf(QLatin1Char(' ')); space >= 0;
         space = text.indexOf(QLatin1Char(' '), space + 1)) {
        const qsizetype candidate = space + 1;
        if (measure(text.left(candidate)) > width) {
            break;
        }
        fitting = candidate;
    }
    return fitting > 0 ? fitting : text.size();
}

}  // namespace

QStringList WrapParagraph(const QString& text, double width, const Measure& measure) {
    if (width == 0 || measure(text) <= width) {
        return {text};
    }
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype length = lineLength(rest, width, measure);
        lines.append(rest.left(length));
        rest.remove(0, length);
    }
    return lines;
}

QStringList WrapText(const QString& text, double width, const Measure& measure) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak)) {
        lines.append(WrapParagraph(paragraph, width, measure));
    }
    return lines;
}

}  // namespace TextWrap
