#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QWidget;

// A drop-down list whose text cannot be edited, in the classic form: a list position (-1 when
// nothing is chosen), an integer value per item, and a click event raised both when the user
// picks an item (also the one already chosen) and when the program sets the position. The list
// changes only by a pick or by its keys while it has the focus: Alt or Meta with a key never
// searches it, and the mouse wheel turns it only while it has the focus.
class ListBox : public QObject {
    Q_OBJECT

public:
    // The combo box is a child of parent and owns the adapter.
    explicit ListBox(QWidget* parent);

    static ListBox* of(const QWidget* widget);
    QComboBox* widget() const { return mCombo; }

    void AddItem(const QString& text, long itemData);
    int ListCount() const;
    int ListIndex() const;
    // A position outside -1..ListCount()-1 is run-time error 380 "Invalid property value".
    void setListIndex(int position);
    long ItemData(int position) const;  // run-time error 381 outside the list
    QString Text() const;               // the chosen item's text, empty when none
    QString List(int position) const;

    QString Tag() const { return mTag; }
    void setTag(const QString& tag) { mTag = tag; }
    void setHelpContextID(int context);

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* mCombo;
    QString mTag;
};
