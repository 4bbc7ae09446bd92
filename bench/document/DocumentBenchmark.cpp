#include "document/frmLacewright.h"
#include "platform/TextBox.h"
#include "tests/support/WorkedExample.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The real main window, shown offscreen, holding a complete wheel with two decimal places.
class ShownWindow {
public:
    ShownWindow() {
        mForm.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
        mForm.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
        mForm.setPDecimals(2);
        for (int list = 1; list <= 4; ++list) {
            mForm.setListIndex(list, WorkedExample::ListPosition);
        }
        mForm.show();
        for (int i = 0; i < WorkedExample::Inputs.size(); ++i) {
            mForm.setInputText(i + 2, WorkedExample::Inputs.at(i));
        }
        QCoreApplication::processEvents();
    }

    frmLacewright& form() { return mForm; }

private:
    frmLacewright mForm;
};

// Brings the screen up to date, when the measure includes drawing what changed.
void draw(bool drawn) {
    if (drawn) {
        QCoreApplication::processEvents();
    }
}

// One keystroke in the left tension as the user types it: the menu shortcuts' look at the key,
// the key filter, the change of the text, the whole recalculation, the eleven results and the
// status written. A digit and Backspace take turns, so that every keystroke changes the text
// and every result.
void KeystrokeInNumericInput(benchmark::State& state, bool drawn) {
    ShownWindow window;
    QWidget* box = window.form().txtBOX(9)->widget();
    box->setFocus(Qt::OtherFocusReason);
    window.form().txtBOX(9)->setSelStart(3);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
        draw(drawn);
    }
    if (!typed) {
        QTest::keyClick(box, Qt::Key_5);
    }
    if (window.form().inputText(9) != QStringLiteral("1005")) {
        state.SkipWithError("the keystrokes did not reach the box");
    }
}
BENCHMARK_CAPTURE(KeystrokeInNumericInput, written, false);
BENCHMARK_CAPTURE(KeystrokeInNumericInput, drawn, true);

// The same keystrokes in a line edit of its own, with nothing behind it: the toolkit's share of
// a keystroke, which no recalculation can save.
void KeystrokeInBareLineEdit(benchmark::State& state, bool drawn) {
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("100"), &window);
    window.show();
    QCoreApplication::processEvents();
    edit->setFocus(Qt::OtherFocusReason);
    edit->setCursorPosition(3);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(edit, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
        draw(drawn);
    }
}
BENCHMARK_CAPTURE(KeystrokeInBareLineEdit, written, false);
BENCHMARK_CAPTURE(KeystrokeInBareLineEdit, drawn, true);

// Writing the eleven result texts alone, through the same boxes, alternating between the two
// sets of texts that the keystrokes above produce.
void ElevenResultTexts(benchmark::State& state, bool drawn) {
    ShownWindow window;
    frmLacewright& form = window.form();
    QStringList texts[2];
    for (QStringList& set : texts) {
        for (int index = 0; index <= 10; ++index) {
            set << form.resultText(index);
        }
        form.setInputText(9, form.inputText(9) + QStringLiteral("5"));
    }
    int which = 0;
    for (auto _ : state) {
        for (int index = 0; index <= 10; ++index) {
            form.txtVALUE(index)->setText(texts[which].at(index));
        }
        which = 1 - which;
        draw(drawn);
    }
    if (texts[0] == texts[1]) {
        state.SkipWithError("the two sets of results are the same");
    }
}
BENCHMARK_CAPTURE(ElevenResultTexts, written, false);
BENCHMARK_CAPTURE(ElevenResultTexts, drawn, true);

}  // namespace
