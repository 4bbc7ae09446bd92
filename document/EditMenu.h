#pragma once

#include <QString>

struct MenuActions;
class TextBox;

// The menu opening rule and the Edit commands on the focused text box.
namespace EditMenu {

// mnuMAIN_Click: enables File > Save by the changed flag, and the Edit items by the focused
// box, its selection and the clipboard. focused is nullptr when the focus is not on a text box.
// Errors under "mnuMAIN".
void MenuOpened(const MenuActions& menus, int index, const TextBox* focused, bool changed);

// mnuEDIT_Click: Undo, Cut, Copy, Paste (a number through LeadingNumber into a numeric box),
// Delete and Select All. Errors under "mnuEDIT".
void Command(int index, TextBox* focused);

// A paste or drop of text into a box by any other route than the Edit menu: what the Paste
// command would put in place of the selection, were text on the clipboard; an empty text
// brings nothing. Errors under "mnuEDIT".
void PasteInto(TextBox& box, const QString& text);

}  // namespace EditMenu
