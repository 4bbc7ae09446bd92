#include "report/TextWrap.h"

#include <QRegularExpression>

namespace TextWrap {
namespace {

// The longest start of the text, at least one character, that fits the width.
qsizetype fittingCharacters(const QString& text, double width, const Measure& measure) {
    qsizetype length = 1;
    while (length < text.size() && measure(text.left(length + 1)) <= width) {
        ++length;
    }
    return length;
}

// The longest prefix of text ending in a space that still fits the width. When there is none,
// the first word with its space if the word alone fits, or else as many of its characters as
// fit: no line ever runs past the width.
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
    if (fitting > 0) {
        return fitting;
    }
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space > 0 && measure(text.left(space)) <= width) {
        return space + 1;
    }
    return fittingCharacters(text, width, measure);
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

QString CutToWidth(const QString& text, double width, const Measure& measure) {
    if (measure(text) <= width) {
        return text;
    }
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        const QString cut = text.left(length).trimmed() + Ellipsis;
        if (cut.size() > 1 && measure(cut) <= width) {
            return cut;
        }
    }
    return measure(Ellipsis) <= width ? Ellipsis : QString();
}

QStringList KeepLines(const QStringList& lines, qsizetype maxLines, double width,
                      const Measure& measure) {
    if (lines.size() <= maxLines) {
        return lines;
    }
    if (maxLines <= 0) {
        return {};
    }
    QStringList kept = lines.first(maxLines);
    QString& last = kept.last();
    // The ellipsis always shows that text follows, even when the last line had room for it.
    const QString marked = last.trimmed() + Ellipsis;
    last = measure(marked) <= width ? marked : CutToWidth(marked, width, measure);
    return kept;
}

}  // namespace TextWrap
