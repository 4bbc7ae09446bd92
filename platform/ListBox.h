#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

// A drop-down list whose text cannot be edited, in the classic form: a list position (-1 when
// nothing is chosen), an integer value per item, and a click event raised both when the user
// picks an item (also the one already chosen) and when the program sets the position.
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

    std::function<void()> Click;

private:
    void raiseClick();

    QComboBox* mCombo;
    QString mTag;
};
