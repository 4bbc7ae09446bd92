#pragma once

#include <QString>

#include <functional>

namespace calc {

// Reports a run-time error; true asks for the failed step to run again.
using ErrorReporter =
    std::function<bool(long number, const QString& description, const QString& procedure)>;

// The rim diameter at the nipple seats: the mean of two diameters, or the outer circumference
// over pi less twice the depth to the nipple seat. An overflow is reported under
// "funRimDiameter"; Ignore gives 0.
double RimDiameter(double rVal1, double rVal2, bool bCircumference, const ErrorReporter& report);

}  // namespace calc
