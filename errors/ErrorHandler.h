#pragma once

#include <QString>

namespace modUtility {

// The three-line message: number, description and source, joined by CR LF.
QString ErrorMessageText(long lNumber, const QString& sDescription, const QString& sProcedure);

// Puts a run-time error to the user with Abort, Retry and Ignore, records it in the error log
// and resets the mouse pointer. True means retry, false ignore; Abort ends the program.
bool HandleError(long lNumber, const QString& sDescription, const QString& sProcedure);

}  // namespace modUtility
