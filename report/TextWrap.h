#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Breaks a text into the lines it is drawn on. Spaces break lines and a breaking space stays at
// the end of its line; a word wider than a whole line is broken between its characters; a line
// break in the text always starts a new line.
namespace TextWrap {

using Measure = std::function<double(const QString& text)>;

// The mark that ends a text cut short.
inline const QString Ellipsis = QStringLiteral("\u2026");

// The lines of one paragraph (no line breaks inside) for a wrapping width; width 0 does not wrap.
QStringList WrapParagraph(const QString& text, double width, const Measure& measure);

// The lines of a text that may hold line breaks (CR LF, CR or LF): each paragraph is wrapped on
// its own and an empty paragraph is an empty line.
QStringList WrapText(const QString& text, double width, const Measure& measure);

// The longest start of the text that, followed by the ellipsis, is at most the width; the text
// itself when it fits whole. Trailing spaces before the ellipsis are dropped.
QString CutToWidth(const QString& text, double width, const Measure& measure);

// At most maxLines of the lines; when some are left over, the last one kept ends with the
// ellipsis and is cut so that it stays within the width.
QStringList KeepLines(const QStringList& lines, qsizetype maxLines, double width,
                      const Measure& measure);

}  // namespace TextWrap
