#pragma once

#include <QString>

// The value of the decimal number at the start of a text: blanks skipped, an optional sign,
// digits with at most one period, an optional exponent (E or D). 0 when there is no digit.
// A number too large to hold is run-time error 6 "Overflow".
double LeadingNumber(const QString& text);

// A number written with a format "0" or "0." followed by one "0" per decimal place: period
// always, no grouping, whatever the user's locale. An empty format writes the shortest text.
QString FormatNumber(double value, const QString& format);

// Plain decimal form with no trailing zeros, e.g. 12.5 (what Paste puts in a numeric input).
QString PlainNumber(double value);
