#include "platform/IndexTab.h"

#include <QStringList>
#include <QTabBar>
#include <QVersionNumber>

IndexTab::IndexTab(QWidget* parent) : QTabWidget(parent) {
    // A click on a tab gives the tab control the focus before the page changes. Otherwise the
    // new page's last focused control would take it on the way, unasked.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

void IndexTab::setCaption(const QString& caption) {
    mCaption = caption;
    applyCaption();
}

void IndexTab::addPage(QWidget* page) {
    addTab(page, QString());
    applyCaption();
}

void IndexTab::applyCaption() {
    const QStringList captions = mCaption.split(QLatin1Char('|'));
    for (int tab = 0; tab < count(); ++tab) {
        setTabText(tab, tab < captions.size() ? captions.at(tab) : QString());
    }
}

int IndexTab::Version() {
    const QVersionNumber runtime = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    return runtime.majorVersion() * 100 + runtime.minorVersion();
}
