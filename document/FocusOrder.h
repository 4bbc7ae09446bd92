#pragma once

#include <Qt>

#include <vector>

class QTabWidget;
class QWidget;

// Tab and Enter move through the window's controls in one order across the three pages; a
// control on a page that is not shown brings its page to the front.
class FocusOrder {
public:
    FocusOrder(QTabWidget* tabs, std::vector<QWidget*> order);

    // Moves the focus from the focused control to the next (or previous) one. False when the
    // focused control is not in the order, so that the platform's own rule applies.
    bool move(bool next);
    // Gives a control the focus, first bringing its page to the front.
    void focusOn(QWidget* target, Qt::FocusReason reason);
    // The page that holds a control, -1 for a control outside the pages.
    int pageOf(const QWidget* widget) const;

private:
    QTabWidget* mTabs;
    std::vector<QWidget*> mOrder;
};
