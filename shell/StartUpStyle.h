#pragma once

// The program's style: the desktop's own, except that the menu bar's extension button gets its
// icon only when the button is first drawn. Loading that icon makes the toolkit read the
// description of every image-format plugin, and the main window, of a fixed size that holds
// its whole menu bar, never shows the button.
namespace StartUpStyle {

// Puts the style in place for the whole application; once is enough, later calls do nothing.
void Install();

}  // namespace StartUpStyle
