#pragma once

#include <QByteArray>
#include <QString>

// Guarded file access and the path helpers. Paths use the platform's separator: "/" on Linux,
// "\" (and "/") on Windows.
namespace modUtility {

// Opens a file in one of the named modes: "Read", "Write", "Append", "OverWrite", "Output",
// "Append Acsii". Returns the file number (> 0) or 0 when nothing was opened; every failure
// has been put to the user through FileErrorMessage.
short OpenFileChecked(const QString& sPath, const QString& sFile, const QString& sMode);

// Shows the file-error message for a classic error number and the path it concerns.
// 0 retry, 1 ignore, 2 OK/Cancel/Abort, 3 no message shown or any other answer.
short FileErrorMessage(short iNumber, const QString& sPath);

// Operations on an open file number. Each throws RuntimeError (classic file numbers: 52, 57,
// 61, 68, 71, 75 ...) when the system refuses.
void PrintLine(short fileNumber, const QByteArray& bytes);  // bytes followed by CR LF
void WriteBytes(short fileNumber, const QByteArray& bytes);
QByteArray ReadAll(short fileNumber);
// Closes the file; for "Output" this is the moment the new contents replace the old file.
void CloseFile(short fileNumber);
// Closes without reporting anything; for cleaning up after an earlier failure. For "Output" the
// old file is kept unchanged.
void CloseFileQuietly(short fileNumber) noexcept;

QString FileNameOnly(const QString& sPath);
QString PathOnly(const QString& sPath);
QString StripBackslash(const QString& sSource);
QString TextAfter(const QString& sSource, const QString& sFind);

// The platform's path separator as text.
QString Separator();

}  // namespace modUtility
