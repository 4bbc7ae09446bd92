#include "platform/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <vector>

namespace MsgBox {
namespace {

Responder& responder() {
    static Responder instance;
    return instance;
}

struct ButtonSpec {
    const char* text;
    int answer;
};

// The buttons in the classic order, left to right.
std::vector<ButtonSpec> buttonsFor(int style) {
    switch (style & 7) {
        case OKCancel:
            return {{QT_TRANSLATE_NOOP("MsgBox", "OK"), OK},
                    {QT_TRANSLATE_NOOP("MsgBox", "Cancel"), Cancel}};
        case AbortRetryIgnore:
            return {{QT_TRANSLATE_NOOP("MsgBox", "&Abort"), Abort},
                    {QT_TRANSLATE_NOOP("MsgBox", "&Retry"), Retry},
                    {QT_TRANSLATE_NOOP("MsgBox", "&Ignore"), Ignore}};
        case YesNoCancel:
            return {{QT_TRANSLATE_NOOP("MsgBox", "&Yes"), Yes},
                    {QT_TRANSLATE_NOOP("MsgBox", "&No"), No},
                    {QT_TRANSLATE_NOOP("MsgBox", "Cancel"), Cancel}};
        case YesNo:
            return {{QT_TRANSLATE_NOOP("MsgBox", "&Yes"), Yes},
                    {QT_TRANSLATE_NOOP("MsgBox", "&No"), No}};
        case RetryCancel:
            return {{QT_TRANSLATE_NOOP("MsgBox", "&Retry"), Retry},
                    {QT_TRANSLATE_NOOP("MsgBox", "Cancel"), Cancel}};
        default:
            return {{QT_TRANSLATE_NOOP("MsgBox", "OK"), OK}};
    }
}

// What Escape and the title bar's close button answer: Cancel where the box offers it, OK
// where OK is all it offers; a box of Yes and No or of Abort, Retry and Ignore can only be
// answered by one of its buttons.
int escapeAnswerFor(int style) {
    switch (style & 7) {
        case OKCancel:
        case YesNoCancel:
        case RetryCancel:
            return Cancel;
        case YesNo:
        case AbortRetryIgnore:
            return 0;
        default:
            return OK;
    }
}

// A box that ignores Escape and its close button when it has no answer for them.
class ClassicBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapable = true;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escapable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (!escapable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// The button row lays out buttons of one role in the order they were added, except in the
// layouts of GNOME, macOS and Android, which reverse it.
bool rowIsReversed(const QMessageBox& box) {
    const auto* row = box.findChild<QDialogButtonBox*>();
    const int layout = box.style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, row);
    return layout == QDialogButtonBox::GnomeLayout || layout == QDialogButtonBox::MacLayout ||
           layout == QDialogButtonBox::AndroidLayout;
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
        case Critical:
            return QMessageBox::Critical;
        case Question:
            return QMessageBox::Question;
        case Exclamation:
            return QMessageBox::Warning;
        case Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int UnattendedAnswer(int style) {
    switch (style & 7) {
        case AbortRetryIgnore:
            return Ignore;
        case OKOnly:
            return OK;
        default:
            return Cancel;
    }
}

void setResponder(Responder r) {
    responder() = std::move(r);
}

int Show(const QString& text, int style, const QString& caption) {
    if (responder()) {
        return responder()(text, style, caption);
    }
    ClassicBox box(iconFor(style), caption, text, QMessageBox::NoButton,
                   QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const auto choices = buttonsFor(style);
    const int escapeAnswer = escapeAnswerFor(style);
    box.escapable = escapeAnswer != 0;
    // Every button takes one role, so that the row keeps the classic order on every desktop.
    std::vector<QPushButton*> buttons(choices.size());
    const bool reversed = rowIsReversed(box);
    for (size_t i = 0; i < choices.size(); ++i) {
        const size_t index = reversed ? choices.size() - 1 - i : i;
        buttons[index] = box.addButton(QCoreApplication::translate("MsgBox", choices[index].text),
                                       QMessageBox::AcceptRole);
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].answer == escapeAnswer) {
            box.setEscapeButton(buttons[i]);
        }
    }
    const size_t defaultIndex = static_cast<size_t>((style & 0x300) >> 8);
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
    box.exec();
    for (size_t i = 0; i < choices.size(); ++i) {
        if (box.clickedButton() == buttons[i]) {
            return choices[i].answer;
        }
    }
    return escapeAnswer != 0 ? escapeAnswer : choices.front().answer;
}

}  // namespace MsgBox
