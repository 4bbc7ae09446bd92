#pragma once

#include <QDateTime>
#include <QString>

namespace modUtility {

// Appends one record to "error.log" in the program folder. Never fails to its caller.
void WriteErrorLog(const QString& sMessage, short iAnswer);

// The record as written: every line ended by CR LF.
QString ErrorLogRecord(const QString& sMessage, short iAnswer);

// "d-mmm-yy h:mm:ss ampm" in the user's locale, e.g. 5-Sep-96 1:18:59 AM.
QString ErrorLogDate(const QDateTime& when);

}  // namespace modUtility
