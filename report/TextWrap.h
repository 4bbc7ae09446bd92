#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Breaks a text into the lines it is drawn on. Only spaces break lines and a breaking space
// stays at the end of its line; a line break in the text always starts a new line.
namespace TextWrap {

using Measure = std::function<double(const QString& text)>;

// The lines of one paragraph (no line breaks inside) for a wrapping width; width 0 does not wrap.
QStringList WrapParagraph(const QString& text, double width, const Measure& measure);

// The lines of a text that may hold line breaks (CR LF, CR or LF): each paragraph is wrapped on
// its own and an empty paragraph is an empty line.
QStringList WrapText(const QString& text, double width, const Measure& measure);

}  // namespace TextWrap
