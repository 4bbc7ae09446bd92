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
    if (box == nullptr) {
        (void)trap.step([&] {
            for (EditItem::Index item : {Undo, Cut, Copy, Paste, Delete, SelectAll}) {
                enable(menus, item, false);
            }
        });
        return;
    }
    (void)(trap.step([&] { enable(menus, SelectAll, true); }) && trap.step([&] {
        enable(menus, Undo, box->CanUndo());
    }) && trap.step([&] {
        const bool selected = !box->SelText().isEmpty();
        enable(menus, Cut, selected && !box->Locked());
        enable(menus, Copy, selected);
        enable(menus, Delete, selected && !box->Locked());
    }) && trap.step([&] { enable(menus, Paste, !clipboardText().isEmpty() && !box->Locked()); }));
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
    text = PlainNumber(LeadingNumber(pasted));
    if (text.size() > box.roomForInput()) {
        QApplication::beep();
        return false;
    }
    return true;
}

void paste(TextBox& box, const QString& pasted) {
    QString text;
    if (!box.Locked() && pasteText(box, pasted, text)) {
        box.setSelText(text);
    }
}

}  // namespace

void MenuOpened(const MenuActions& menus, int index, const TextBox* focused, bool changed) {
    ErrorTrap trap(QStringLiteral("mnuMAIN"));
    const QString caption = menus.mnuMAIN.at(index)->title();
    if (caption == MenuText(QT_TRANSLATE_NOOP("MainMenus", "&File"))) {
        (void)trap.step([&] { menus.mnuFILE.at(FileItem::Save)->setEnabled(changed); });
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
    QString selected;
    if (!trap.step([&] { selected = box.SelText(); })) {
        return;
    }
    switch (index) {
        case Undo:
            (void)trap.step([&] { box.Undo(); });
            break;
        case Cut:
            (void)(trap.step([&] { putOnClipboard(selected); }) && trap.step([&] {
                if (!box.Locked()) {
                    box.setSelText(QString());
                }
            }));
            break;
        case Copy:
            (void)trap.step([&] { putOnClipboard(selected); });
            break;
        case Paste:
            (void)trap.step([&] { paste(box, clipboardText()); });
            break;
        case Delete:
            (void)trap.step([&] {
                if (!box.Locked()) {
                    box.setSelText(QString());
                }
            });
            break;
        case SelectAll:
            (void)trap.step([&] {
                box.setSelStart(0);
                box.setSelLength(static_cast<int>(box.Text().size()));
            });
            break;
        default:
            break;
    }
}

void PasteInto(TextBox& box, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    ErrorTrap trap(QStringLiteral("mnuEDIT"));
    (void)trap.step([&] { paste(box, text); });
}

}  // namespace EditMenu
