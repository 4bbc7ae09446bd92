/*
 * Enables menu items when a menu opens and carries out the Edit commands on the focused text box.
 * MenuOpened sets the items by the box's state, Command runs the chosen one, and PasteInto brings
 * in text from elsewhere through the same paste helper as the menu. The work on the box runs as
 * steps handed to an ErrorTrap that carries the name of the menu.
 */
#include "document/EditMenu.h"

#include "document/MainMenus.h"
#include "document/NumberText.h"
#include "errors/ErrorTrap.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace EditMenu {
namespace {

using namespace EditItem;
// The ScrollBars value by which pasteText recognizes the description box; boxes with another value
// are treated as numeric.
constexpr int VerticalScrollBar = 2;

QString clipboardText() {
    return QApplication::clipboard()->text();
}

void putOnClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

void enable(const MenuActions& menus, EditItem::Index item, bool enabled) {
    menus.mnuEDIT.at(item)->setEnabled(enabled);
}

void editMenuOpened(const MenuActions& menus, const TextBox* box, ErrorTrap& trap) {
    // With no text box in focus none of the commands has a target, so all six are disabled.
    if (box == nullptr) {
        trap.run([&] {
            for (EditItem::Index item : {Undo, Cut, Copy, Paste, Delete, SelectAll}) {
                enable(menus, item, false);
            }
        });
        return;
    }
    trap.run([&] { enable(menus, SelectAll, true); }, [&] { enable(menus, Undo, box->CanUndo()); },
             [&] {
                 // Cut and Delete change the text and need an unlocked box; Copy only reads it, so
                 // a selection is enough.
                 const bool selected = !box->SelText().isEmpty();
                 enable(menus, Cut, selected && !box->Locked());
                 enable(menus, Copy, selected);
                 enable(menus, Delete, selected && !box->Locked());
             },
             [&] { enable(menus, Paste, !clipboardText().isEmpty() && !box->Locked()); });
}

// What a paste puts in place of the selection. The description takes the text with its line
// breaks, but no other control character; a numeric box takes the number the text starts
// with, in plain decimal form, whole or not at all, so that a number is never cut to a
// different one.
bool pasteText(const TextBox& box, const QString& pasted, QString& text) {
    if (box.ScrollBars() == VerticalScrollBar) {
        text = TextBox::WithoutControlCharacters(pasted, true);
        return true;
    }
    // The number is rewritten before it is measured, so the length that counts is that of the
    // plain form. With room for 4 characters, "12.34" has 5: it beeps and the box stays as it was.
    text = PlainNumber(LeadingNumber(pasted));
    if (text.size() > box.roomForInput()) {
        QApplication::beep();
        return false;
    }
    return true;
}

void paste(TextBox& box, const QString& pasted) {
    QString text;
    // The lock is tested first, so a locked box neither beeps nor changes.
    if (!box.Locked() && pasteText(box, pasted, text)) {
        box.setSelText(text);
    }
}

// The Edit command itself, once the selection is known.
void editCommand(TextBox& box, int index, const QString& selected, ErrorTrap& trap) {
    switch (index) {
        case Undo:
            trap.run([&] { box.Undo(); });
            break;
        case Cut:
            // The text goes to the clipboard before it is removed from the box. The lock stops
            // only the removal.
            trap.run([&] { putOnClipboard(selected); },
                     [&] {
                         if (!box.Locked()) {
                             box.setSelText(QString());
                         }
                     });
            break;
        case Copy:
            trap.run([&] { putOnClipboard(selected); });
            break;
        case Paste:
            trap.run([&] { paste(box, clipboardText()); });
            break;
        case Delete:
            trap.run([&] {
                if (!box.Locked()) {
                    box.setSelText(QString());
                }
            });
            break;
        case SelectAll:
            trap.run([&] {
                // Start 0 and a length equal to the text's size select everything.
                box.setSelStart(0);
                box.setSelLength(static_cast<int>(box.Text().size()));
            });
            break;
        default:
            break;
    }
}

}  // namespace

void MenuOpened(const MenuActions& menus, int index, const TextBox* focused, bool changed) {
    ErrorTrap trap(QStringLiteral("mnuMAIN"));
    // The menu is recognized by its translated title, not by its index. The source texts below
    // must stay the same as those the menus are built with, or the items are no longer updated.
    const QString caption = menus.mnuMAIN.at(index)->title();
    if (caption == MenuText(QT_TRANSLATE_NOOP("MainMenus", "&File"))) {
        trap.run([&] { menus.mnuFILE.at(FileItem::Save)->setEnabled(changed); });
    } else if (caption == MenuText(QT_TRANSLATE_NOOP("MainMenus", "&Edit"))) {
        editMenuOpened(menus, focused, trap);
    }
}

void Command(int index, TextBox* focused) {
    if (focused == nullptr) {
        return;
    }
    ErrorTrap trap(QStringLiteral("mnuEDIT"));
    TextBox& box = *focused;
    // Declared outside the steps because the first one fills it and the second one hands it to
    // editCommand. The selection is thus read before any command can change it.
    QString selected;
    trap.run([&] { selected = box.SelText(); }, [&] { editCommand(box, index, selected, trap); });
}

void PasteInto(TextBox& box, const QString& text) {
    // Without this return an empty text would go on to setSelText and could wipe the selection.
    if (text.isEmpty()) {
        return;
    }
    ErrorTrap trap(QStringLiteral("mnuEDIT"));
    trap.run([&] { paste(box, text); });
}

}  // namespace EditMenu
