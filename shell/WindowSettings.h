#pragma once

#include <QString>

// The six values the program keeps between runs, under "Lacewright" / "Settings", as text.
namespace WindowSettings {

inline const QString kAppName = QStringLiteral("Lacewright");
inline const QString kSection = QStringLiteral("Settings");
inline const QString kLeft = QStringLiteral("WindowLeft");
inline const QString kTop = QStringLiteral("WindowTop");
inline const QString kHeight = QStringLiteral("WindowHeight");
inline const QString kWidth = QStringLiteral("WindowWidth");
inline const QString kDecimalPlaces = QStringLiteral("Decimal Places");
inline const QString kLastFile = QStringLiteral("Last File");

QString Read(const QString& key, const QString& defaultValue);
// Throws RuntimeError when the store cannot be written.
void Write(const QString& key, const QString& value);

// A stored text as a whole number, the way the classic conversions read it: blanks around the
// number are allowed, a fraction is rounded to the nearest (a half to the even neighbour).
// Not a number: run-time error 13; outside the range: run-time error 6.
long ToLong(const QString& text);    // 32-bit
short ToShort(const QString& text);  // 16-bit

// The left (or top) edge that centres a window on the screen, both sizes in twips: the
// difference halved, any remainder dropped.
long CentredEdge(double screenTwips, double windowTwips);

// "Last File" before any file was used: the untitled wheel of the program folder.
QString DefaultLastFile();

}  // namespace WindowSettings
