/*
 * Turns a run-time error into one text, shows it with Abort, Retry and Ignore, and logs that text
 * with the answer. ErrorTrap repeats its step on true and leaves the procedure on false.
 */
#include "errors/ErrorHandler.h"

#include "errors/ErrorLog.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/SystemServices.h"

namespace modUtility {

QString ErrorMessageText(long lNumber, const QString& sDescription, const QString& sProcedure) {
    return QStringLiteral("Error Number\t: ") + QString::number(lNumber) +
           QStringLiteral("\r\nError Message\t: ") + sDescription +
           QStringLiteral("\r\nError Source\t: Lacewright.") + sProcedure;
}

bool HandleError(long lNumber, const QString& sDescription, const QString& sProcedure) {
    const QString message = ErrorMessageText(lNumber, sDescription, sProcedure);
    const int answer = MsgBox::Show(message, MsgBox::AbortRetryIgnore | MsgBox::Critical,
                                    QStringLiteral("Lacewright"));
    // The record is written before Abort is acted on, so an error that ends the program is in the
    // log too.
    WriteErrorLog(message, static_cast<short>(answer));
    MousePointer::Set(MousePointer::Default);
    if (answer == MsgBox::Abort) {
        SystemServices::EndProgram();
    }
    return answer == MsgBox::Retry;
}

}  // namespace modUtility
