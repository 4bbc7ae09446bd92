#include "document/EditingRules.h"

#include "document/NumberText.h"
#include "errors/ErrorTrap.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace modUtility {

void EnterToTab(int& key) {
    if (key != 13) {
        return;
    }
    key = 0;
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &tab);
}

}  // namespace modUtility

namespace EditingRules {
namespace {

constexpr int Backspace = 8;

}  // namespace

void InputKeyPress(const TextBox& box, Input input, int& key) {
    ErrorTrap trap(QStringLiteral("txtBOX_KeyPress"));
    trap.run([&] { modUtility::EnterToTab(key); },
             [&] { return input != Input::Description && key != Backspace && key != 0; },
             [&] {
                 // The comma key, and the keypad's decimal key that sends a comma on many
                 // keyboards, type the decimal point; a wheel file and the display always use
                 // the period.
                 if (key == ',') {
                     key = '.';
                 }
                 const bool digit = key >= '0' && key <= '9';
                 if (!digit && key != '.') {
                     key = 0;
                     return false;
                 }
                 return true;
             },
             // The whole text counts, also a period inside the selection the key would replace.
             [&] {
                 if (key == '.' && box.Text().contains(QLatin1Char('.'))) {
                     key = 0;
                 }
             });
}

void ResultKeyPress(int& key) {
    modUtility::EnterToTab(key);
}

void SelectWholeText(TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.Text().size()));
}

QString ReformattedInput(const QString& text, const QString& format) {
    if (!ReadsAsNumber(text)) {
        return text;
    }
    return FormatNumber(LeadingNumber(text), format);
}

void ListClick(int position, long& lastListIndex, const std::function<void()>& recalculate,
               bool& changed) {
    ErrorTrap trap(QStringLiteral("cboBOX_Click"));
    if (position == lastListIndex) {
        return;
    }
    trap.run([&] { recalculate(); }, [&] { changed = true; }, [&] { lastListIndex = position; });
}

}  // namespace EditingRules
