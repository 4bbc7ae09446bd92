#pragma once

#include "document/ControlArrays.h"

#include <QString>

class ListBox;
class QLabel;
class QPushButton;
class TextBox;

// The one wheel of the main window. The controls are the storage: inputs hold the typed text,
// lists their positions, the mode buttons their captions, results the formatted text.
struct WheelDocument {
    ControlArray<TextBox*, Input, 11> txtBOX;
    ControlArray<TextBox*, Result, 11> txtVALUE;
    ControlArray<ListBox*, List, 5> cboBOX;
    QPushButton* cmdHUB = nullptr;
    QPushButton* cmdRIM = nullptr;
    QLabel* lblERROR = nullptr;

    // The number an input stands for, read through LeadingNumber each time.
    double inputNumber(Input input) const;
    // The value of the chosen item; a list with nothing chosen is a run-time error.
    long listValue(List list) const;
    void setResult(Result result, const QString& text) const;

    QString statusText() const;
    void setStatusText(const QString& text) const;
    bool statusIsError() const;
    void setStatusIsError(bool isError) const;
};
