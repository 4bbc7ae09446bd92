#pragma once

#include "document/ControlArrays.h"

#include <QString>

#include <variant>

class QWidget;
class frmLacewright;

// The main window brought into the state the load step leaves it in, for tests and benchmarks
// that drive the real window without the shell's start-up.
namespace LoadedWindow {

// What the load step gives the window before any wheel: the calculator's constants, and the
// decimal places added to the count the window starts with.
void SetUp(frmLacewright& form, short decimals);
// The wheel File New leaves, set as the program sets it: every input empty, every list at
// position 2, front hub, rim by two diameters; then nothing counts as changed.
void NewWheel(frmLacewright& form);
// The worked example's list positions and numeric inputs, set as the program sets them.
void SetWorkedExample(frmLacewright& form);

enum class Wait { None, Exposed, Active };
// Shows the window as start-up does and runs the first full recalculation. With a wait, the
// window is shown (or also activated) first; a window that never gets there fails the test
// and the answer is false.
bool Show(frmLacewright& form, Wait wait = Wait::None);

// The controls of the window outside its arrays.
enum class Other { TabBar, TabControl, HubButton, RimButton, Status };

// One control of the window, for tables of cases.
struct Control {
    Control() = default;
    Control(Input input) : index(input) {}
    Control(Result result) : index(result) {}
    Control(List list) : index(list) {}
    Control(Other other) : index(other) {}
    bool operator==(const Control&) const = default;
    std::variant<Input, Result, List, Other> index = Input::Description;
};
QWidget* WidgetOf(const frmLacewright& form, const Control& control);
// The control as the program names it, txtBOX(n), cmdHUB or vsiLacewright, for messages.
QString NameOf(const Control& control);

// Gives the widget the focus as a Tab onto it would, showing the page that holds it.
void Focus(frmLacewright& form, QWidget* widget);

}  // namespace LoadedWindow
