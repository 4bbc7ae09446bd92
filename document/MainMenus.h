#pragma once

#include <QObject>
#include <QString>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The menu bar as control arrays: mnuMAIN(0..3) the menus, the items of each by index
// (separators hold an index of their own).
struct MenuActions {
    std::array<QMenu*, 4> mnuMAIN{};
    std::array<QAction*, 8> mnuFILE{};
    std::array<QAction*, 8> mnuEDIT{};
    std::array<QAction*, 2> mnuOPTIONS{};
    std::array<QAction*, 4> mnuHELP{};
};

// A menu or item caption in the user's language; the menus are told apart by these.
QString MenuText(const char* caption);

// Builds every menu, item, caption and shortcut; the Edit items that need a box are disabled
// until their menu is first opened.
MenuActions BuildMenus(QMenuBar* bar);

// The menu's shortcuts come first: Qt's edit controls claim Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X,
// Ctrl+Z and Del for themselves, but here Ctrl+A is Save As and Del is the Delete command while
// that item is enabled. A shortcut first sets the items of its menu as opening the menu now
// would (menuOpened with the menu's index), so that it runs exactly when its item would be
// enabled. Install on every control that can have the focus.
class MenuShortcutGuard : public QObject {
    Q_OBJECT

public:
    MenuShortcutGuard(const MenuActions& menus, QObject* parent);

Q_SIGNALS:
    void menuOpened(int menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MenuActions& mMenus;
};
