#pragma once

#include "document/ControlArrays.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// The rear wheel the tests, benchmarks and the printing tool work with: 32 spokes of
// "1.80 mm DB 14/15/14 gauge", three-cross on both sides (position 2 in every list), a front hub
// mode and the rim measured by two diameters, shown with two decimal places.
namespace WorkedExample {

constexpr int ListPosition = 2;

// The numeric inputs in the order of kNumericInputs (the order of the wheel file): flange
// diameters, locknut to flange, over-locknuts, rim measurements, tensions.
inline const QStringList Inputs = {"44", "44", "19.5", "35", "100", "600", "602", "100", "110"};

// The results at two decimal places, in the order of kAllResults.
inline const QStringList Results = {"292.63", "291.38", "0.54",   "0.59",  "30.50", "15.00",
                                    "601.00", "184.31", "185.07", "23.01", "23.11"};

// The text of one numeric input, of one result.
inline QString InputText(Input input) {
    const auto* at = std::find(kNumericInputs.begin(), kNumericInputs.end(), input);
    return Inputs.at(at - kNumericInputs.begin());
}
inline QString ResultText(Result result) {
    const auto* at = std::find(kAllResults.begin(), kAllResults.end(), result);
    return Results.at(at - kAllResults.begin());
}

// A description long enough to wrap on the printed page.
inline const QString LongDescription = QStringLiteral(
    "Rear wheel for the touring bike: 36 mm box-section rim, double-butted spokes, brass "
    "nipples; tension checked by ear.");

}  // namespace WorkedExample
