#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace MsgBox {
namespace {

Responder& responder() {
    static Responder instance;
    return instance;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonSpec> buttonsFor(int style) {
    switch (style & 7) {
        case OKCancel:
            return {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}};
        case AbortRetryIgnore:
            return {{QMessageBox::Abort, Abort},
                    {QMessageBox::Retry, Retry},
                    {QMessageBox::Ignore, Ignore}};
        case YesNoCancel:
            return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
        case YesNo:
            return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}};
        case RetryCancel:
            return {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}};
        default:
            return {{QMessageBox::Ok, OK}};
    }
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

void setResponder(Responder r) {
    responder() = std::move(r);
}

int Show(const QString& text, int style, const QString& caption) {
    if (responder()) {
        return responder()(text, style, caption);
    }
    QMessageBox box(iconFor(style), caption, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const auto choices = buttonsFor(style);
    for (const auto& choice : choices) {
        box.addButton(choice.button);
    }
    const size_t defaultIndex = static_cast<size_t>((style & 0x300) >> 8);
    if (defaultIndex < choices.size()) {
        box.setDefaultButton(choices[defaultIndex].button);
    }
    // Abort/Retry/Ignore offers no way out but its three buttons.
    if ((style & 7) != AbortRetryIgnore) {
        const auto last = choices.back().button;
        box.setEscapeButton(choices.size() > 1 ? box.button(last)
                                               : box.button(choices.front().button));
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& choice : choices) {
        if (choice.button == clicked) {
            return choice.answer;
        }
    }
    return choices.size() == 1 ? choices.front().answer : Cancel;
}

}  // namespace MsgBox
