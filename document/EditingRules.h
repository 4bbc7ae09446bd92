#pragma once

#include "document/ControlArrays.h"

#include <QString>

#include <functional>

class TextBox;

// Sends a Tab keystroke in place of Enter, so that Enter moves the focus on.
namespace modUtility {
void EnterToTab(int& key);
}

// The event rules of the input and result boxes and of the lists.
namespace EditingRules {

inline constexpr int NumericLimit = 12;
inline constexpr int DescriptionLimit = 16192;

// txtBOX_KeyPress: Enter moves on; numeric inputs take digits, Backspace and one period, which
// the comma key types as well.
// Errors under "txtBOX_KeyPress".
void InputKeyPress(const TextBox& box, Input input, int& key);
// txtVALUE_KeyPress: Enter moves on, nothing else.
void ResultKeyPress(int& key);

// The whole text selected, as a box shows it when it gets the focus.
void SelectWholeText(TextBox& box);

// The text that leaving a numeric input writes back: a number in the current format, any other
// text unchanged.
QString ReformattedInput(const QString& text, const QString& format);

// cboBOX_Click: a position other than the one last acted on recalculates and marks the
// document changed. Errors under "cboBOX_Click".
void ListClick(int position, long& lastListIndex, const std::function<void()>& recalculate,
               bool& changed);

}  // namespace EditingRules
