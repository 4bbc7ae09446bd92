#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The wheel file: one line of 17 comma-separated fields, the header first, then the
// description in double quotes, nine numeric inputs, four list positions and the two modes.
namespace WheelFile {

inline constexpr int FieldCount = 17;
inline constexpr int TrailingFieldCount = 15;  // the fields after the description
QString HeaderText();                          // "Lacewright 96.05.31"

// What the writer takes from the window.
struct WheelFields {
    QString description;                           // txtBOX(1)
    std::array<QString, 9> inputs;                 // txtBOX(2..10)
    std::array<int, 4> listPositions{2, 2, 2, 2};  // cboBOX(1..4), -1 when none
    bool hub = true;                               // True: front hub
    bool rim = false;                              // True: measured by circumference
};

// The text without the space characters at its ends; tabs and line breaks stay.
QString TrimBlanks(const QString& text);

// The writer's line, without its CR LF. Plain ASCII stays byte for byte; anything beyond
// ASCII is written as UTF-8.
QByteArray Line(const WheelFields& wheel);

// The description as read from its field: blanks trimmed, then one pair of enclosing double
// quotes dropped.
QString DescriptionFromField(const QString& field);

// A list position from its number, rounded to the nearest whole number with halves to the
// even one. A number beyond the range of a whole number is run-time error 6.
int ListPositionFrom(double value);

}  // namespace WheelFile
