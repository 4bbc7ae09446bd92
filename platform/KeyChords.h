#pragma once

#include <QKeyEvent>

// What a key press means for typing, the same for every kind of control.
namespace KeyChords {

// AltGr types the third character of a key; some systems report it as Ctrl+Alt.
inline bool isAltGr(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::GroupSwitchModifier) ||
           (modifiers & (Qt::ControlModifier | Qt::AltModifier)) ==
               (Qt::ControlModifier | Qt::AltModifier);
}

// Alt or Meta with a key is an access key or a menu key: it never types its character, also when
// no control or menu answers to it.
inline bool isAccessKey(const QKeyEvent* event) {
    return (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) &&
           !isAltGr(event->modifiers());
}

}  // namespace KeyChords
