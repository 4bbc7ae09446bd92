#include "tests/document/WindowFixture.h"
#include "tests/support/LoadedWindow.h"
#include "tests/support/WorkedExample.h"

#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <QTest>

WindowFixture::WindowFixture() : mForm(std::make_unique<frmLacewright>()) {
    LoadedWindow::SetUp(*mForm, 1);
    LoadedWindow::NewWheel(*mForm);
    LoadedWindow::Show(*mForm, LoadedWindow::Wait::Active);
}

void WindowFixture::focus(QWidget* widget) {
    LoadedWindow::Focus(*mForm, widget);
}

void WindowFixture::focusInput(Input input) {
    focus(mForm->txtBOX(input)->widget());
}

void WindowFixture::focusResult(Result result) {
    focus(mForm->txtVALUE(result)->widget());
}

void WindowFixture::typeInto(Input input, const QString& keys) {
    focusInput(input);
    QTest::keyClicks(mForm->txtBOX(input)->widget(), keys);
}

void WindowFixture::pick(List list, int position) {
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
    for (const Input input :
         {Input::OverLocknuts, Input::LocknutToFlangeLeft, Input::LocknutToFlangeRight,
          Input::FlangeDiameterLeft, Input::FlangeDiameterRight, Input::RimMeasurement1,
          Input::RimMeasurement2, Input::SpokeTensionLeft, Input::SpokeTensionRight}) {
        typeInto(input, WorkedExample::InputText(input));
    }
    for (const List list : kAllLists) {
        pick(list, WorkedExample::ListPosition);
    }
}

QString WindowFixture::results() const {
    QStringList texts;
    for (const Result result : kAllResults) {
        texts << mForm->resultText(result);
    }
    return texts.join(QLatin1Char(' '));
}

void WindowFixture::markResult() {
    mForm->txtVALUE(Result::RimDiameter)->setText(QStringLiteral("mark"));
}

bool WindowFixture::recalculated() const {
    return mForm->resultText(Result::RimDiameter) != QStringLiteral("mark");
}

void WindowFixture::recordFileCommands() {
    QObject::connect(mForm.get(), &frmLacewright::fileMenuChosen, mForm.get(),
                     [this](int index) { mFileCommands << index; });
}
