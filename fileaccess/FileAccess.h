#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Guarded file access and the path helpers. Paths use the platform's separator: "/" on Linux,
// "\" (and "/") on Windows.
namespace modUtility {

// Opens a file in one of the named modes: "Read", "Write", "Append", "OverWrite", "Output",
// "Append Acsii". Returns the file number (> 0) or 0 when nothing was opened; every failure
// has been put to the user through FileErrorMessage.
short OpenFileChecked(const QString& sPath, const QString& sFile, const QString& sMode);

// The replace question of the mode "Write" ("Replace contents of ...?", OK and Cancel); true
// when the user answers OK.
bool ConfirmReplace(const QString& fullPath);

// Shows the file-error message for a classic error number and the path it concerns.
// 0 retry, 1 ignore, 2 OK/Cancel/Abort, 3 no message shown or any other answer.
short FileErrorMessage(short iNumber, const QString& sPath);

// Operations on an open file number. Each throws RuntimeError (classic file numbers: 52, 54, 57,
// 68, 70, 71, 75, 76 ...) when the system refuses.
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

// The classic file-error number for a system error code (errno): a missing folder 76, a full
// disk 57, an illegal name 52 or 64, a device gone 68, a drive not ready 71, a folder where a
// file was expected 75; a denied access keeps its own number, 70.
short FileErrorNumber(int systemError);

// Test seam: asked before each attempt to open a file; a non-zero classic number makes that
// attempt fail with it. An empty function restores the real behaviour.
using OpenFault = std::function<short(const QString& fullPath, const QString& sMode)>;
void setOpenFault(OpenFault fault);

}  // namespace modUtility
