#pragma once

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

private:
    int pageOf(const QWidget* widget) const;

    QTabWidget* mTabs;
    std::vector<QWidget*> mOrder;
};
