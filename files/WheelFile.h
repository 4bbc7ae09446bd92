#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Gathers the one record of a wheel file from the reader's lines.
//
// A first line of exactly 17 fields with the right header is the record whatever it holds,
// as it always was; only when its description opens a quote that the line does not close are
// the following lines tried first (a description with line breaks), and the 17 fields stand
// when they do not complete a record.
//
// Any other first line with the right header starts a record whose description is whatever
// stands between the header and the last fifteen fields, enclosed in its quotes: commas in the
// description give more fields, line breaks in it carry the record over the following lines,
// rejoined with the line ends they had. Since a line of the description may itself look like
// the end of a record, the record goes on to the last line that completes it (the writer ends
// the file there), within the line limit.
class RecordAssembler {
public:
    enum class State { Refused, Unfinished, Complete };

    // The first line: the reader's field 1 (without its quotes), its field count, the whole
    // line and the characters that ended it.
    State start(const QString& firstField, int fieldCount, const QString& line,
                const QString& lineEnd);
    // A following line, while the record is Unfinished (it may go on).
    State add(const QString& line, const QString& lineEnd);
    // The file has no further line: the record is Complete or Refused.
    State finish();

    State state() const { return mState; }
    // Once complete: field n of the record, 1..17; field 2 is the description as written.
    const QString& field(int n) const { return mFields.at(n - 1); }

private:
    State evaluate();

    State mState = State::Refused;
    QString mText;
    QString mPendingEnd;
    QStringList mFields;
    QStringList mLatest;           // the last complete reading so far
    QStringList mFirstLineFields;  // the 17 fields of a first line that may go on
};

}  // namespace WheelFile
