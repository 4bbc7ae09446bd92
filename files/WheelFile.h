#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

// The wheel file: one line of 17 comma-separated fields, the header first, then the
// description in double quotes, nine numeric inputs, four list positions and the two modes.
namespace WheelFile {

inline constexpr int FieldCount = 17;
inline constexpr int TrailingFieldCount = 15;  // the fields after the description
QString HeaderText();                          // "Lacewright 96.05.31"

// The fields of the record by their position, 1 to 17.
enum class Field {
    Header = 1,
    Description = 2,
    FlangeDiameterLeft = 3,
    FlangeDiameterRight = 4,
    LocknutToFlangeLeft = 5,
    LocknutToFlangeRight = 6,
    OverLocknuts = 7,
    RimMeasurement1 = 8,
    RimMeasurement2 = 9,
    SpokeTensionLeft = 10,
    SpokeTensionRight = 11,
    SpokeCount = 12,
    SpokeDiameter = 13,
    LacingPatternLeft = 14,
    LacingPatternRight = 15,
    Hub = 16,  // nonzero: front hub
    Rim = 17,  // nonzero: measured by circumference
};

// The fields of the nine numeric inputs and of the four list positions, in the record's order.
inline constexpr std::array<Field, 9> NumericFields{
    Field::FlangeDiameterLeft,   Field::FlangeDiameterRight, Field::LocknutToFlangeLeft,
    Field::LocknutToFlangeRight, Field::OverLocknuts,        Field::RimMeasurement1,
    Field::RimMeasurement2,      Field::SpokeTensionLeft,    Field::SpokeTensionRight};
inline constexpr std::array<Field, 4> ListFields{
    Field::SpokeCount, Field::SpokeDiameter, Field::LacingPatternLeft, Field::LacingPatternRight};

// The numeric fields and the list-position fields each follow one another without a gap.
constexpr bool FollowOneAnother(const auto& fields) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (static_cast<int>(fields[i]) != static_cast<int>(fields[i - 1]) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(FollowOneAnother(NumericFields) && FollowOneAnother(ListFields));

// The text of a field among the field texts of a record, field 1 first.
QString FieldText(const QStringList& fields, Field field);

// What the writer takes from the window.
struct WheelFields {
    QString description;
    std::array<QString, 9> inputs;                 // the numeric fields, in NumericFields order
    std::array<int, 4> listPositions{2, 2, 2, 2};  // in ListFields order, -1 when none
    bool hub = true;                               // True: front hub
    bool rim = false;                              // True: measured by circumference

    // The slot of a numeric field, of a list-position field.
    QString& input(Field field);
    int& listPosition(Field field);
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
