#pragma once

#include <QObject>

class QEvent;

// Forwards a click on a label of a label array: installed on each label, it emits the index the
// label holds in its "index" property.
class LabelClicks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
