#pragma once

#include "calc/WheelAnalysis.h"

#include <QByteArray>
#include <QString>

#include <optional>

class frmLacewright;

// What --results prints for a wheel the window has read and recalculated: the eleven results
// and the status as the window shows them, then the build figures (taking the rim offset).
namespace ResultsOutput {

struct Wheel {
    const frmLacewright& form;
    std::optional<calc::WheelFigures> figures;  // with the rim offset; none while red
    double rimOffset = 0;                       // mm, positive towards the left
};

// For people: one line per result with the left and right values side by side, in the
// window's number format.
QString Text(const Wheel& wheel);

// For programs: one JSON object on one line. The inputs as the window reads them, the results
// as the window shows them, the figures at full precision, or rounded to `decimals` places.
QByteArray Json(const Wheel& wheel, std::optional<short> decimals);

}  // namespace ResultsOutput
