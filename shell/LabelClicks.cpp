#include "shell/LabelClicks.h"

#include <QEvent>
#include <QWidget>

bool LabelClicks::eventFilter(QObject* watched, QEvent* event) {
    // Event filters see events even of disabled widgets; a disabled window takes no clicks.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QWidget*>(watched)->isEnabled()) {
        Q_EMIT clicked(watched->property("index").toInt());
        return true;
    }
    return false;
}
