/*
 * Wraps a non-editable combo box in an adapter that reports choices through Click. A user's pick
 * arrives over the combo's activated signal, while setListIndex raises Click itself. The event
 * filter holds back wheel turns and access-key characters before the combo acts on them. Positions
 * are checked against ListCount here, so a bad one throws and never reaches the combo.
 */
#include "platform/ListBox.h"

#include "platform/KeyChords.h"
#include "platform/RuntimeError.h"
#include "platform/TextBox.h"

#include <QComboBox>

namespace {

[[noreturn]] void raiseInvalidIndex() {
    throw RuntimeError(RuntimeErrors::InvalidPropertyArrayIndex,
                       QStringLiteral("Invalid property array index"));
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QObject(nullptr), mCombo(new QComboBox(parent)) {
    // The combo does not exist yet when the base class is built, so the parent is set here; of()
    // relies on the adapter being a direct child.
    setParent(mCombo);
    mCombo->setEditable(false);
    mCombo->setInsertPolicy(QComboBox::NoInsert);
    connect(mCombo, &QComboBox::activated, this, [this] { Q_EMIT Click(); });
    mCombo->installEventFilter(this);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mCombo) {
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        return !mCombo->hasFocus();
    }
    if (event->type() == QEvent::KeyPress) {
        // Alt+Down and Alt+Up, which open and close the list, carry no text.
        const auto* key = static_cast<QKeyEvent*>(event);
        return KeyChords::isAccessKey(key) && !key->text().isEmpty();
    }
    return false;
}

ListBox* ListBox::of(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    return widget->findChild<ListBox*>(QString(), Qt::FindDirectChildrenOnly);
}

void ListBox::AddItem(const QString& text, long itemData) {
    // The first item added to an empty combo becomes the current one, with no Click.
    mCombo->addItem(text, QVariant::fromValue<qlonglong>(itemData));
}

int ListBox::ListCount() const {
    return mCombo->count();
}

int ListBox::ListIndex() const {
    return mCombo->currentIndex();
}

void ListBox::setListIndex(int position) {
    // -1 clears the choice: with three items, -1 to 2 pass and 3 throws.
    if (position < -1 || position >= ListCount()) {
        RuntimeErrors::raise(RuntimeErrors::InvalidPropertyValue);
    }
    mCombo->setCurrentIndex(position);
    // Qt emits activated only for a user's pick, so the program's change needs its own Click, even
    // to the same position.
    Q_EMIT Click();
}

long ListBox::ItemData(int position) const {
    if (position < 0 || position >= ListCount()) {
        raiseInvalidIndex();
    }
    return static_cast<long>(mCombo->itemData(position).toLongLong());
}

QString ListBox::Text() const {
    return mCombo->currentIndex() < 0 ? QString() : mCombo->currentText();
}

QString ListBox::List(int position) const {
    if (position < 0 || position >= ListCount()) {
        raiseInvalidIndex();
    }
    return mCombo->itemText(position);
}

void ListBox::setHelpContextID(int context) {
    mCombo->setProperty(HelpContextProperty, context);
}
