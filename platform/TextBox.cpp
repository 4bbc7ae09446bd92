#include "platform/TextBox.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <limits>
#include <utility>

namespace {

// Keeps what the user pastes or drops within the limit; a text that is already longer (set by
// the program, which the limit never cuts) may still shrink. A comma or a double quote can
// never be part of a number and would split the box's field in a wheel file, so no paste or
// drop may bring one in. The line edit undoes an edit only from a state it found valid, so the
// program's own writes must count as valid too.
class LengthLimit : public QValidator {
public:
    LengthLimit(int maxLength, const QString* previous, const bool* programWrite, QObject* parent)
        : QValidator(parent),
          mMaxLength(maxLength),
          mPrevious(previous),
          mProgramWrite(programWrite) {}

    State validate(QString& input, int&) const override {
        if (*mProgramWrite) {
            return Acceptable;
        }
        const bool fits = input.size() <= mMaxLength || input.size() <= mPrevious->size();
        return fits && !bringsInFieldSeparator(input) ? Acceptable : Invalid;
    }

private:
    bool bringsInFieldSeparator(const QString& input) const {
        for (const QChar character : {QChar(u','), QChar(u'"')}) {
            if (input.count(character) > mPrevious->count(character)) {
                return true;
            }
        }
        return false;
    }

    int mMaxLength;
    const QString* mPrevious;
    const bool* mProgramWrite;
};

// At most `count` characters from the start of the text, never half of a surrogate pair.
QString leftAtCharacterBoundary(const QString& text, qsizetype count) {
    if (count <= 0) {
        return {};
    }
    if (count < text.size() && text.at(count - 1).isHighSurrogate() &&
        text.at(count).isLowSurrogate()) {
        --count;
    }
    return text.left(count);
}

// The text as the box shows it: its paragraphs joined by line feeds and every other character
// as it is. The editor's plain-text conversion would turn no-break spaces into blanks and line
// separators into line feeds.
QString textAsShown(const QPlainTextEdit& edit) {
    QString text = edit.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// A QPlainTextEdit whose pastes and drops keep to the room the text box leaves.
class LimitedPlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<int()> room;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source == nullptr || !source->hasText()) {
            return;
        }
        const int free = room ? room() : std::numeric_limits<int>::max();
        textCursor().insertText(leftAtCharacterBoundary(source->text(), free));
        ensureCursorVisible();
    }
};

// The classic character code of a key press, 0 when the key types no character (arrows,
// function keys, Delete, Alt combinations, Tab which moves the focus).
int characterCode(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        return 0;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return 13;
    }
    if (key == Qt::Key_Backspace) {
        return 8;
    }
    if (key == Qt::Key_Escape) {
        return 27;
    }
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    if (modifiers & Qt::ControlModifier) {
        return 0;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return 0;
    }
    return text.at(0).unicode();
}

bool isProgramFocusChange(Qt::FocusReason reason) {
    // A menu or another window taking the focus for a while is not the user leaving the box.
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

}  // namespace

TextBox::TextBox(QWidget* widget, QLineEdit* line, QPlainTextEdit* plain, int maxLength)
    : QObject(widget), mWidget(widget), mLine(line), mPlain(plain), mMaxLength(maxLength) {
    attach();
}

TextBox* TextBox::createLine(QWidget* parent, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    auto* box = new TextBox(edit, edit, nullptr, maxLength);
    edit->setValidator(new LengthLimit(maxLength, &box->mLastText, &box->mProgramWrite, edit));
    return box;
}

TextBox* TextBox::createMultiLine(QWidget* parent, int maxLength) {
    auto* edit = new LimitedPlainTextEdit(parent);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setTabChangesFocus(true);
    auto* box = new TextBox(edit, nullptr, edit, maxLength);
    edit->room = [box] { return box->roomForInput(); };
    return box;
}

void TextBox::attach() {
    mWidget->installEventFilter(this);
    if (mLine != nullptr) {
        connect(mLine, &QLineEdit::textChanged, this, [this] { raiseChange(); });
    } else {
        connect(mPlain, &QPlainTextEdit::textChanged, this, [this] { raiseChange(); });
    }
}

TextBox* TextBox::of(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    return widget->findChild<TextBox*>(QString(), Qt::FindDirectChildrenOnly);
}

void TextBox::raiseChange() {
    QString now = Text();
    if (now == mLastText) {
        return;
    }
    mLastText = std::move(now);
    if (Change) {
        Change();
    }
}

QString TextBox::Text() const {
    return mLine != nullptr ? mLine->text() : textAsShown(*mPlain);
}

void TextBox::setText(const QString& text) {
    if (text == Text()) {
        return;
    }
    if (mLine != nullptr) {
        mProgramWrite = true;
        mLine->setText(text);
        mProgramWrite = false;
        mLine->setCursorPosition(0);  // the program's text shows from its start
    } else {
        mPlain->setPlainText(text);
    }
}

int TextBox::SelStart() const {
    if (mLine != nullptr) {
        return mLine->hasSelectedText() ? mLine->selectionStart() : mLine->cursorPosition();
    }
    return mPlain->textCursor().selectionStart();
}

int TextBox::SelLength() const {
    if (mLine != nullptr) {
        return mLine->hasSelectedText() ? mLine->selectionLength() : 0;
    }
    const QTextCursor cursor = mPlain->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString TextBox::SelText() const {
    if (mLine != nullptr) {
        return mLine->selectedText();
    }
    QString text = mPlain->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void TextBox::setSelStart(int start) {
    const int position = qBound(0, start, static_cast<int>(Text().size()));
    if (mLine != nullptr) {
        mLine->setCursorPosition(position);
        mLine->deselect();
        return;
    }
    QTextCursor cursor = mPlain->textCursor();
    cursor.setPosition(position);
    mPlain->setTextCursor(cursor);
}

void TextBox::setSelLength(int length) {
    const int start = SelStart();
    const int end = qBound(start, start + length, static_cast<int>(Text().size()));
    if (mLine != nullptr) {
        mLine->setSelection(start, end - start);
        return;
    }
    QTextCursor cursor = mPlain->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    mPlain->setTextCursor(cursor);
}

int TextBox::roomForInput() const {
    const qsizetype kept = Text().size() - SelLength();
    return static_cast<int>(qMax<qsizetype>(0, mMaxLength - kept));
}

void TextBox::setSelText(const QString& text) {
    const QString fitting = leftAtCharacterBoundary(text, roomForInput());
    if (mLine != nullptr) {
        mLine->insert(fitting);
        return;
    }
    mPlain->textCursor().insertText(fitting);
}

bool TextBox::Locked() const {
    return mLine != nullptr ? mLine->isReadOnly() : mPlain->isReadOnly();
}

void TextBox::setLocked(bool locked) {
    if (mLine != nullptr) {
        mLine->setReadOnly(locked);
    } else {
        mPlain->setReadOnly(locked);
    }
    if (locked) {
        mWidget->setCursor(Qt::ArrowCursor);
    }
}

int TextBox::ScrollBars() const {
    return mPlain != nullptr ? 2 : 0;
}

void TextBox::setTag(const QString& tag) {
    mTag = tag;
    if (TagChanged) {
        TagChanged();
    }
}

int TextBox::HelpContextID() const {
    return mWidget->property(HelpContextProperty).toInt();
}

void TextBox::setHelpContextID(int context) {
    mWidget->setProperty(HelpContextProperty, context);
}

bool TextBox::CanUndo() const {
    return mLine != nullptr ? mLine->isUndoAvailable() : mPlain->document()->isUndoAvailable();
}

void TextBox::Undo() {
    if (mLine != nullptr) {
        mLine->undo();
    } else {
        mPlain->undo();
    }
}

bool TextBox::filterKeyPress(QKeyEvent* event) {
    int code = characterCode(event);
    if (code == 0 || !KeyPress) {
        return false;
    }
    const int typed = code;
    KeyPress(code);
    if (code == 0) {
        return true;
    }
    if (code != typed) {
        QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                              QString(QChar(code)));
        const auto hook = std::exchange(KeyPress, nullptr);
        QCoreApplication::sendEvent(mWidget, &replacement);
        KeyPress = hook;
        return true;
    }
    // A typed character needs room within the limit, also in a text the program made longer.
    const bool printable = code >= 32;
    if (printable && roomForInput() <= 0) {
        return true;
    }
    // A plain character or Backspace in a one-line box is typed here, as the line edit would
    // type it: its own key handling first tries every key against some thirty standard key
    // sequences, which costs more than the recalculation that a keystroke in a numeric input
    // runs.
    if (mLine != nullptr && !mLine->isReadOnly() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (printable) {
            mLine->insert(QString(QChar(code)));
            return true;
        }
        if (code == 8) {
            mLine->backspace();
            return true;
        }
    }
    return false;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mWidget) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            return filterKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (GotFocus && !isProgramFocusChange(static_cast<QFocusEvent*>(event)->reason())) {
                GotFocus();
            }
            return false;
        case QEvent::FocusOut:
            if (LostFocus && !isProgramFocusChange(static_cast<QFocusEvent*>(event)->reason())) {
                LostFocus();
            }
            return false;
        default:
            return false;
    }
}
