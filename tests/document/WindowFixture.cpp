/*
 * Builds the main window in the state the window tests start from and drives it as a user would,
 * by moving the focus and sending keys. Typing and picking go through focus, which brings the
 * right tab page to the front first.
 */
#include "tests/document/WindowFixture.h"
#include "tests/support/WorkedExample.h"

#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <QTest>

WindowFixture::WindowFixture() : mForm(std::make_unique<frmLacewright>()) {
    frmLacewright& f = *mForm;
    f.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    f.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
    f.setPDecimals(1);
    for (int index = 1; index <= 10; ++index) {
        f.setInputText(index, QString());
    }
    for (int list = 1; list <= 4; ++list) {
        f.setListIndex(list, 2);
    }
    f.setPHub(true);
    f.setPRim(false);
    // Comes after the inputs, lists and modes are filled, so that this setup does not count as a
    // change by the user.
    f.setChanged(false);
    f.show();
    f.activateWindow();
    // Focus and key events need an active window. qFail records the failure but does not leave the
    // constructor.
    if (!QTest::qWaitForWindowActive(&f)) {
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
    }
    // Has to follow show, since a hidden window refreshes only its status and writes no results.
    f.subCalculate();
}

void WindowFixture::focus(QWidget* widget) {
    // Climbs from the widget through its parents; indexOf gives -1 except for a tab page. The page
    // has to be in front before the focus is set, as a hidden widget cannot take it.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const int page = mForm->vsiLacewright()->indexOf(w);
        if (page >= 0) {
            mForm->vsiLacewright()->setCurrentIndex(page);
        }
    }
    // With the Tab reason a line edit selects its text, so keys typed next replace it. A box that
    // already has the focus is not selected again.
    widget->setFocus(Qt::TabFocusReason);
}

void WindowFixture::focusInput(int index) {
    focus(mForm->txtBOX(index)->widget());
}

void WindowFixture::focusResult(int index) {
    focus(mForm->txtVALUE(index)->widget());
}

void WindowFixture::typeInto(int index, const QString& keys) {
    focusInput(index);
    QTest::keyClicks(mForm->txtBOX(index)->widget(), keys);
}

// One key press moves one item. The position must exist in the list, or the key stops having an
// effect at the end and the loop never finishes.
void WindowFixture::pick(int list, int position) {
    QComboBox* combo = mForm->cboBOX(list)->widget();
    focus(combo);
    while (combo->currentIndex() > position) {
        QTest::keyClick(combo, Qt::Key_Up);
    }
    while (combo->currentIndex() < position) {
        QTest::keyClick(combo, Qt::Key_Down);
    }
}

void WindowFixture::typeWorkedExample() {
    mForm->mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();  // two decimal places
    // The inputs start with box 2, hence index - 2. Box 1 is left empty.
    for (int index : {6, 4, 5, 2, 3, 7, 8, 9, 10}) {
        typeInto(index, WorkedExample::Inputs.at(index - 2));
    }
    for (int list = 1; list <= 4; ++list) {
        pick(list, WorkedExample::ListPosition);
    }
}

QString WindowFixture::results() const {
    QStringList texts;
    for (int index = 0; index <= 10; ++index) {
        texts << mForm->resultText(index);
    }
    return texts.join(QLatin1Char(' '));
}

void WindowFixture::markResult() {
    mForm->txtVALUE(6)->setText(QStringLiteral("mark"));
}

bool WindowFixture::recalculated() const {
    return mForm->resultText(6) != QStringLiteral("mark");
}

void WindowFixture::recordFileCommands() {
    QObject::connect(mForm.get(), &frmLacewright::fileMenuChosen, mForm.get(),
                     [this](int index) { mFileCommands << index; });
}
