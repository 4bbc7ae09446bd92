#pragma once

#include <QString>

#include <functional>

class clsLacewright;
struct WheelDocument;

// The rim-diameter rule as the form offers it: two measurements and the rim mode.
using RimDiameterRule = std::function<double(double rVal1, double rVal2, bool bCircumference)>;

// What one pass of the recalculation reads besides the document.
struct RecalculationContext {
    clsLacewright& calculator;
    const QString& format;  // msFormat
    bool windowVisible;
    bool pRim;
    const RimDiameterRule& rimDiameter;
};

// Reads every input, computes both sides and writes the eleven results and the status. Every
// step runs in the error trap of "subCalculate"; an ignored error ends the pass at once, and
// the answer is then false.
bool RunRecalculation(const WheelDocument& document, const RecalculationContext& context);
