/*
 * Checks the analysis of a whole wheel: the figures of both sides, the tension ratio and balance
 * between them, and the rounding of spoke lengths to lengths that can be ordered. The inputs and
 * expected figures of the main table come from the shared AnalysisTable, where NaN stands for a
 * figure that must be missing. Other tests start from its RearWheel and change one thing at a
 * time. An impossible wheel must give no result at all, while a possible one may still lack single
 * figures, such as the balance or an order length.
 */
#include "calc/WheelAnalysis.h"
#include "tests/support/AnalysisTable.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using calc::AnalysisInputs;
using calc::WheelFigures;
using calc::WheelSide;

namespace {

constexpr double kTolerance = 1e-9;

using AnalysisTable::Expected;
using AnalysisTable::RearWheel;
using AnalysisTable::SideExpected;
using AnalysisTable::Wheel;

// Expected values are plain doubles, so NaN serves as the mark for "no value": the optional must
// then be empty. A NaN held inside the optional would fail here.
void compareFigure(const std::optional<double>& actual, double expected, const char* what) {
    if (std::isnan(expected)) {
        QVERIFY2(!actual.has_value(), what);
        return;
    }
    QVERIFY2(actual.has_value(), what);
    // The message is spelled out with 17 digits, enough to tell any two doubles apart, since a
    // difference near the tolerance would not show in a shorter form.
    QVERIFY2(std::abs(*actual - expected) < kTolerance,
             qPrintable(QStringLiteral("%1: %2, expected %3")
                            .arg(QLatin1String(what))
                            .arg(*actual, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

void compareSide(const calc::SideFigures& actual, const SideExpected& expected, int count) {
    compareFigure(actual.centerToFlange, expected.centerToFlange, "centre to flange");
    compareFigure(actual.geometricLength, expected.geometricLength, "geometric length");
    compareFigure(actual.spokeLength, expected.spokeLength, "spoke length");
    compareFigure(actual.spokeStretch, expected.spokeStretch, "spoke stretch");
    compareFigure(actual.bracingAngle, expected.bracingAngle, "bracing angle");
    QCOMPARE(actual.orderLength, std::optional<long>(expected.orderLength));
    QCOMPARE(actual.seriesLength, std::optional<long>(expected.seriesLength));
    // Divided as a double: a wheel with 33 spokes counts 16.5 a side, not 16.
    QCOMPARE(actual.spokes, count / 2.0);
}

}  // namespace

// Qt needs these to carry the two types in test table columns. They have to stand at global scope,
// outside the unnamed namespace, and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(AnalysisInputs)
Q_DECLARE_METATYPE(Expected)

class WheelAnalysisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figures_data();
    void figures();
    void refusedWheelsGiveNoFigure_data();
    void refusedWheelsGiveNoFigure();
    void noBalanceWithoutATensionToBalance_data();
    void noBalanceWithoutATensionToBalance();
    void orderLengths_data();
    void orderLengths();
    void lengthsBeyondTheSeriesAreNotOrdered_data();
    void lengthsBeyondTheSeriesAreNotOrdered();
};

void WheelAnalysisTest::figures_data() {
    QTest::addColumn<AnalysisInputs>("inputs");
    QTest::addColumn<Expected>("expected");
    for (const AnalysisTable::Row& row : AnalysisTable::Rows()) {
        QTest::newRow(qPrintable(row.name)) << row.inputs << row.expected;
    }
}

void WheelAnalysisTest::figures() {
    QFETCH(AnalysisInputs, inputs);
    QFETCH(Expected, expected);

    const std::optional<WheelFigures> figures = calc::AnalyseWheel(inputs);
    // Has to be checked in the slot itself. On failure QVERIFY returns from the function it stands
    // in, which keeps the lines below from reading an empty optional.
    QVERIFY(figures.has_value());
    compareSide(figures->sides[0], expected.left, inputs.spokeCount);
    compareSide(figures->sides[1], expected.right, inputs.spokeCount);
    compareFigure(figures->tensionRatio, expected.tensionRatio, "tension ratio");
    // The ratio is compared before this point because it exists even for rows without a balance.
    if (std::isnan(expected.balancedTension)) {
        QVERIFY(!figures->balance.has_value());
        return;
    }
    QVERIFY(figures->balance.has_value());
    QCOMPARE(figures->balance->higherSide, expected.higherSide);
    QCOMPARE(figures->balance->typedTension, expected.typedTension);
    compareFigure(figures->balance->balancedTension, expected.balancedTension, "balanced tension");
}

void WheelAnalysisTest::refusedWheelsGiveNoFigure_data() {
    QTest::addColumn<AnalysisInputs>("inputs");

    // Each wheel below is the same valid one with a single input spoilt, so a refusal can only
    // come from that input.
    AnalysisInputs rimSmall = RearWheel();
    rimSmall.rimDiameter = 44;
    QTest::newRow("rim not larger than the flange") << rimSmall;

    AnalysisInputs rightFlange = RearWheel();
    // One bad side refuses the whole wheel; the valid left side must not come back alone.
    rightFlange.sides[1].flangeDiameter = 700;
    QTest::newRow("right flange larger than the rim, left side valid") << rightFlange;

    AnalysisInputs locknut = RearWheel();
    locknut.sides[1].locknutToFlange = 50.001;
    QTest::newRow("locknut to flange beyond half the hub") << locknut;

    // The sign of the offset decides which flange it uses up: negative the right one, positive the
    // left one.
    QTest::newRow("offset beyond the right flange") << RearWheel(-15.5);
    QTest::newRow("offset beyond the left flange") << RearWheel(30.6);

    AnalysisInputs noSpokes = RearWheel();
    noSpokes.spokeCount = 0;
    QTest::newRow("no spokes") << noSpokes;

    AnalysisInputs noDiameter = RearWheel();
    noDiameter.spokeDiameter = 0;
    QTest::newRow("spoke without a diameter") << noDiameter;

    // A wheel with nothing entered has to come back as no result, not as a set of zero figures.
    QTest::newRow("a new wheel, all zeros") << AnalysisInputs{};
}

void WheelAnalysisTest::refusedWheelsGiveNoFigure() {
    QFETCH(AnalysisInputs, inputs);
    QVERIFY(!calc::AnalyseWheel(inputs).has_value());
}

void WheelAnalysisTest::noBalanceWithoutATensionToBalance_data() {
    QTest::addColumn<double>("rightTension");
    QTest::addColumn<double>("leftTension");

    // The right side is the one that takes more tension on this wheel, so a left tension of 100
    // alone gives nothing to balance from, and a negative right tension counts as none.
    QTest::newRow("nothing typed") << 0.0 << 0.0;
    QTest::newRow("only the lower side typed") << 0.0 << 100.0;
    QTest::newRow("negative tension") << -110.0 << 100.0;
}

// The ratio is the wheel's; the balanced tension needs a tension on the side that takes more.
void WheelAnalysisTest::noBalanceWithoutATensionToBalance() {
    QFETCH(double, rightTension);
    QFETCH(double, leftTension);
    AnalysisInputs inputs = RearWheel();
    inputs.sides[0].tension = leftTension;
    inputs.sides[1].tension = rightTension;

    const std::optional<WheelFigures> figures = calc::AnalyseWheel(inputs);
    QVERIFY(figures.has_value());
    // The same ratio is expected in all three rows, whatever the tensions, so it must come from
    // the shape of the wheel alone.
    compareFigure(figures->tensionRatio, 0.49381687987651224, "tension ratio");
    QVERIFY(!figures->balance.has_value());
}

void WheelAnalysisTest::orderLengths_data() {
    QTest::addColumn<double>("length");
    QTest::addColumn<long>("millimetre");
    QTest::addColumn<long>("series");

    QTest::newRow("just below a whole number") << 291.9999 << 292L << 292L;
    QTest::newRow("a whole odd number") << 293.0 << 293L << 292L;
    // Shows that the series length is taken from the exact length and not from the rounded one:
    // 293.0001 rounds to 293, which would lead to 292, but it lies nearer to 294.
    QTest::newRow("just above an odd number") << 293.0001 << 293L << 294L;
    // A tie goes to the shorter spoke in both roundings: 292.5 gives 292 here, and 293, midway
    // between 292 and 294, gives 292 in the row for a whole odd number.
    QTest::newRow("halfway takes the shorter") << 292.5 << 292L << 292L;
    QTest::newRow("just past halfway") << 292.5000001 << 293L << 292L;
    QTest::newRow("nearer the upper even") << 293.6 << 294L << 294L;
    // The rounding functions accept a length that comes to 0. Leaving out lengths that are too
    // short is up to the analysis, as the next test shows.
    QTest::newRow("short spoke") << 0.4 << 0L << 0L;
}

void WheelAnalysisTest::orderLengths() {
    QFETCH(double, length);
    QFETCH(long, millimetre);
    QFETCH(long, series);
    QCOMPARE(calc::NearestMillimetre(length), millimetre);
    QCOMPARE(calc::NearestOfTwoMillimetreSeries(length), series);
}

void WheelAnalysisTest::lengthsBeyondTheSeriesAreNotOrdered_data() {
    QTest::addColumn<AnalysisInputs>("inputs");
    // Radial, sqrt(2² + 1²) less the half hole: 1.04 mm, shorter than the series' 2 mm.
    QTest::newRow("shorter than the shortest spoke")
        << Wheel(6, 4, 24, 1.80, {2, 1, 0, 0}, {2, 1, 0, 0});
    // A rim typed as 1E+100 mm still computes, but no whole number holds the length.
    AnalysisInputs huge = RearWheel();
    huge.rimDiameter = 1e100;
    QTest::newRow("too long for a whole number") << huge;
}

void WheelAnalysisTest::lengthsBeyondTheSeriesAreNotOrdered() {
    QFETCH(AnalysisInputs, inputs);
    const std::optional<WheelFigures> figures = calc::AnalyseWheel(inputs);
    QVERIFY(figures.has_value());
    // Only the order lengths go missing. The wheel is still analysed and its exact length is still
    // given.
    QVERIFY(!figures->sides[0].orderLength.has_value());
    QVERIFY(!figures->sides[0].seriesLength.has_value());
    QVERIFY(figures->sides[0].spokeLength > 0);
}

// Runs without any application object, which is enough for plain calculations.
QTEST_APPLESS_MAIN(WheelAnalysisTest)
#include "WheelAnalysisTest.moc"
