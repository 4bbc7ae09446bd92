/*
 * Reads and writes the main window's controls as the data of one wheel, turning text into numbers
 * and the status flag into a colour and back.
 */
#include "document/WheelDocument.h"

#include "document/NumberText.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QLabel>
#include <QPalette>

namespace {

// A red deep enough for the white text to read at 5:1 (pure red gives only 4:1).
const QColor StatusRed(220, 0, 0);
const QColor StatusGreen(0, 128, 0);

}  // namespace

// "12.5 mm" reads as 12.5 and an empty box as 0.
double WheelDocument::inputNumber(Input input) const {
    return LeadingNumber(txtBOX[input]->Text());
}

long WheelDocument::listValue(List list) const {
    const ListBox* box = cboBOX[list];
    return box->ItemData(box->ListIndex());
}

// Const covers the pointers only, so a const document can still change its controls.
void WheelDocument::setResult(Result result, const QString& text) const {
    txtVALUE[result]->setText(text);
}

QString WheelDocument::statusText() const {
    return lblERROR->text();
}

void WheelDocument::setStatusText(const QString& text) const {
    lblERROR->setText(text);
}

bool WheelDocument::statusIsError() const {
    return lblERROR->palette().color(QPalette::Window) == StatusRed;
}

void WheelDocument::setStatusIsError(bool isError) const {
    const QColor colour = isError ? StatusRed : StatusGreen;
    // Skips the palette change, and the repaint it brings, when the colour already fits.
    if (lblERROR->palette().color(QPalette::Window) == colour) {
        return;
    }
    QPalette palette = lblERROR->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    lblERROR->setPalette(palette);
}
