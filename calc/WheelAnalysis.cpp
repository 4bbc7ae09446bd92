#include "calc/WheelAnalysis.h"

#include "calc/CheckedArithmetic.h"
#include "calc/clsLacewright.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace calc {
namespace {

constexpr std::size_t kLeft = 0;
constexpr std::size_t kRight = 1;
// The shortest length of the 2-mm series; below it there is nothing to order.
constexpr double kShortestOrderable = 2;
// Beyond this a length no longer rounds to a whole number that can be held.
constexpr double kLongestOrderable = 1e15;

// The lateral share of a spoke's tension: the sine of its bracing angle.
Checked lateralShare(const SideFigures& side) {
    return Checked(side.centerToFlange) / side.geometricLength;
}

std::optional<double> bracingAngle(const SideFigures& side) {
    if (!(side.centerToFlange > 0)) {
        return std::nullopt;
    }
    try {
        return std::asin(lateralShare(side).value()) * 180 / std::numbers::pi;
    } catch (const ArithmeticFailure&) {
        return std::nullopt;
    }
}

std::optional<double> tensionRatio(const WheelFigures& wheel) {
    const SideFigures& left = wheel.sides[kLeft];
    const SideFigures& right = wheel.sides[kRight];
    if (!(left.centerToFlange > 0 && right.centerToFlange > 0)) {
        return std::nullopt;
    }
    try {
        return (lateralShare(right) / lateralShare(left)).value();
    } catch (const ArithmeticFailure&) {
        return std::nullopt;
    }
}

// The side with the smaller lateral share takes the higher tension; with equal shares the
// right side's typed tension is the one balanced against.
std::optional<TensionBalance> tensionBalance(double ratio, const AnalysisInputs& inputs) {
    TensionBalance balance;
    balance.higherSide = ratio > 1 ? WheelSide::Left : WheelSide::Right;
    balance.typedTension = inputs.sides[static_cast<std::size_t>(balance.higherSide)].tension;
    if (!(balance.typedTension > 0)) {
        return std::nullopt;
    }
    try {
        balance.balancedTension = balance.higherSide == WheelSide::Right
                                      ? (Checked(balance.typedTension) * ratio).value()
                                      : (Checked(balance.typedTension) / ratio).value();
    } catch (const ArithmeticFailure&) {
        return std::nullopt;
    }
    return balance;
}

}  // namespace

long NearestMillimetre(double length) {
    return std::lround(std::ceil(length - 0.5));
}

long NearestOfTwoMillimetreSeries(double length) {
    return 2 * std::lround(std::ceil(length / 2 - 0.5));
}

std::optional<WheelFigures> AnalyseWheel(const AnalysisInputs& inputs) {
    clsLacewright calculator;
    calculator.SpokeHoleDiameter(kSpokeHoleDiameter);
    calculator.ModulasOfElasticity(kModulusOfElasticity);
    const auto count = static_cast<std::int16_t>(inputs.spokeCount);

    // The same calls as the recalculation: both centre-to-flange distances first, then each
    // side's length and stretch; the first failure leaves the flag set.
    for (const AnalysisSide& side : inputs.sides) {
        (void)calculator.CenterToFlange(inputs.overLocknuts, side.locknutToFlange);
    }
    WheelFigures wheel;
    const std::array<double, 2> offsets{-inputs.rimOffset, inputs.rimOffset};
    for (std::size_t s = kLeft; s <= kRight; ++s) {
        const AnalysisSide& side = inputs.sides[s];
        SideFigures& figures = wheel.sides[s];
        figures.centerToFlange = inputs.overLocknuts / 2 - side.locknutToFlange + offsets[s];
        const double length =
            calculator.SpokeLength(inputs.rimDiameter, side.flangeDiameter, figures.centerToFlange,
                                   static_cast<std::int16_t>(side.lacing), count);
        const double elasticity = calculator.TorsionalElasticity(length, inputs.spokeDiameter);
        figures.spokeStretch = calculator.SpokeStretch(side.tension, elasticity);
        figures.geometricLength = length + kSpokeHoleDiameter / 2;
        figures.spokeLength = length - figures.spokeStretch;
        figures.spokes = static_cast<double>(inputs.spokeCount) / 2;
    }
    if (calculator.Error()) {
        return std::nullopt;
    }
    for (SideFigures& figures : wheel.sides) {
        figures.bracingAngle = bracingAngle(figures);
        if (figures.spokeLength >= kShortestOrderable && figures.spokeLength < kLongestOrderable) {
            figures.orderLength = NearestMillimetre(figures.spokeLength);
            figures.seriesLength = NearestOfTwoMillimetreSeries(figures.spokeLength);
        }
    }
    wheel.tensionRatio = tensionRatio(wheel);
    if (wheel.tensionRatio) {
        wheel.balance = tensionBalance(*wheel.tensionRatio, inputs);
    }
    return wheel;
}

}  // namespace calc
