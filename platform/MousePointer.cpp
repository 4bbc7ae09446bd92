/*
 * Holds the current pointer code and mirrors it in Qt's override cursor.
 */
#include "platform/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace MousePointer {
namespace {
int gCurrent = Default;

Qt::CursorShape shapeFor(int code) {
    switch (code) {
        case Hourglass:
            return Qt::WaitCursor;
        case ArrowHourglass:
            return Qt::BusyCursor;
        default:
            return Qt::ArrowCursor;
    }
}
}  // namespace

int Get() {
    return gCurrent;
}

void Set(int code) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        // Qt stacks override cursors, so the stack is emptied first and at most one is pushed
        // afterwards.
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
        if (code != Default) {
            QGuiApplication::setOverrideCursor(QCursor(shapeFor(code)));
        }
    }
    // Recorded even without a GUI application, so Get and Keeper still return to the right code.
    gCurrent = code;
}

}  // namespace MousePointer
