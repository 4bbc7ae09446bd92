#pragma once

#include <QString>

#include <functional>

// Message boxes in the classic form: a text, a style number (buttons + icon + default button)
// and a caption; the answer is the standard code.
namespace MsgBox {

enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};

// Shows the box (modal to the application) and returns the answer code.
int Show(const QString& text, int style, const QString& caption);

// The answer of a run with nobody to ask: Ignore on a box of Abort, Retry and Ignore (so that the
// step in hand ends at once), OK on a box of OK alone, Cancel on every other box.
int UnattendedAnswer(int style);

// Tests replace the real box with a responder; an empty function restores it.
using Responder = std::function<int(const QString& text, int style, const QString& caption)>;
void setResponder(Responder responder);

}  // namespace MsgBox
