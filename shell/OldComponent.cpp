/*
 * Tells the user that a component is older than the program requires, then ends the program. The
 * load step calls it when the version is below the minimum.
 */
#include "shell/OldComponent.h"

#include "platform/MessageBox.h"
#include "platform/SystemServices.h"

#include <QCoreApplication>

namespace modMain {

QString ComponentName() {
    return QStringLiteral("The Qt Widgets library, libQt6Widgets.so.6");
}

void ReportOldComponent(const QString& sComponent) {
    const QString title = QStringLiteral("Lacewright");
    // Both texts are filled in by one arg call, so a "%2" inside the component name would stay as
    // it is.
    MsgBox::Show(QCoreApplication::translate(
                     "OldComponent",
                     "%1, currently loaded is an earlier version than that specified during the "
                     "design of this program. Please re-install %2 (this will not affect you "
                     "currrent settings), Reboot Windows, and Try Again.")
                     .arg(sComponent, title),
                 MsgBox::OKOnly | MsgBox::Critical, title);
    SystemServices::EndProgram();
}

}  // namespace modMain
