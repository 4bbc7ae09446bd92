#include "platform/TextBox.h"

#include "platform/KeyChords.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <limits>
#include <utility>

namespace {

// Keeps what the user pastes or drops within the limit; a text that is already longer (set by
// the program, which the limit never cuts) may still shrink. Whatever way an edit of the user
// comes in, it may not bring in a character that a number never holds and that would break the
// wheel file. The line edit undoes an edit only from a state it found valid, so the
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
    // A comma or a double quote would split the box's field in a wheel file, and a line break
    // or another control character would break the file's one line.
    static int unwelcome(const QString& text) {
        int count = 0;
        for (const QChar character : text) {
            count += character == u',' || character == u'"' ||
                     character.category() == QChar::Other_Control ||
                     character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
        }
        return count;
    }

    bool bringsInFieldSeparator(const QString& input) const {
        return unwelcome(input) > unwelcome(*mPrevious);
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

// The classic character code of a key press, 0 when the key types no character (arrows,
// function keys, Delete, Alt combinations, Tab which moves the focus).
int characterCode(const QKeyEvent* event) {
    if (KeyChords::isAccessKey(event)) {
        return 0;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = (modifiers & Qt::ControlModifier) && !KeyChords::isAltGr(modifiers);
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
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    if (control) {
        return 0;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return 0;
    }
    return text.at(0).unicode();
}

bool isProgramFocusChange(Qt::FocusReason reason) {
    // A menu, the menu bar or another window taking the focus for a while is not the user
    // leaving the box.
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
           reason == Qt::ActiveWindowFocusReason;
}

bool isMenu(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) != nullptr ||
           qobject_cast<const QMenu*>(widget) != nullptr;
}

}  // namespace

// The one-line box's own ways of taking text in, each handed to its text box.
class GatedLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    TextBox* box = nullptr;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        // What the input method composed is typed key by key, so that each character meets the
        // key rules against the text the ones before it left.
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        composing.setCommitString(QString(), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&composing);
        box->typeAsKeys(event->commitString());
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // The middle button pastes the selection of the X11 window system.
        if (event->button() == Qt::MiddleButton && !isReadOnly() &&
            QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            box->pasteAt(QGuiApplication::clipboard()->text(QClipboard::Selection));
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // A Paste item that goes through the text box takes the place of the line edit's own.
        const QString pasteCaption = QLineEdit::tr("&Paste");
        const QList<QAction*> items = menu->actions();
        for (QAction* item : items) {
            if (item->text().startsWith(pasteCaption)) {
                auto* paste = new QAction(item->text(), menu);
                paste->setEnabled(item->isEnabled());
                connect(paste, &QAction::triggered, this,
                        [this] { box->pasteAt(QGuiApplication::clipboard()->text()); });
                menu->insertAction(item, paste);
                menu->removeAction(item);
            }
        }
        menu->popup(event->globalPos());
    }

    void focusOutEvent(QFocusEvent* event) override {
        // The menu bar takes the focus only for a while, as a menu does: the selection stays for
        // the Edit commands.
        if (event->reason() == Qt::MenuBarFocusReason) {
            QFocusEvent forAWhile(QEvent::FocusOut, Qt::PopupFocusReason);
            QLineEdit::focusOutEvent(&forAWhile);
            return;
        }
        QLineEdit::focusOutEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        if (isReadOnly() || !event->mimeData()->hasText()) {
            event->ignore();
            return;
        }
        // A drop copies: the text dragged out of a box stays there.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        box->pasteAt(event->mimeData()->text());
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
};

// The box of several lines: pastes, drops and the middle button all come in as mime data.
class GatedPlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    TextBox* box = nullptr;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source != nullptr && source->hasText() && !isReadOnly();
    }

    void insertFromMimeData(const QMimeData* source) override {
        if (source != nullptr && source->hasText()) {
            box->pasteAt(source->text());
            ensureCursorVisible();
        }
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) {
            QPlainTextEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent typed(event->preeditString(), event->attributes());
        typed.setCommitString(
            leftAtCharacterBoundary(box->typedText(event->commitString()), box->roomForInput()),
            event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&typed);
    }
};

TextBox::TextBox(QWidget* widget, QLineEdit* line, QPlainTextEdit* plain, int maxLength)
    : QObject(widget), mWidget(widget), mLine(line), mPlain(plain), mMaxLength(maxLength) {
    attach();
}

TextBox* TextBox::createLine(QWidget* parent, int maxLength) {
    auto* edit = new GatedLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    auto* box = new TextBox(edit, edit, nullptr, maxLength);
    edit->box = box;
    edit->setValidator(new LengthLimit(maxLength, &box->mLastText, &box->mProgramWrite, edit));
    return box;
}

TextBox* TextBox::createMultiLine(QWidget* parent, int maxLength) {
    auto* edit = new GatedPlainTextEdit(parent);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setTabChangesFocus(true);
    auto* box = new TextBox(edit, nullptr, edit, maxLength);
    edit->box = box;
    return box;
}

void TextBox::attach() {
    mWidget->installEventFilter(this);
    if (mLine != nullptr) {
        connect(mLine, &QLineEdit::textChanged, this, [this] { raiseChange(); });
    } else {
        connect(mPlain, &QPlainTextEdit::textChanged, this, [this] { raiseChange(); });
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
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
    Q_EMIT Change();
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
    Q_EMIT TagChanged();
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

QString TextBox::typedText(const QString& text) {
    QString typed;
    for (const QChar character : WithoutControlCharacters(text, false)) {
        int code = character.unicode();
        if (KeyPress) {
            KeyPress(code);
        }
        if (code >= 32) {
            typed += QChar(code);
        }
    }
    return typed;
}

void TextBox::typeAsKeys(const QString& text) {
    for (const QChar character : WithoutControlCharacters(text, false)) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(mWidget, &key);
    }
}

void TextBox::pasteAt(const QString& text) {
    if (Locked()) {
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TextBox::Paste))) {
        Q_EMIT Paste(text);
        return;
    }
    setSelText(WithoutControlCharacters(text, mPlain != nullptr));
}

QString TextBox::WithoutControlCharacters(const QString& text, bool keepLineBreaks) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text) {
        const bool lineBreak = character == u'\n' || character == u'\r';
        if (character.category() != QChar::Other_Control || (lineBreak && keepLineBreaks)) {
            kept += character;
        }
    }
    return kept;
}

bool TextBox::filterKeyPress(QKeyEvent* event) {
    // A plain character is never a paste key; the look through the standard keys is kept for
    // the others, which keeps typing as quick as it was.
    const QString text = event->text();
    const bool plainCharacter =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !text.isEmpty() && text.at(0).isPrint();
    if (!plainCharacter && event->matches(QKeySequence::Paste)) {
        pasteAt(QGuiApplication::clipboard()->text());
        return true;
    }
    // Alt or Meta with a key that did not reach its access key or menu types nothing; Ctrl+I
    // would type a tab, which moves the focus instead.
    if (KeyChords::isAccessKey(event)) {
        return !event->text().isEmpty();
    }
    int code = characterCode(event);
    if (code == 0) {
        const int key = event->key();
        return event->text() == QLatin1String("\t") && key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    if (!KeyPress) {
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
        !((event->modifiers() & Qt::ControlModifier) && !KeyChords::isAltGr(event->modifiers()))) {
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

void TextBox::focusIn(Qt::FocusReason reason) {
    const bool returning = mEntered;
    mEntered = true;
    if (!returning && !isProgramFocusChange(reason)) {
        Q_EMIT GotFocus();
    }
}

void TextBox::focusOut(Qt::FocusReason reason) {
    if (isProgramFocusChange(reason) || !mEntered) {
        return;
    }
    mEntered = false;
    Q_EMIT LostFocus();
}

void TextBox::focusMoved(const QWidget* now) {
    // The focus went from the box to the menu bar, and from there on to another control: the
    // box was left after all.
    if (mEntered && now != nullptr && now != mWidget && !mWidget->hasFocus() &&
        now->window() == mWidget->window() && !isMenu(now)) {
        mEntered = false;
        Q_EMIT LostFocus();
    }
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mWidget) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            return filterKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::FocusOut:
            focusOut(static_cast<QFocusEvent*>(event)->reason());
            return false;
        default:
            return false;
    }
}
