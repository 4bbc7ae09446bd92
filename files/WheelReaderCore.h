#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The wheel-file reader without a window: the bytes of a file in, the seventeen field texts of
// its record or the refusal out. The window, the fuzz target and command-line tools share it;
// it needs QtCore only (target lw_wheelreader).
//
// A file of one line reads as it always did: exactly 17 fields with the right header are the
// record. Otherwise the record is what the writer writes: the header, the description in its
// quotes (which may hold commas, quotes and line breaks of any kind) and, after the last
// fifteen commas, the fifteen other fields, which hold no quote and no line break; the whole
// file, ended by CR LF, within the line limit. A file of several lines that is no such
// record still counts by its first line of 17 fields, as before.
namespace WheelReader {

enum class Outcome {
    Accepted,  // the record's fields are in Reading::fields
    Refused,   // not a wheel file
    NoLine,    // the file held no line, or could not be read (see Reading::errors)
};

struct Reading {
    Outcome outcome = Outcome::NoLine;
    // Once accepted: the 17 field texts. Field 1 is the header without its quotes; field 2 is
    // the description as written (WheelFile::DescriptionFromField takes off its quotes); the
    // others keep the blank after their comma.
    QStringList fields;
    // The line reader's error codes (AwkReader::ErrorCode) met while reading the record, in
    // the order raised: 1 when the file cannot be read, 2 when its first line was cut.
    QList<int> errors;
};

// Reads the wheel file at the path; only an ordinary file is read, and opening never waits.
Reading ReadFile(const QString& path);
// Reads the bytes as the contents of a wheel file.
Reading ReadBytes(const QByteArray& bytes);

}  // namespace WheelReader
