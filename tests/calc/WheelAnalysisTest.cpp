#include "calc/WheelAnalysis.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using calc::AnalysisInputs;
using calc::WheelFigures;
using calc::WheelSide;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kTolerance = 1e-9;

// What one side must come to; kNone (or 0 for the order lengths) where there is no figure.
struct SideExpected {
    double centerToFlange;
    double geometricLength;
    double spokeLength;
    double spokeStretch;
    double bracingAngle;
    long orderLength;
    long seriesLength;
};

struct Expected {
    SideExpected left;
    SideExpected right;
    double tensionRatio;
    WheelSide higherSide;
    double typedTension;
    double balancedTension;
};

AnalysisInputs wheel(double rim, double overLocknuts, int count, double spokeDiameter,
                     calc::AnalysisSide left, calc::AnalysisSide right, double offset = 0) {
    AnalysisInputs inputs;
    inputs.rimDiameter = rim;
    inputs.overLocknuts = overLocknuts;
    inputs.spokeCount = count;
    inputs.spokeDiameter = spokeDiameter;
    inputs.sides = {left, right};
    inputs.rimOffset = offset;
    return inputs;
}

// The rear wheel of the worked example: 44 mm flanges, 19.5 and 35 mm locknut to flange on a
// 100 mm hub, 601 mm rim, 32 spokes of 1.81 mm, three-cross, 100 and 110 kg.
AnalysisInputs rearWheel(double offset = 0) {
    return wheel(601, 100, 32, 1.81, {44, 19.5, 3, 100}, {44, 35, 3, 110}, offset);
}

void compareFigure(const std::optional<double>& actual, double expected, const char* what) {
    if (std::isnan(expected)) {
        QVERIFY2(!actual.has_value(), what);
        return;
    }
    QVERIFY2(actual.has_value(), what);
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
    QCOMPARE(actual.spokes, count / 2.0);
}

}  // namespace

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

// The values are worked by hand from the spoke formula. For the dished rear's left side:
// (601/2)² + (44/2)² + 30.5² − (601·44/2)·cos(3·720°/32) = 90300.25 + 484 + 930.25 −
// 13222·0.3826834324 = 86654.66, whose square root is 294.3716 mm; the bracing angle is
// asin(30.5 / 294.3716) = 5.947°; the stretch is 100 kg over pi·0.905²·21000 / 293.1716 kg/mm.
// The lateral shares 30.5/294.37 and 15/293.17 balance at 0.4938 left to right.
void WheelAnalysisTest::figures_data() {
    QTest::addColumn<AnalysisInputs>("inputs");
    QTest::addColumn<Expected>("expected");

    const SideExpected front{
        29.0, 287.67293690189456, 285.9368571374032, 0.5360797644913486, 5.785753962634119, 286,
        286};
    QTest::newRow("symmetric front, two-cross")
        << wheel(600, 100, 32, 1.80, {40, 21, 2, 100}, {40, 21, 2, 100})
        << Expected{front, front, 1.0, WheelSide::Right, 100, 100};

    QTest::newRow("dished rear") << rearWheel()
                                 << Expected{{30.5, 294.3716352797409, 292.6290654712246,
                                              0.542569808516283, 5.947118929718871, 293, 292},
                                             {15.0, 293.1712974649271, 291.3769142740454,
                                              0.5943831908816913, 2.9327977107670327, 291, 292},
                                             0.49381687987651224,
                                             WheelSide::Right,
                                             110,
                                             54.319856786416345};

    const SideExpected radial{
        28.0, 278.41156585170813, 276.83339792895777, 0.37816792275037586, 5.772025329305228, 277,
        276};
    QTest::newRow("radial front") << wheel(590, 100, 28, 2.00, {36, 22, 0, 90}, {36, 22, 0, 90})
                                  << Expected{radial, radial, 1.0, WheelSide::Right, 90, 90};

    // A flange in the rim's plane braces nothing: no angle, and no balance for the pair.
    QTest::newRow("zero centre-to-flange on the left")
        << wheel(600, 100, 36, 1.80, {40, 50, 3, 100}, {40, 20, 3, 100})
        << Expected{
               {0.0, 290.51678092667896, 288.775379447503, 0.5414014791759669, kNone, 289, 288},
               {30.0, 292.06163733020463, 290.31734494529104, 0.5442923849136304, 5.895709142377368,
                290, 290},
               kNone,
               WheelSide::Right,
               0,
               kNone};

    // Holes 3 mm towards the left: 27.5 and 18 mm centre to flange, less dish to balance.
    QTest::newRow("offset rim") << rearWheel(3)
                                << Expected{{27.5, 294.07594198993695, 292.33391941802995,
                                             0.5420225719069999, 5.365754932019337, 292, 292},
                                            {18.0, 293.3400921409632, 291.54536532480387,
                                             0.5947268161593036, 3.5180064683166656, 292, 292},
                                            0.6561873957146905,
                                            WheelSide::Right,
                                            110,
                                            72.18061352861596};

    // Dished the other way: the left side takes the higher tension and the right one is
    // balanced against it.
    QTest::newRow("left side higher")
        << wheel(601, 130, 32, 1.81, {44, 45, 3, 120}, {44, 20, 3, 80})
        << Expected{{20.0, 293.46960601954805, 291.62052550114726, 0.6490805184008079,
                     3.9077452970556927, 292, 292},
                    {45.0, 296.2252684314233, 294.5884681843665, 0.4368002470568169,
                     8.737712195000384, 295, 294},
                    2.229069171041516,
                    WheelSide::Left,
                    120,
                    53.834130209575726};
}

void WheelAnalysisTest::figures() {
    QFETCH(AnalysisInputs, inputs);
    QFETCH(Expected, expected);

    const std::optional<WheelFigures> figures = calc::AnalyseWheel(inputs);
    QVERIFY(figures.has_value());
    compareSide(figures->sides[0], expected.left, inputs.spokeCount);
    compareSide(figures->sides[1], expected.right, inputs.spokeCount);
    compareFigure(figures->tensionRatio, expected.tensionRatio, "tension ratio");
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

    AnalysisInputs rimSmall = rearWheel();
    rimSmall.rimDiameter = 44;
    QTest::newRow("rim not larger than the flange") << rimSmall;

    AnalysisInputs rightFlange = rearWheel();
    rightFlange.sides[1].flangeDiameter = 700;
    QTest::newRow("right flange larger than the rim, left side valid") << rightFlange;

    AnalysisInputs locknut = rearWheel();
    locknut.sides[1].locknutToFlange = 50.001;
    QTest::newRow("locknut to flange beyond half the hub") << locknut;

    QTest::newRow("offset beyond the right flange") << rearWheel(-15.5);
    QTest::newRow("offset beyond the left flange") << rearWheel(30.6);

    AnalysisInputs noSpokes = rearWheel();
    noSpokes.spokeCount = 0;
    QTest::newRow("no spokes") << noSpokes;

    AnalysisInputs noDiameter = rearWheel();
    noDiameter.spokeDiameter = 0;
    QTest::newRow("spoke without a diameter") << noDiameter;

    QTest::newRow("a new wheel, all zeros") << AnalysisInputs{};
}

void WheelAnalysisTest::refusedWheelsGiveNoFigure() {
    QFETCH(AnalysisInputs, inputs);
    QVERIFY(!calc::AnalyseWheel(inputs).has_value());
}

void WheelAnalysisTest::noBalanceWithoutATensionToBalance_data() {
    QTest::addColumn<double>("rightTension");
    QTest::addColumn<double>("leftTension");

    QTest::newRow("nothing typed") << 0.0 << 0.0;
    QTest::newRow("only the lower side typed") << 0.0 << 100.0;
    QTest::newRow("negative tension") << -110.0 << 100.0;
}

// The ratio is the wheel's; the balanced tension needs a tension on the side that takes more.
void WheelAnalysisTest::noBalanceWithoutATensionToBalance() {
    QFETCH(double, rightTension);
    QFETCH(double, leftTension);
    AnalysisInputs inputs = rearWheel();
    inputs.sides[0].tension = leftTension;
    inputs.sides[1].tension = rightTension;

    const std::optional<WheelFigures> figures = calc::AnalyseWheel(inputs);
    QVERIFY(figures.has_value());
    compareFigure(figures->tensionRatio, 0.49381687987651224, "tension ratio");
    QVERIFY(!figures->balance.has_value());
}

void WheelAnalysisTest::orderLengths_data() {
    QTest::addColumn<double>("length");
    QTest::addColumn<long>("millimetre");
    QTest::addColumn<long>("series");

    QTest::newRow("just below a whole number") << 291.9999 << 292L << 292L;
    QTest::newRow("a whole odd number") << 293.0 << 293L << 292L;
    QTest::newRow("just above an odd number") << 293.0001 << 293L << 294L;
    QTest::newRow("halfway takes the shorter") << 292.5 << 292L << 292L;
    QTest::newRow("just past halfway") << 292.5000001 << 293L << 292L;
    QTest::newRow("nearer the upper even") << 293.6 << 294L << 294L;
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
        << wheel(6, 4, 24, 1.80, {2, 1, 0, 0}, {2, 1, 0, 0});
    // A rim typed as 1E+100 mm still computes, but no whole number holds the length.
    AnalysisInputs huge = rearWheel();
    huge.rimDiameter = 1e100;
    QTest::newRow("too long for a whole number") << huge;
}

void WheelAnalysisTest::lengthsBeyondTheSeriesAreNotOrdered() {
    QFETCH(AnalysisInputs, inputs);
    const std::optional<WheelFigures> figures = calc::AnalyseWheel(inputs);
    QVERIFY(figures.has_value());
    QVERIFY(!figures->sides[0].orderLength.has_value());
    QVERIFY(!figures->sides[0].seriesLength.has_value());
    QVERIFY(figures->sides[0].spokeLength > 0);
}

QTEST_APPLESS_MAIN(WheelAnalysisTest)
#include "WheelAnalysisTest.moc"
