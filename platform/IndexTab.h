#pragma once

#include <QString>
#include <QTabWidget>

// The tab control: one tab per caption of a text "A|B|C", one page per tab.
class IndexTab : public QTabWidget {
    Q_OBJECT

public:
    explicit IndexTab(QWidget* parent = nullptr);

    // The tab captions joined by "|". Tabs beyond the pages added so far wait for their page.
    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    // Adds the next page; it takes the caption at its position.
    void addPage(QWidget* page);
    // The runtime's version as a whole number: major × 100 + minor.
    static int Version();

private:
    void applyCaption();

    QString mCaption;
};
