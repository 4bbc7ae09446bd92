#pragma once

#include <QString>

#include <array>

class ListBox;
class QLabel;
class QPushButton;
class TextBox;

// The one wheel of the main window. The controls are the storage: inputs hold the typed text,
// lists their positions, the mode buttons their captions, results the formatted text.
struct WheelDocument {
    std::array<TextBox*, 11> txtBOX{};    // 1 description, 2..10 numeric inputs
    std::array<TextBox*, 11> txtVALUE{};  // 0..10 results
    std::array<ListBox*, 5> cboBOX{};     // 1..4
    QPushButton* cmdHUB = nullptr;
    QPushButton* cmdRIM = nullptr;
    QLabel* lblERROR = nullptr;

    // The number an input stands for, read through LeadingNumber each time.
    double inputNumber(int index) const;
    // The value of the chosen item; a list with nothing chosen is a run-time error.
    long listValue(int index) const;
    void setResult(int index, const QString& text) const;

    QString statusText() const;
    void setStatusText(const QString& text) const;
    bool statusIsError() const;
    void setStatusIsError(bool isError) const;
};
