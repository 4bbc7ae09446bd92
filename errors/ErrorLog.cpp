/*
 * Builds the text record of an error and appends it to error.log in the log folder. WriteErrorLog
 * opens the log, writes the whole record at once and closes it again, so the log is not held open
 * between errors. A RuntimeError on the way ends in a message box instead of reaching the caller.
 */
#include "errors/ErrorLog.h"

#include "fileaccess/FileAccess.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform/SystemServices.h"
#include "platform/VersionText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace modUtility {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Nothing in the program fills in a user name, so its line ends after the colon.
const QString kUserName;

QString responseLine(short answer) {
    switch (answer) {
        case MsgBox::Abort:
            return QStringLiteral("Response\t: ***Abort***") + kCrLf;
        case MsgBox::Retry:
            return QStringLiteral("Response\t: ---Retry---") + kCrLf;
        case MsgBox::Ignore:
            return QStringLiteral("Response\t: Ignore") + kCrLf;
        default:
            // An answer other than these three leaves the response line out of the record.
            return {};
    }
}

}  // namespace

QString ErrorLogDate(const QDateTime& when) {
    return QLocale().toString(when, QStringLiteral("d-MMM-yy h:mm:ss AP"));
}

QString ErrorLogRecord(const QString& sMessage, short iAnswer) {
    return QStringLiteral("Windows95") + kCrLf + ProcessorInfo() + kCrLf +
           QStringLiteral("Lacewright ") + VersionText() + kCrLf + QStringLiteral("Date Time\t: ") +
           ErrorLogDate(SystemServices::Now()) + kCrLf + sMessage + kCrLf + responseLine(iAnswer) +
           QStringLiteral("User Name\t: ") + kUserName + kCrLf + QString(70, QLatin1Char('-')) +
           kCrLf;
}

void WriteErrorLog(const QString& sMessage, short iAnswer) {
    try {
        // The mode is compared letter for letter in openDevice, so it must keep this spelling; any
        // other raises "Bad file mode".
        const short fileNumber =
            OpenFileChecked(SystemServices::LogFolder(), QStringLiteral("error.log"),
                            QStringLiteral("Append Acsii"));
        // Zero means the opening was given up, which OpenFileChecked has already dealt with, so no
        // second message follows.
        if (fileNumber > 0) {
            try {
                WriteBytes(fileNumber, ErrorLogRecord(sMessage, iAnswer).toLocal8Bit());
            } catch (const RuntimeError&) {
                // Frees the file number before the error goes on to the outer handler. CloseFile
                // below needs no such care, since it drops its entry before it can fail.
                CloseFileQuietly(fileNumber);
                throw;
            }
            CloseFile(fileNumber);
        }
    } catch (const RuntimeError& error) {
        MsgBox::Show(QStringLiteral("Error Number\t: ") + QString::number(error.number()) + kCrLf +
                         QStringLiteral("Error Message\t: ") + error.description() + kCrLf +
                         QStringLiteral("Error Source\t: Lacewright") + kCrLf +
                         QCoreApplication::translate("ErrorLog",
                                                     "Could not create 'error.log', please make "
                                                     "a note of this problem."),
                     MsgBox::OKOnly | MsgBox::Critical, QStringLiteral("Lacewright"));
    }
}

}  // namespace modUtility
