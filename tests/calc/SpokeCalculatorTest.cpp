/*
 * Runs the spoke calculator and the rim diameter function through tables of inputs and checks both
 * the numbers and the error state left behind. A table row names an operation and its arguments,
 * run() turns that into the real call, and the test slot compares the result, the description and
 * the flag. The calculator carries state between calls: a failure sets a flag that makes later
 * calls return 0 until Error() is read, so the order of calls within a test matters.
 * calc::RimDiameter stands apart from that state and tells a callback about its overflows instead.
 */
#include "calc/RimDiameter.h"
#include "calc/clsLacewright.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = std::numeric_limits<double>::max();
// The smallest number above zero. It is not equal to 0, so it is no zero divisor, yet dividing by
// it can still overflow.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();
const QString kNoErrors = QStringLiteral("No Errors in calculations");

// The calculator as the main window sets it up.
clsLacewright loadedCalculator() {
    // A new calculator has neither constant set. Without these two calls lengths come out 1.2 mm
    // longer and the elasticity is 0, as freshCalculatorTakesNothingOff shows.
    clsLacewright calculator;
    calculator.SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    calculator.ModulasOfElasticity(calc::kModulusOfElasticity);
    return calculator;
}

// One call of an operation named in a table row; the integer parameters come as doubles.
double run(clsLacewright& calculator, const QString& operation, const QList<double>& a) {
    // A double holds every 16-bit integer exactly, so the trip through the table loses nothing.
    // Converting a value outside -32768 to 32767 is undefined in C++, so rows must keep counts and
    // patterns within that range.
    const auto i16 = [](double value) { return static_cast<std::int16_t>(value); };
    if (operation == QLatin1String("CenterToFlange")) {
        return calculator.CenterToFlange(a[0], a[1]);
    }
    if (operation == QLatin1String("SpokeLength")) {
        return calculator.SpokeLength(a[0], a[1], a[2], i16(a[3]), i16(a[4]));
    }
    if (operation == QLatin1String("TorsionalElasticity")) {
        return calculator.TorsionalElasticity(a[0], a[1]);
    }
    if (operation == QLatin1String("SpokeStretch")) {
        return calculator.SpokeStretch(a[0], a[1]);
    }
    if (operation == QLatin1String("TorsionalStiffness")) {
        return calculator.TorsionalStiffness(a[0], i16(a[1]), i16(a[2]), a[3]);
    }
    if (operation == QLatin1String("RimDiameter")) {
        // The third number is a yes or no: 0 takes the first two as diameters, anything else as
        // depth and circumference. The calculator takes no part, so its flag stays as it was.
        return calc::RimDiameter(a[0], a[1], a[2] != 0, {});
    }
    // Ends the program, so a misspelt operation can't pass for a failed calculation, whose
    // expected result is also a plain 0.
    qFatal("unknown operation in a test table");
}

// Every operation with a working set of arguments, for checking the flag's effect on each.
const QList<std::pair<QString, QList<double>>>& workingCalls() {
    // With the flag clear each of these gives a result other than 0, so a 0 from one of them
    // proves that the flag blocked it. The rim diameter is left out because it doesn't go through
    // the flag.
    static const QList<std::pair<QString, QList<double>>> calls = {
        {QStringLiteral("CenterToFlange"), {100, 19.5}},
        {QStringLiteral("SpokeLength"), {601, 44, 30.5, 3, 32}},
        {QStringLiteral("TorsionalElasticity"), {293, 1.81}},
        {QStringLiteral("SpokeStretch"), {100, 184}},
        {QStringLiteral("TorsionalStiffness"), {44, 3, 32, 184}},
    };
    return calls;
}

}  // namespace

class SpokeCalculatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row made by the slot of the same name with _data added, so
    // the two must be renamed together.
    void workedExamples_data();
    void workedExamples();
    void failures_data();
    void failures();
    void firstFailureWinsUntilErrorIsRead();
    void errorCanBeWritten();
    void freshCalculatorTakesNothingOff();
    void radialLacing();
    void neverANonFiniteResult();
    void rimDiameterOverflowRetriedThenIgnored_data();
    void rimDiameterOverflowRetriedThenIgnored();
};

void SpokeCalculatorTest::workedExamples_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<double>>("arguments");
    QTest::addColumn<double>("expected");
    // The spoke length and the elasticity pass on at full precision, as a recalculation does.
    const double length = 293.1716352797409;
    const double elasticity = 184.30808060157463;
    // Three crossings with 16 spokes a side give an angle of 3 * 360 / 16 = 67.5 degrees:
    // sqrt(300.5² + 22² - 2 * 300.5 * 22 * cos 67.5° + 30.5²) = 294.3716, less half the spoke
    // hole, 1.2.
    QTest::newRow("spoke length") << "SpokeLength" << QList<double>{601, 44, 30.5, 3, 32}
                                  << 293.1716;
    QTest::newRow("torsional elasticity")
        << "TorsionalElasticity" << QList<double>{length, 1.81} << 184.3081;
    // Tension over elasticity: 100 / 184.3081 = 0.5426.
    QTest::newRow("spoke stretch") << "SpokeStretch" << QList<double>{100, elasticity} << 0.5426;
    QTest::newRow("torsional stiffness")
        << "TorsionalStiffness" << QList<double>{44, 3, 32, elasticity} << 23.0145;
    // Half of 33 has to stay 16.5. Halved as an integer it would be 16, and the result would equal
    // the 23.0145 of the row above.
    QTest::newRow("odd spoke count halves exactly")
        << "TorsionalStiffness" << QList<double>{44, 3, 33, elasticity} << 23.3677;
    QTest::newRow("center to flange") << "CenterToFlange" << QList<double>{100, 19.5} << 30.5;
    QTest::newRow("locknut at half the width") << "CenterToFlange" << QList<double>{100, 50} << 0.0;
    // A negative length is a result, not an error: 0.0001 / 2 - 1.2 = -1.19995. Only the rim and
    // center checks refuse a wheel for its shape.
    QTest::newRow("rim equal to flange plus a hair")
        << "SpokeLength" << QList<double>{44.0001, 44, 0, 0, 32} << -1.19995;
    QTest::newRow("no center distance")
        << "SpokeLength" << QList<double>{601, 44, 0, 0, 32} << 277.3;
    QTest::newRow("rim from two diameters") << "RimDiameter" << QList<double>{600, 602, 0} << 601.0;
    // 1905 / pi = 606.3803, less the depth on both sides, 2 * 8.
    QTest::newRow("rim from circumference")
        << "RimDiameter" << QList<double>{8, 1905, 1} << 590.3803;
    QTest::newRow("depth 0 is circumference over pi")
        << "RimDiameter" << QList<double>{0, 1905, 1} << 1905 / 3.14159265358979;
    QTest::newRow("empty diameters") << "RimDiameter" << QList<double>{0, 0, 0} << 0.0;
    QTest::newRow("empty circumference") << "RimDiameter" << QList<double>{0, 0, 1} << 0.0;
    // 606.3803 - 2 * 400 = -193.6197: a depth that is too large gives a negative diameter and
    // raises nothing.
    QTest::newRow("depth beyond the circumference")
        << "RimDiameter" << QList<double>{400, 1905, 1} << -193.6197;
    // A result too small to tell from zero is no failure, so the flag has to stay clear here.
    QTest::newRow("tiny flange") << "TorsionalStiffness" << QList<double>{1e-200, 3, 32, 184}
                                 << 0.0;
}

void SpokeCalculatorTest::workedExamples() {
    QFETCH(QString, operation);
    QFETCH(QList<double>, arguments);
    QFETCH(double, expected);
    clsLacewright calculator = loadedCalculator();
    const double result = run(calculator, operation, arguments);
    // The expected values are mostly written to four decimals, so half a unit of the last one is
    // allowed.
    QVERIFY2(std::abs(result - expected) < 5e-5, qPrintable(QString::number(result, 'f', 8)));
    QCOMPARE(calculator.Error_Description(), kNoErrors);
    QVERIFY(!calculator.Error());
}

void SpokeCalculatorTest::failures_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<double>>("arguments");
    QTest::addColumn<QString>("description");
    const QString divide = QStringLiteral("Divide by Zero");
    const QString rim = QStringLiteral("Rim smaller than Flange Diameter");
    const QString center = QStringLiteral("Center to Flange less than Zero");
    const QString overflow = QStringLiteral("Overflow");
    // All three inputs are wrong here, and the description shows which check comes first: spoke
    // count, then rim, then center. The row with 32 spokes and the same rim and center settles the
    // order of the last two.
    QTest::newRow("no spokes before rim check")
        << "SpokeLength" << QList<double>{40, 44, -1, 3, 0} << divide;
    QTest::newRow("rim equal to flange")
        << "SpokeLength" << QList<double>{44, 44, 30, 3, 32} << rim;
    QTest::newRow("rim check before center check")
        << "SpokeLength" << QList<double>{40, 44, -1, 3, 32} << rim;
    QTest::newRow("center below zero")
        << "SpokeLength" << QList<double>{601, 44, -0.001, 3, 32} << center;
    QTest::newRow("spoke length zero") << "TorsionalElasticity" << QList<double>{0, 1.81} << divide;
    QTest::newRow("elasticity zero") << "SpokeStretch" << QList<double>{100, 0} << divide;
    // Minus zero compares equal to zero and must be caught as a zero divisor too.
    QTest::newRow("elasticity minus zero") << "SpokeStretch" << QList<double>{100, -0.0} << divide;
    QTest::newRow("locknut beyond half the width")
        << "CenterToFlange" << QList<double>{100, 50.001} << center;
    // The stiffness has its own wording, "Division by zero", unlike the "Divide by Zero" of the
    // length, elasticity and stretch. The two texts must not be merged.
    QTest::newRow("stiffness without spokes")
        << "TorsionalStiffness" << QList<double>{44, 3, 0, 184} << "Division by zero";
    QTest::newRow("radial stiffness without spokes")
        << "TorsionalStiffness" << QList<double>{44, 0, 0, 184} << "Division by zero";
    // The rim is larger by about 2e-11, so it passes the rim check. The squares under the root are
    // near 6e8, where neighbouring doubles lie about 1e-7 apart, so their rounding outweighs the
    // true difference and the sum falls below zero.
    QTest::newRow("rounding makes the root negative")
        << "SpokeLength" << QList<double>{48696.025845006414, 48696.02584500639, 0, 0, 32}
        << "Invalid procedure call or argument";
    QTest::newRow("huge rim") << "SpokeLength" << QList<double>{1e200, 44, 30, 3, 32} << overflow;
    QTest::newRow("infinite rim") << "SpokeLength" << QList<double>{kInf, 44, 30, 3, 32}
                                  << overflow;
    QTest::newRow("NaN rim") << "SpokeLength" << QList<double>{kNaN, 44, 30, 3, 32} << overflow;
    QTest::newRow("NaN center") << "SpokeLength" << QList<double>{601, 44, kNaN, 3, 32} << overflow;
    QTest::newRow("huge spoke") << "TorsionalElasticity" << QList<double>{293, 1e300} << overflow;
    QTest::newRow("NaN length") << "TorsionalElasticity" << QList<double>{kNaN, 1.81} << overflow;
    // The divisor is not zero, so this must be told apart from "Divide by Zero": the quotient
    // itself is out of range.
    QTest::newRow("stretch beyond range")
        << "SpokeStretch" << QList<double>{1e300, kTiny} << overflow;
    QTest::newRow("NaN tension") << "SpokeStretch" << QList<double>{kNaN, 184} << overflow;
    // 100 divided by infinity is 0, a finite number, so looking at the result alone would miss
    // this case.
    QTest::newRow("infinite elasticity") << "SpokeStretch" << QList<double>{100, kInf} << overflow;
    QTest::newRow("NaN width") << "CenterToFlange" << QList<double>{kNaN, 19.5} << overflow;
    QTest::newRow("infinite width") << "CenterToFlange" << QList<double>{kInf, 19.5} << overflow;
    QTest::newRow("huge flange") << "TorsionalStiffness" << QList<double>{kHuge, 3, 32, 184}
                                 << overflow;
    QTest::newRow("NaN elasticity")
        << "TorsionalStiffness" << QList<double>{44, 3, 32, kNaN} << overflow;
}

void SpokeCalculatorTest::failures() {
    QFETCH(QString, operation);
    QFETCH(QList<double>, arguments);
    QFETCH(QString, description);
    clsLacewright calculator = loadedCalculator();
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing at 0, so this
    // demands an exact zero.
    QCOMPARE(run(calculator, operation, arguments), 0.0);
    QCOMPARE(calculator.Error_Description(), description);
    // Reading the flag clears it, hence true and then false. The description outlives the reading.
    QVERIFY(calculator.Error());
    QVERIFY(!calculator.Error());
    QCOMPARE(calculator.Error_Description(), description);
}

void SpokeCalculatorTest::firstFailureWinsUntilErrorIsRead() {
    clsLacewright calculator = loadedCalculator();
    QCOMPARE(calculator.SpokeLength(601, 44, 30.5, 3, 0), 0.0);
    // Calls that would succeed on their own return 0 while the failure is unread.
    for (const auto& [operation, arguments] : workingCalls()) {
        QCOMPARE(run(calculator, operation, arguments), 0.0);
    }
    // On a clear flag this would report the rim, which equals the flange. The description has to
    // stay that of the first failure.
    QCOMPARE(calculator.SpokeLength(601, 601, 30.5, 3, 32), 0.0);
    QCOMPARE(calculator.Error_Description(), QStringLiteral("Divide by Zero"));
    QVERIFY(calculator.Error());
    QVERIFY(!calculator.Error());
    QCOMPARE(calculator.Error_Description(), QStringLiteral("Divide by Zero"));
    // With the flag read, the next successful call computes again and resets the description.
    QVERIFY(calculator.CenterToFlange(100, 19.5) == 30.5);
    QCOMPARE(calculator.Error_Description(), kNoErrors);
    QVERIFY(!calculator.Error());
}

void SpokeCalculatorTest::errorCanBeWritten() {
    clsLacewright calculator = loadedCalculator();
    // Setting the flag by hand blocks the operations just as a failure does, but leaves the
    // description alone.
    calculator.Error(true);
    for (const auto& [operation, arguments] : workingCalls()) {
        QCOMPARE(run(calculator, operation, arguments), 0.0);
    }
    QCOMPARE(calculator.Error_Description(), kNoErrors);
    calculator.Error(false);
    QVERIFY(calculator.CenterToFlange(100, 19.5) == 30.5);
    QVERIFY(!calculator.Error());
}

void SpokeCalculatorTest::freshCalculatorTakesNothingOff() {
    clsLacewright fresh;
    clsLacewright loaded = loadedCalculator();
    const double bare = fresh.SpokeLength(601, 44, 30.5, 3, 32);
    QCOMPARE(bare, loaded.SpokeLength(601, 44, 30.5, 3, 32) + 1.2);
    QCOMPARE(fresh.TorsionalElasticity(bare, 1.81), 0.0);
    QVERIFY(!fresh.Error());
    // Without a modulus the elasticity is 0 and no error; it only fails one step later, as the
    // divisor of the stretch.
    QCOMPARE(fresh.SpokeStretch(100, fresh.TorsionalElasticity(bare, 1.81)), 0.0);
    QCOMPARE(fresh.Error_Description(), QStringLiteral("Divide by Zero"));
    QVERIFY(fresh.Error());
}

void SpokeCalculatorTest::radialLacing() {
    clsLacewright calculator = loadedCalculator();
    const double D = 601, F = 44, C = 30.5;
    // With no crossings the angle is 0, so rim and flange radii simply subtract: sqrt(278.5² +
    // 30.5²) - 1.2 = 278.965.
    const double reduced =
        std::sqrt((D - F) / 2 * ((D - F) / 2) + C * C) - calc::kSpokeHoleDiameter / 2;
    QVERIFY(std::abs(calculator.SpokeLength(D, F, C, 0, 32) - reduced) < 1e-9);
    // Radial spokes give no torsional stiffness. That is a valid 0, so the flag must stay clear.
    QCOMPARE(calculator.TorsionalStiffness(F, 0, 32, 184.3), 0.0);
    QVERIFY(!calculator.Error());
    // Sixteen-bit counts and patterns at their limits still compute.
    const double longest = calculator.SpokeLength(D, F, C, INT16_MAX, INT16_MIN);
    QVERIFY(longest > 0);
    QVERIFY(!calculator.Error());
}

void SpokeCalculatorTest::neverANonFiniteResult() {
    const QList<double> values = {0,      -0.0,  1,     -1,     601,  kTiny, -kTiny,
                                  1e-300, 1e300, kHuge, -kHuge, kInf, -kInf, kNaN};
    const QList<std::int16_t> counts = {0, 1, -1, 3, 32, INT16_MAX, INT16_MIN};
    clsLacewright calculator = loadedCalculator();
    int failures = 0;
    const auto check = [&](double result) {
        // Reading the flag here also clears it. Otherwise one failure would turn the calls that
        // follow into zeros and hide what they compute.
        if (calculator.Error()) {
            QCOMPARE(result, 0.0);
            ++failures;
        }
        QVERIFY(std::isfinite(result));
    };
    for (double x : values) {
        for (double y : values) {
            check(calculator.CenterToFlange(x, y));
            check(calculator.TorsionalElasticity(x, y));
            check(calculator.SpokeStretch(x, y));
            check(calc::RimDiameter(x, y, true, {}));
            check(calc::RimDiameter(x, y, false, {}));
            for (std::int16_t n : counts) {
                check(calculator.SpokeLength(x, y, 30, 3, n));
                check(calculator.SpokeLength(601, 44, x, 3, n));
                check(calculator.TorsionalStiffness(x, 3, n, y));
            }
        }
    }
    // Guards the test itself: without a single failure the extreme values would not have reached
    // the error paths.
    QVERIFY(failures > 0);
}

void SpokeCalculatorTest::rimDiameterOverflowRetriedThenIgnored_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("circumference");
    QTest::newRow("sum of diameters") << kHuge << kHuge << false;
    QTest::newRow("infinite diameter") << 600.0 << kInf << false;
    QTest::newRow("NaN diameter") << kNaN << 602.0 << false;
    QTest::newRow("huge depth") << kHuge << 1905.0 << true;
    QTest::newRow("infinite circumference") << 8.0 << kInf << true;
    QTest::newRow("NaN circumference") << 8.0 << kNaN << true;
}

void SpokeCalculatorTest::rimDiameterOverflowRetriedThenIgnored() {
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, circumference);
    // The reporter's answer decides what follows: true tries the calculation again, false gives up
    // with 0. One of each makes exactly two reports.
    QList<bool> answers = {true, false};
    QStringList reports;
    const calc::ErrorReporter reporter = [&](long number, const QString& description,
                                             const QString& procedure) {
        reports.append(QString::number(number) + QLatin1Char(' ') + description + QLatin1Char(' ') +
                       procedure);
        // A report beyond the two answers gets false, so a retry that never stops would show up as
        // a wrong count and not as a hang.
        return !answers.isEmpty() && answers.takeFirst();
    };
    QCOMPARE(calc::RimDiameter(first, second, circumference, reporter), 0.0);
    QCOMPARE(reports, QStringList(2, QStringLiteral("6 Overflow funRimDiameter")));
    // The same reporter with usable numbers must add no report. By circumference, 602 / pi - 2 *
    // 600 is about -1008.4, again a negative diameter that is let through.
    QCOMPARE(calc::RimDiameter(600, 602, circumference, reporter),
             circumference ? 602 / 3.14159265358979 - 1200 : 601.0);
    QCOMPARE(reports.size(), 2);
}

// Makes an application object without a GUI, so the test needs no display. The .moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(SpokeCalculatorTest)
#include "SpokeCalculatorTest.moc"
