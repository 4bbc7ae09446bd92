#pragma once

#include "calc/WheelAnalysis.h"

#include <QList>
#include <QString>

#include <limits>

// Wheels with their build figures worked by hand from the spoke formula, shared by the tests
// of the analysis and of the command line. For the dished rear's left side:
// (601/2)² + (44/2)² + 30.5² − (601·44/2)·cos(3·720°/32) = 90300.25 + 484 + 930.25 −
// 13222·0.3826834324 = 86654.66, whose square root is 294.3716 mm; the bracing angle is
// asin(30.5 / 294.3716) = 5.947°; the stretch is 100 kg over pi·0.905²·21000 / 293.1716 kg/mm.
// The lateral shares 30.5/294.37 and 15/293.17 balance at 0.4938 left to right.
namespace AnalysisTable {

inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// What one side must come to; kNone where there is no figure.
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
    double tensionRatio;  // kNone: no ratio
    calc::WheelSide higherSide;
    double typedTension;
    double balancedTension;  // kNone: no balance
};

struct Row {
    QString name;
    calc::AnalysisInputs inputs;
    Expected expected;
};

inline calc::AnalysisInputs Wheel(double rim, double overLocknuts, int count, double spokeDiameter,
                                  calc::AnalysisSide left, calc::AnalysisSide right,
                                  double offset = 0) {
    calc::AnalysisInputs inputs;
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
inline calc::AnalysisInputs RearWheel(double offset = 0) {
    return Wheel(601, 100, 32, 1.81, {44, 19.5, 3, 100}, {44, 35, 3, 110}, offset);
}

inline const QList<Row>& Rows() {
    using calc::WheelSide;
    static const SideExpected front{
        29.0, 287.67293690189456, 285.9368571374032, 0.5360797644913486, 5.785753962634119, 286,
        286};
    static const SideExpected radial{
        28.0, 278.41156585170813, 276.83339792895777, 0.37816792275037586, 5.772025329305228, 277,
        276};
    static const QList<Row> rows = {
        {QStringLiteral("symmetric front, two-cross"),
         Wheel(600, 100, 32, 1.80, {40, 21, 2, 100}, {40, 21, 2, 100}),
         {front, front, 1.0, WheelSide::Right, 100, 100}},
        {QStringLiteral("dished rear"),
         RearWheel(),
         {{30.5, 294.3716352797409, 292.6290654712246, 0.542569808516283, 5.947118929718871, 293,
           292},
          {15.0, 293.1712974649271, 291.3769142740454, 0.5943831908816913, 2.9327977107670327, 291,
           292},
          0.49381687987651224,
          WheelSide::Right,
          110,
          54.319856786416345}},
        {QStringLiteral("radial front"),
         Wheel(590, 100, 28, 2.00, {36, 22, 0, 90}, {36, 22, 0, 90}),
         {radial, radial, 1.0, WheelSide::Right, 90, 90}},
        // A flange in the rim's plane braces nothing: no angle, and no balance for the pair.
        {QStringLiteral("zero centre-to-flange on the left"),
         Wheel(600, 100, 36, 1.80, {40, 50, 3, 100}, {40, 20, 3, 100}),
         {{0.0, 290.51678092667896, 288.775379447503, 0.5414014791759669, kNone, 289, 288},
          {30.0, 292.06163733020463, 290.31734494529104, 0.5442923849136304, 5.895709142377368, 290,
           290},
          kNone,
          WheelSide::Right,
          0,
          kNone}},
        // Holes 3 mm towards the left: 27.5 and 18 mm centre to flange, less dish to balance.
        {QStringLiteral("offset rim"),
         RearWheel(3),
         {{27.5, 294.07594198993695, 292.33391941802995, 0.5420225719069999, 5.365754932019337, 292,
           292},
          {18.0, 293.3400921409632, 291.54536532480387, 0.5947268161593036, 3.5180064683166656, 292,
           292},
          0.6561873957146905,
          WheelSide::Right,
          110,
          72.18061352861596}},
        // Dished the other way: the left side takes the higher tension and the right one is
        // balanced against it.
        {QStringLiteral("left side higher"),
         Wheel(601, 130, 32, 1.81, {44, 45, 3, 120}, {44, 20, 3, 80}),
         {{20.0, 293.46960601954805, 291.62052550114726, 0.6490805184008079, 3.9077452970556927,
           292, 292},
          {45.0, 296.2252684314233, 294.5884681843665, 0.4368002470568169, 8.737712195000384, 295,
           294},
          2.229069171041516,
          WheelSide::Left,
          120,
          53.834130209575726}},
    };
    return rows;
}

}  // namespace AnalysisTable
