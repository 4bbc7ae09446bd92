/*
 * Builds the menu bar and decides whether a keystroke belongs to the focused box or to a menu
 * shortcut. BuildMenus returns the actions in arrays, where an item's position is its identity for
 * other code, separators included. MenuShortcutGuard searches the File and Edit arrays for the
 * pressed key and announces the menu before it lets the shortcut through.
 */
#include "document/MainMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>
#include <utility>

namespace {

struct Item {
    const char* caption;  // nullptr for a separator
    QKeySequence shortcut;
};

// Items land in the array in the order listed. More items than N make at() throw; fewer leave the
// remaining slots as they were.
template <std::size_t N>
void fill(QMenu* menu, std::array<QAction*, N>& actions, std::initializer_list<Item> items) {
    std::size_t index = 0;
    for (const Item& item : items) {
        QAction* action = nullptr;
        if (item.caption == nullptr) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(MenuText(item.caption));
            action->setShortcut(item.shortcut);
        }
        // A separator takes a position too: in the File menu Save As is 3, the separator 4 and
        // Print 5. Adding or removing one shifts the indices after it.
        actions.at(index++) = action;
    }
}

}  // namespace

QString MenuText(const char* caption) {
    return QCoreApplication::translate("MainMenus", caption);
}

MenuActions BuildMenus(QMenuBar* bar) {
    MenuActions menus;
    const QKeySequence none;
    menus.mnuMAIN[MainMenu::File] = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenus", "&File")));
    fill(menus.mnuMAIN[MainMenu::File], menus.mnuFILE,
         {{QT_TRANSLATE_NOOP("MainMenus", "&New"), QKeySequence(Qt::CTRL | Qt::Key_N)},
          {QT_TRANSLATE_NOOP("MainMenus", "&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O)},
          {QT_TRANSLATE_NOOP("MainMenus", "&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)},
          {QT_TRANSLATE_NOOP("MainMenus", "Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_A)},
          {nullptr, none},
          {QT_TRANSLATE_NOOP("MainMenus", "&Print"), QKeySequence(Qt::CTRL | Qt::Key_P)},
          {nullptr, none},
          {QT_TRANSLATE_NOOP("MainMenus", "E&xit"), none}});
    menus.mnuMAIN[MainMenu::Edit] = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenus", "&Edit")));
    fill(menus.mnuMAIN[MainMenu::Edit], menus.mnuEDIT,
         {{QT_TRANSLATE_NOOP("MainMenus", "&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)},
          {nullptr, none},
          {QT_TRANSLATE_NOOP("MainMenus", "Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)},
          {QT_TRANSLATE_NOOP("MainMenus", "&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)},
          {QT_TRANSLATE_NOOP("MainMenus", "&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)},
          {QT_TRANSLATE_NOOP("MainMenus", "&Delete"), QKeySequence(Qt::Key_Delete)},
          {nullptr, none},
          {QT_TRANSLATE_NOOP("MainMenus", "Select &All"), none}});
    // These five start disabled, while Select All stays available. As long as one is disabled,
    // eventFilter leaves its shortcut to the box.
    for (EditItem::Index item :
         {EditItem::Undo, EditItem::Cut, EditItem::Copy, EditItem::Paste, EditItem::Delete}) {
        menus.mnuEDIT.at(item)->setEnabled(false);
    }
    menus.mnuMAIN[MainMenu::Options] =
        bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenus", "&Options")));
    fill(menus.mnuMAIN[MainMenu::Options], menus.mnuOPTIONS,
         {{QT_TRANSLATE_NOOP("MainMenus", "&Increase Decimals"), none},
          {QT_TRANSLATE_NOOP("MainMenus", "&Decrease Decimals"), none}});
    menus.mnuMAIN[MainMenu::Help] = bar->addMenu(MenuText(QT_TRANSLATE_NOOP("MainMenus", "&Help")));
    fill(menus.mnuMAIN[MainMenu::Help], menus.mnuHELP,
         {{QT_TRANSLATE_NOOP("MainMenus", "&Contents"), none},
          {QT_TRANSLATE_NOOP("MainMenus", "&Support"), none},
          {nullptr, none},
          {QT_TRANSLATE_NOOP("MainMenus", "&About"), none}});
    return menus;
}

MenuShortcutGuard::MenuShortcutGuard(const MenuActions& menus, QObject* parent)
    : QObject(parent), mMenus(menus) {}

// Qt sends ShortcutOverride before it tries the shortcuts. Accepting it claims the key for the
// box; returning true without accepting keeps the box from claiming it.
bool MenuShortcutGuard::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // No menu shortcut is a plain character or Backspace: the box takes those at once, without
    // the toolkit looking through its list of standard keys on every keystroke.
    const bool plain =
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString text = key->text();
    // Shift does not count as a modifier here, so a capital letter is plain. Delete gives no
    // printable character and goes on to the search below.
    if (plain && (key->key() == Qt::Key_Backspace || (!text.isEmpty() && text.at(0).isPrint()))) {
        key->accept();
        return true;
    }
    // Shortcuts are compared exactly, so the keypad flag is removed to let the keypad's Delete
    // match; Ctrl+Shift+S still differs from Ctrl+S.
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    // Dereferences the entries as it goes, so the arrays must have been filled completely.
    const auto holds = [&pressed](const auto& actions) -> const QAction* {
        for (const QAction* action : actions) {
            if (!action->isSeparator() && action->shortcut() == pressed) {
                return action;
            }
        }
        return nullptr;
    };
    const QAction* item = holds(mMenus.mnuFILE);
    // Edit is provisional until the second search succeeds; for Ctrl+C the File search fails and
    // the Edit search finds Copy.
    const MainMenu::Index menu = item != nullptr ? MainMenu::File : MainMenu::Edit;
    if (item == nullptr) {
        item = holds(mMenus.mnuEDIT);
    }
    if (item == nullptr) {
        return false;
    }
    // Emitted before isEnabled is read, so a directly connected slot can update the items first,
    // as if the menu had been opened. In the reverse order the decision would rest on an outdated
    // state.
    Q_EMIT menuOpened(menu);
    // Refusing the override, without accepting it, leaves the key to the menu's shortcut.
    return item->isEnabled();
}
