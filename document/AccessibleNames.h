#pragma once

#include <QString>

struct FormControls;
struct WheelDocument;

// What a screen reader says for each control of the main window: a name built from the
// control's caption, its side and its unit ("Left spoke tension, kilograms"), and a
// description saying whether it is a value to enter, a result or a choice.
namespace AccessibleNames {

enum class Side { None, Left, Right };

// "Left spoke tension, kilograms" from "Spoke tension:", the left side and "kg".
QString Name(const QString& caption, Side side, const QString& unit);

// Names every control of the window; the rim inputs follow their captions when the rim
// mode changes them.
void NameControls(FormControls& form);

// The mode buttons say which mode they show, not only their one-word caption.
void NameHubButton(const WheelDocument& document);
void NameRimButton(const WheelDocument& document);

}  // namespace AccessibleNames
