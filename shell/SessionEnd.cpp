#include "shell/SessionEnd.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>

namespace modMain {

bool SessionMayEnd(QWidget& mainWindow) {
    return mainWindow.close();
}

void AskBeforeSessionEnds(QWidget& mainWindow) {
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [&mainWindow](QSessionManager& manager) {
                         // Without leave to ask, no answer can be had: the session goes on
                         // ending as the desktop decides.
                         if (manager.allowsInteraction()) {
                             if (!SessionMayEnd(mainWindow)) {
                                 manager.cancel();
                             }
                             manager.release();
                         }
                     });
}

}  // namespace modMain
