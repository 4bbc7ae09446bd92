#pragma once

#include <QString>

// The value of the decimal number at the start of a text: blanks skipped, an optional sign,
// digits with at most one period, an optional exponent (E or D). 0 when there is no digit.
// A number too large to hold is run-time error 6 "Overflow".
double LeadingNumber(const QString& text);

// True when the whole text, blanks around it aside, is one number that can be held: the texts
// that leaving an input rewrites in the current format.
bool ReadsAsNumber(const QString& text);

// A number written with a format "0" or "0." followed by one "0" per decimal place: period
// always, no grouping, whatever the user's locale. Halves round away from zero, taken on the
// shortest decimal text of the value (2.675 gives 2.68). An empty format writes the shortest
// text. A value that is not finite is run-time error 6 "Overflow".
QString FormatNumber(double value, const QString& format);

// Plain decimal form with no trailing zeros and never an exponent, e.g. 12.5, 100000, 0.00001
// (what Paste puts in a numeric input): the shortest such text that reads back as the value.
QString PlainNumber(double value);
