#pragma once

#include <QObject>
#include <QString>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The menus of the menu bar (mnuMAIN) and the items of each (mnuFILE, mnuEDIT, mnuOPTIONS,
// mnuHELP) by their index in the control array; separators hold an index of their own.
namespace MainMenu {
enum Index : int { File = 0, Edit = 1, Options = 2, Help = 3, Count };
}
namespace FileItem {
enum Index : int {
    New = 0,
    Open = 1,
    Save = 2,
    SaveAs = 3,
    PrintSeparator = 4,
    Print = 5,
    ExitSeparator = 6,
    Exit = 7,
    Count
};
}
namespace EditItem {
enum Index : int {
    Undo = 0,
    UndoSeparator = 1,
    Cut = 2,
    Copy = 3,
    Paste = 4,
    Delete = 5,
    SelectAllSeparator = 6,
    SelectAll = 7,
    Count
};
}
namespace OptionsItem {
enum Index : int { IncreaseDecimals = 0, DecreaseDecimals = 1, Count };
}
namespace HelpItem {
enum Index : int { Contents = 0, Support = 1, AboutSeparator = 2, About = 3, Count };
}

// The menu bar as control arrays.
struct MenuActions {
    std::array<QMenu*, MainMenu::Count> mnuMAIN{};
    std::array<QAction*, FileItem::Count> mnuFILE{};
    std::array<QAction*, EditItem::Count> mnuEDIT{};
    std::array<QAction*, OptionsItem::Count> mnuOPTIONS{};
    std::array<QAction*, HelpItem::Count> mnuHELP{};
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
