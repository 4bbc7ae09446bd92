/*
 * Puts the real main window into a known state and lets tables of cases address its controls by
 * value. The steps build on each other: SetUp gives the constants and decimals, NewWheel and
 * SetWorkedExample fill in a wheel, and Show recalculates from what was set. WidgetOf and NameOf
 * resolve the same Control, one to its widget and the other to text for messages; Focus takes such
 * a widget.
 */
#include "tests/support/LoadedWindow.h"

#include "calc/clsLacewright.h"
#include "document/frmLacewright.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "tests/support/WorkedExample.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace LoadedWindow {

void SetUp(frmLacewright& form, short decimals) {
    form.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    form.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
    form.setPDecimals(decimals);
}

void NewWheel(frmLacewright& form) {
    for (const Input input : kAllInputs) {
        form.setInputText(input, QString());
    }
    for (const List list : kAllLists) {
        form.setListIndex(list, 2);
    }
    form.setPHub(true);
    form.setPRim(false);
    // Comes last, because setting an input marks the wheel as changed.
    form.setChanged(false);
}

// Does not set hub, rim or the changed mark; call NewWheel first where these have to be known.
void SetWorkedExample(frmLacewright& form) {
    for (const List list : kAllLists) {
        form.setListIndex(list, WorkedExample::ListPosition);
    }
    for (const Input input : kNumericInputs) {
        form.setInputText(input, WorkedExample::InputText(input));
    }
}

// QTest::qFail records the failure but does not leave the calling test, so the caller must return
// when this gives false; no calculation has run then.
bool Show(frmLacewright& form, Wait wait) {
    form.show();
    switch (wait) {
        case Wait::None:
            break;
        case Wait::Exposed:
            if (!QTest::qWaitForWindowExposed(&form)) {
                QTest::qFail("the window was not shown", __FILE__, __LINE__);
                return false;
            }
            break;
        case Wait::Active:
            form.activateWindow();
            if (!QTest::qWaitForWindowActive(&form)) {
                QTest::qFail("the window did not become active", __FILE__, __LINE__);
                return false;
            }
            break;
    }
    form.subCalculate();
    return true;
}

// An index that is none of the three array kinds can only be an Other, so the std::get below
// cannot throw.
QWidget* WidgetOf(const frmLacewright& form, const Control& control) {
    if (const auto* input = std::get_if<Input>(&control.index)) {
        return form.txtBOX(*input)->widget();
    }
    if (const auto* result = std::get_if<Result>(&control.index)) {
        return form.txtVALUE(*result)->widget();
    }
    if (const auto* list = std::get_if<List>(&control.index)) {
        return form.cboBOX(*list)->widget();
    }
    switch (std::get<Other>(control.index)) {
        case Other::TabBar:
            return form.vsiLacewright()->tabBar();
        case Other::TabControl:
            return form.vsiLacewright();
        case Other::HubButton:
            return form.cmdHUB();
        case Other::RimButton:
            return form.cmdRIM();
        case Other::Status:
            return form.lblERROR();
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

// Array controls are named by their index: an input whose IndexOf is 4 gives txtBOX(4).
QString NameOf(const Control& control) {
    const auto indexed = [](const char* array, int index) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
    };
    if (const auto* input = std::get_if<Input>(&control.index)) {
        return indexed("txtBOX", IndexOf(*input));
    }
    if (const auto* result = std::get_if<Result>(&control.index)) {
        return indexed("txtVALUE", IndexOf(*result));
    }
    if (const auto* list = std::get_if<List>(&control.index)) {
        return indexed("cboBOX", IndexOf(*list));
    }
    switch (std::get<Other>(control.index)) {
        case Other::TabBar:
            return QStringLiteral("the tab bar");
        case Other::TabControl:
            return QStringLiteral("vsiLacewright");
        case Other::HubButton:
            return QStringLiteral("cmdHUB");
        case Other::RimButton:
            return QStringLiteral("cmdRIM");
        case Other::Status:
            return QStringLiteral("lblERROR");
    }
    return {};
}

// Climbs from the widget through its parents and turns to the tab page met on the way; indexOf
// gives -1 for a widget that is no page. The page comes first because a widget on a hidden page
// cannot take the focus at once.
void Focus(frmLacewright& form, QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const int page = form.vsiLacewright()->indexOf(w);
        if (page >= 0) {
            form.vsiLacewright()->setCurrentIndex(page);
        }
    }
    widget->setFocus(Qt::TabFocusReason);
}

}  // namespace LoadedWindow
