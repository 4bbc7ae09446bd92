#include "shell/OldComponent.h"

#include "platform/MessageBox.h"
#include "platform/SystemServices.h"

#include <QStringList>
#include <QtGlobal>

namespace modMain {

QString ComponentName() {
    return QStringLiteral("The Qt Widgets library, libQt6Widgets.so.6");
}

int ComponentVersion(const QString& versionText) {
    const QStringList parts = versionText.split(QLatin1Char('.'));
    if (parts.size() < 2) {
        return 0;
    }
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts[0].toInt(&majorOk);
    const int minor = parts[1].toInt(&minorOk);
    return majorOk && minorOk ? major * 100 + minor : 0;
}

int ComponentVersion() {
    return ComponentVersion(QString::fromLatin1(qVersion()));
}

void ReportOldComponent(const QString& sComponent) {
    const QString title = QStringLiteral("Lacewright");
    MsgBox::Show(sComponent +
                     QStringLiteral(", currently loaded is an earlier version than that specified "
                                    "during the design of this program. Please re-install ") +
                     title +
                     QStringLiteral(" (this will not affect you currrent settings), Reboot "
                                    "Windows, and Try Again."),
                 MsgBox::OKOnly | MsgBox::Critical, title);
    SystemServices::EndProgram();
}

}  // namespace modMain
