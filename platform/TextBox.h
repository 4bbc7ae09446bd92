#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The name of the dynamic property that holds a control's help-context number.
inline constexpr char HelpContextProperty[] = "HelpContextID";

// A text box in the classic form over a QLineEdit (one line) or a QPlainTextEdit (several
// lines with a vertical scroll bar). The input limit holds for what the user types or pastes;
// text set by the program is never cut.
class TextBox : public QObject {
    Q_OBJECT

public:
    // A one-line box, or a box of several lines with a vertical scroll bar; the widget is a
    // child of parent and owns the adapter.
    static TextBox* createLine(QWidget* parent, int maxLength);
    static TextBox* createMultiLine(QWidget* parent, int maxLength);

    // The adapter of a widget, or nullptr when the widget is not a text box.
    static TextBox* of(const QWidget* widget);

    QWidget* widget() const { return mWidget; }

    QString Text() const;
    // The program's write: no limit; raises the change event when the text differs.
    void setText(const QString& text);

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int start);    // caret there, nothing selected
    void setSelLength(int length);  // selects length characters from SelStart
    // Replaces the selection as an edit of the user would (undoable, within the limit: what
    // does not fit is left out).
    void setSelText(const QString& text);
    // Room left for typing or pasting over the current selection.
    int roomForInput() const;

    bool Locked() const;
    void setLocked(bool locked);
    int ScrollBars() const;  // 0 none, 2 vertical
    int MaxLength() const { return mMaxLength; }

    QString Tag() const { return mTag; }
    void setTag(const QString& tag);
    int HelpContextID() const;
    void setHelpContextID(int context);

    bool CanUndo() const;
    void Undo();

    // A text without its control characters; line breaks stay when asked for.
    static QString WithoutControlCharacters(const QString& text, bool keepLineBreaks);

    // True from GotFocus to LostFocus: the box the user is in, also while a menu or the menu
    // bar has the focus for a while.
    bool Entered() const { return mEntered; }

    // The classic key-press hook: the character code of a typed key comes in; setting it to 0
    // swallows the key, another code types that character instead. Every character that enters
    // the box by typing passes it: keys with any modifier and the text of an input method.
    std::function<void(int& keyAscii)> KeyPress;

Q_SIGNALS:
    void Change();
    // Raised when the user enters the box or leaves it for another control of the window; a
    // menu, the menu bar or another window taking the focus for a while is not leaving it.
    void GotFocus();
    void LostFocus();
    void TagChanged();
    // Text that the user pastes or drops by any route (the paste keys, the middle button, the
    // context menu, drag and drop) does not enter the box by itself: a receiver decides what
    // replaces the selection, which stands where the text goes. Not raised for a locked box.
    // With no receiver the text goes in without its control characters (a box of several lines
    // keeps the line breaks), within the limit.
    void Paste(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GatedLineEdit;
    friend class GatedPlainTextEdit;

    TextBox(QWidget* widget, QLineEdit* line, QPlainTextEdit* plain, int maxLength);
    void attach();
    void raiseChange();
    bool filterKeyPress(class QKeyEvent* event);
    // The text of an input method, character by character through the key-press hook; no
    // control character comes through.
    QString typedText(const QString& text);
    // The same, each character typed as a key.
    void typeAsKeys(const QString& text);
    void pasteAt(const QString& text);
    void focusIn(Qt::FocusReason reason);
    void focusOut(Qt::FocusReason reason);
    void focusMoved(const QWidget* now);

    QWidget* mWidget;
    QLineEdit* mLine = nullptr;
    QPlainTextEdit* mPlain = nullptr;
    int mMaxLength;
    QString mTag;
    QString mLastText;
    bool mProgramWrite = false;  // true while setText writes: the input limit does not apply
    bool mEntered = false;       // between GotFocus and LostFocus
};
