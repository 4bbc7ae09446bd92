#include "document/FocusOrder.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

FocusOrder::FocusOrder(QTabWidget* tabs, std::vector<QWidget*> order)
    : mTabs(tabs), mOrder(std::move(order)) {}

int FocusOrder::pageOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const int page = mTabs->indexOf(const_cast<QWidget*>(w));
        if (page >= 0) {
            return page;
        }
    }
    return -1;
}

bool FocusOrder::move(bool next) {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && !focused->isVisible()) {
        // The page of the focused control is being hidden because another tab was chosen:
        // the tab control takes the focus, as a click on a tab gives it.
        mTabs->tabBar()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const auto here = std::find(mOrder.begin(), mOrder.end(), focused);
    if (here == mOrder.end()) {
        return false;
    }
    const auto count = static_cast<std::ptrdiff_t>(mOrder.size());
    const std::ptrdiff_t position = here - mOrder.begin();
    QWidget* target =
        mOrder.at(static_cast<std::size_t>((position + (next ? 1 : count - 1)) % count));
    focusOn(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocusOrder::focusOn(QWidget* target, Qt::FocusReason reason) {
    const int page = pageOf(target);
    if (page >= 0 && page != mTabs->currentIndex()) {
        // Leave the old page before it is hidden: otherwise the tab control hands the focus to
        // the new page's last focused control on the way, which would then be left (and
        // reformatted) without the user ever visiting it.
        mTabs->tabBar()->setFocus(reason);
        mTabs->setCurrentIndex(page);
    }
    target->setFocus(reason);
}
