#pragma once

#include <QString>
#include <QStringList>

// The rear wheel the tests, benchmarks and the printing tool work with: 32 spokes of
// "1.80 mm DB 14/15/14 gauge", three-cross on both sides (position 2 in every list), a front hub
// mode and the rim measured by two diameters, shown with two decimal places.
namespace WorkedExample {

constexpr int ListPosition = 2;

// txtBOX(2..10): flange diameters, locknut to flange, over-locknuts, rim measurements, tensions.
inline const QStringList Inputs = {"44", "44", "19.5", "35", "100", "600", "602", "100", "110"};

// txtVALUE(0..10) at two decimal places.
inline const QStringList Results = {"292.63", "291.38", "0.54",   "0.59",  "30.50", "15.00",
                                    "601.00", "184.31", "185.07", "23.01", "23.11"};

// A description long enough to wrap on the printed page.
inline const QString LongDescription = QStringLiteral(
    "Rear wheel for the touring bike: 36 mm box-section rim, double-butted spokes, brass "
    "nipples; tension checked by ear.");

}  // namespace WorkedExample
