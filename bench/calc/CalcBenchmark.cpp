/*
 * Times the arithmetic of one dished wheel at three levels: through the stateful calculator
 * object, as plain inline formulas, and through the analysis of the whole wheel. The constants at
 * the top feed all three. Inputs are set up before the timed loops, and results go to
 * DoNotOptimize so that the compiler cannot drop the work as unused.
 */
#include "calc/WheelAnalysis.h"
#include "calc/clsLacewright.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

struct Side {
    double flangeDiameter;
    double locknutToFlange;
    std::int16_t lacingPattern;
    double spokeDiameter;
    double tension;
};

constexpr double kRimDiameter = 601;
constexpr double kOverLocknuts = 130;
constexpr std::int16_t kSpokeCount = 32;
// The sides differ in their distance to the locknut, which makes the dish: half of 130 is 65, so
// the centers lie 65 - 19.5 = 45.5 and 65 - 37.5 = 27.5 from the flanges.
constexpr Side kLeft{44, 19.5, 3, 1.81, 100};
constexpr Side kRight{44, 37.5, 3, 2.0, 120};

// The calculator's share of one recalculation: both center-to-flange distances, the four
// results of each side, then the status text and the flag.
void FullRecalculation(benchmark::State& state) {
    clsLacewright calculator;
    calculator.SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    calculator.ModulasOfElasticity(calc::kModulusOfElasticity);
    for (auto _ : state) {
        const double centers[2] = {
            calculator.CenterToFlange(kOverLocknuts, kLeft.locknutToFlange),
            calculator.CenterToFlange(kOverLocknuts, kRight.locknutToFlange)};
        // Walks centers in step with the sides, so both lists must keep the order left, right.
        int index = 0;
        for (const Side& side : {kLeft, kRight}) {
            const double length =
                calculator.SpokeLength(kRimDiameter, side.flangeDiameter, centers[index++],
                                       side.lacingPattern, kSpokeCount);
            const double elasticity = calculator.TorsionalElasticity(length, side.spokeDiameter);
            benchmark::DoNotOptimize(calculator.SpokeStretch(side.tension, elasticity));
            benchmark::DoNotOptimize(calculator.TorsionalStiffness(
                side.flangeDiameter, side.lacingPattern, kSpokeCount, elasticity));
        }
        benchmark::DoNotOptimize(calculator.Error_Description());
        benchmark::DoNotOptimize(calculator.Error());
    }
}
BENCHMARK(FullRecalculation);

// The same arithmetic written inline, with no checks and no error state: the floor.
void BareFormulas(benchmark::State& state) {
    for (auto _ : state) {
        double rim = kRimDiameter;
        // The other operands are compile-time constants. Making the rim opaque keeps the compiler
        // from working out the length, and what follows from it, before the run.
        benchmark::DoNotOptimize(rim);
        const double centers[2] = {kOverLocknuts / 2 - kLeft.locknutToFlange,
                                   kOverLocknuts / 2 - kRight.locknutToFlange};
        int index = 0;
        for (const Side& side : {kLeft, kRight}) {
            // Three crosses of 32 spokes give 4π · 3 / 32 = 1.178 radians, or 67.5 degrees: three
            // steps of 22.5 between the 16 holes of a flange.
            const double angle = 4 * kPi * side.lacingPattern / kSpokeCount;
            const double F = side.flangeDiameter;
            const double C = centers[index++];
            // The law of cosines in the wheel's plane, with the sideways offset C added, less half
            // the spoke hole. On the left the root is about 296.3.
            const double length = std::sqrt(rim / 2 * (rim / 2) + F / 2 * (F / 2) + C * C -
                                            rim * F / 2 * std::cos(angle)) -
                                  calc::kSpokeHoleDiameter / 2;
            const double d = side.spokeDiameter;
            const double elasticity = kPi * (d / 2 * (d / 2)) * calc::kModulusOfElasticity / length;
            benchmark::DoNotOptimize(side.tension / elasticity);
            benchmark::DoNotOptimize(F / 2 * std::sin(angle) * kPi / 180 *
                                     (static_cast<double>(kSpokeCount) / 2) * (F / 2) * elasticity /
                                     1000);
        }
    }
}
BENCHMARK(BareFormulas);

// The build figures of a dished rear wheel: the calculator's chain again, the bracing angles,
// the lengths to order and the balanced tension. The window computes them once per pass.
void WheelFigures(benchmark::State& state) {
    calc::AnalysisInputs inputs;
    inputs.rimDiameter = kRimDiameter;
    inputs.overLocknuts = kOverLocknuts;
    inputs.spokeCount = kSpokeCount;
    // One spoke diameter serves both sides here, the left's 1.81; the right's 2.0 plays no part in
    // this measure.
    inputs.spokeDiameter = kLeft.spokeDiameter;
    inputs.sides = {calc::AnalysisSide{kLeft.flangeDiameter, kLeft.locknutToFlange,
                                       kLeft.lacingPattern, kLeft.tension},
                    calc::AnalysisSide{kRight.flangeDiameter, kRight.locknutToFlange,
                                       kRight.lacingPattern, kRight.tension}};
    for (auto _ : state) {
        // Treats the inputs as changed on each pass, so the analysis cannot be moved out of the
        // loop.
        benchmark::DoNotOptimize(inputs);
        benchmark::DoNotOptimize(calc::AnalyseWheel(inputs));
    }
}
BENCHMARK(WheelFigures);

}  // namespace

BENCHMARK_MAIN();
