#pragma once

#include <array>
#include <optional>

// The build figures of a wheel beyond the eleven results: per side the geometric spoke length,
// the bracing angle and the lengths to order, and for the pair the tension ratio at which the
// lateral forces of the two sides balance. Plain numbers in, plain numbers out; the spoke chain
// runs through the calculator, so that a wheel the calculator refuses gets no figure at all.
namespace calc {

enum class WheelSide { Left = 0, Right = 1 };

// One side as the recalculation reads it.
struct AnalysisSide {
    double flangeDiameter = 0;   // mm
    double locknutToFlange = 0;  // mm
    int lacing = 0;              // crossings, 0 radial
    double tension = 0;          // kg, as typed
};

struct AnalysisInputs {
    double rimDiameter = 0;               // mm, from the rim-diameter rule
    double overLocknuts = 0;              // mm
    int spokeCount = 0;                   // the whole wheel
    double spokeDiameter = 0;             // mm
    std::array<AnalysisSide, 2> sides{};  // left, right
    // Spoke holes off the rim's centre plane, positive towards the left: the left side's
    // centre-to-flange distance shrinks by it and the right side's grows by it.
    double rimOffset = 0;  // mm
};

struct SideFigures {
    double centerToFlange = 0;   // mm, with the rim offset
    double geometricLength = 0;  // mm, before the spoke-hole and stretch corrections
    double spokeLength = 0;      // mm, as the window shows it: less half the hole and the stretch
    double spokeStretch = 0;     // mm
    // The angle between the spoke and the wheel's plane, in degrees; none for a side whose
    // flange lies in the rim's plane (it does not brace the wheel).
    std::optional<double> bracingAngle;
    // The spoke length to order, to the whole millimetre and in the 2-mm series; none when the
    // spoke would be shorter than the series' shortest length or too long for a whole number.
    std::optional<long> orderLength;
    std::optional<long> seriesLength;
    double spokes = 0;  // on this side: half the spoke count
};

// The balanced tension of the side that takes less, for the tension typed on the other.
struct TensionBalance {
    WheelSide higherSide = WheelSide::Right;
    double typedTension = 0;     // kg, typed on the higher side
    double balancedTension = 0;  // kg, for the lower side
};

struct WheelFigures {
    std::array<SideFigures, 2> sides{};  // left, right
    // Left tension over right tension when the lateral forces balance; none when a side does
    // not brace the wheel.
    std::optional<double> tensionRatio;
    // None without a ratio or without a positive tension typed on the higher side.
    std::optional<TensionBalance> balance;
};

// The figures of the wheel; none when the calculator refuses it (the status would be red).
std::optional<WheelFigures> AnalyseWheel(const AnalysisInputs& inputs);

// Lengths to order: the nearest whole millimetre and the nearest even millimetre. A length
// halfway between two takes the shorter: a spoke a little short still takes its nipple, one a
// little long may bottom out in it.
long NearestMillimetre(double length);
long NearestOfTwoMillimetreSeries(double length);

}  // namespace calc
