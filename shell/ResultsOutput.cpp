/*
 * Renders one recalculated wheel either as an aligned text table or as a single line of JSON. Both
 * take a Wheel, whose form supplies the results and status as the window shows them, while the
 * optional figures supply the extra build numbers. In Text each table line goes through row, which
 * fixes the columns; Json nests the objects made by inputsJson and figuresJson. Neither
 * recalculates, so the form and the figures must already belong to the same state of the wheel.
 * Missing figures are a normal case: Text explains them in a sentence, Json writes null.
 */
#include "shell/ResultsOutput.h"

#include "document/BuildFigures.h"
#include "document/ModesAndDecimals.h"
#include "document/NumberText.h"
#include "document/WheelDocument.h"
#include "document/frmLacewright.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace ResultsOutput {
namespace {

using calc::SideFigures;
using calc::WheelSide;

// The document's field names, by control index.
const std::array<QString, 11> kInputNames = {QString(),
                                             QStringLiteral("Description"),
                                             QStringLiteral("FlangeDiameterLeft"),
                                             QStringLiteral("FlangeDiameterRight"),
                                             QStringLiteral("LocknutToFlangeLeft"),
                                             QStringLiteral("LocknutToFlangeRight"),
                                             QStringLiteral("OverLocknuts"),
                                             QStringLiteral("RimMeasurement1"),
                                             QStringLiteral("RimMeasurement2"),
                                             QStringLiteral("SpokeTensionLeft"),
                                             QStringLiteral("SpokeTensionRight")};
// Entry 0 is a filler, because the lists count from 1 and inputsJson starts its loop there.
const std::array<QString, 5> kListNames = {
    QString(), QStringLiteral("SpokeCount"), QStringLiteral("SpokeDiameter"),
    QStringLiteral("LacingPatternLeft"), QStringLiteral("LacingPatternRight")};
// Counted from 0: the position is the number passed to resultText. Text uses the same numbers
// directly, so 6 must stay the rim diameter in both places.
const std::array<QString, 11> kResultNames = {QStringLiteral("SpokeLengthLeft"),
                                              QStringLiteral("SpokeLengthRight"),
                                              QStringLiteral("SpokeStretchLeft"),
                                              QStringLiteral("SpokeStretchRight"),
                                              QStringLiteral("CenterToFlangeLeft"),
                                              QStringLiteral("CenterToFlangeRight"),
                                              QStringLiteral("RimDiameter"),
                                              QStringLiteral("TorsionalElasticityLeft"),
                                              QStringLiteral("TorsionalElasticityRight"),
                                              QStringLiteral("TorsionalStiffnessLeft"),
                                              QStringLiteral("TorsionalStiffnessRight")};
// The one list whose values are held in hundredths; inputsJson divides them by 100.
constexpr int kSpokeDiameterList = 2;

// --- Text ------------------------------------------------------------------------------------

constexpr int kLabelWidth = 26;
// With the label, two value columns take 26 + 11 + 11 = 48 characters before the unit. The longest
// label, "Tension ratio left/right:", has 25 characters and so still leaves a blank after it.
constexpr int kValueWidth = 11;
const QString kNoFigure = QStringLiteral("-");
constexpr int kRatioDecimals = 2;

// Both widths are minimums: a longer text is kept whole and pushes the rest of its line to the
// right.
QString row(const QString& label, const QString& left, const QString& right, const QString& unit) {
    QString line = label.leftJustified(kLabelWidth) + left.rightJustified(kValueWidth) +
                   right.rightJustified(kValueWidth);
    if (!unit.isEmpty()) {
        line += QStringLiteral("  ") + unit;
    }
    // Without a unit and a right value, as in the tension ratio row, the line would end in eleven
    // blanks of padding; here it shrinks back to the end of the left value.
    while (line.endsWith(QLatin1Char(' '))) {
        line.chop(1);
    }
    return line + QLatin1Char('\n');
}

// left and right are result numbers, not values. The window's text is taken as it is, so its
// decimals carry over.
QString resultRow(const frmLacewright& form, const QString& label, int left, int right,
                  const QString& unit) {
    return row(label, form.resultText(left), form.resultText(right), unit);
}

// Calls value once for each side, left being sides[0] and right sides[1]. The callable returns
// finished text, so it also decides what stands in for a figure that is missing.
template <typename Value>
QString figureRow(const calc::WheelFigures& figures, const QString& label, Value value,
                  const QString& unit) {
    return row(label, value(figures.sides[0]), value(figures.sides[1]), unit);
}

QString figuresText(const Wheel& wheel) {
    const QString& format = wheel.form.format();
    // This test has to come before the figures are dereferenced below. An error status means the
    // calculation itself failed; without one, the rim offset is what the calculator refused.
    if (!wheel.figures) {
        return wheel.form.statusIsError()
                   ? QStringLiteral("Build figures: none while the calculation fails.\n")
                   : QStringLiteral(
                         "Build figures: none, the calculator refuses the wheel with "
                         "this rim offset.\n");
    }
    const calc::WheelFigures& figures = *wheel.figures;
    const auto number = [&format](double value) { return FormatNumber(value, format); };
    // For the lengths to order and of the series: the number is written without the window's
    // format, and a missing one becomes a dash.
    const auto optional = [](const auto& value) {
        return value ? QString::number(*value) : kNoFigure;
    };
    QString text;
    // Text has already printed rows with these three names from the window's results. They are
    // repeated only for a nonzero offset, under a heading that says which offset they belong to.
    if (wheel.rimOffset != 0) {
        // The sign goes into the side's name and the distance is written without it: an offset of
        // -3 reads as 3 mm towards the right.
        text += QStringLiteral(
                    "Build figures for spoke holes %1 mm towards the %2 of the rim's "
                    "centre plane:\n")
                    .arg(number(std::abs(wheel.rimOffset)),
                         BuildFigures::SideName(wheel.rimOffset > 0 ? WheelSide::Left
                                                                    : WheelSide::Right));
        text += figureRow(
            figures, QStringLiteral("Center to flange:"),
            [&](const SideFigures& s) { return number(s.centerToFlange); }, QStringLiteral("mm"));
        text += figureRow(
            figures, QStringLiteral("Spoke length:"),
            [&](const SideFigures& s) { return number(s.spokeLength); }, QStringLiteral("mm"));
        text += figureRow(
            figures, QStringLiteral("Spoke stretch:"),
            [&](const SideFigures& s) { return number(s.spokeStretch); }, QStringLiteral("mm"));
    } else {
        text += QStringLiteral("Build figures:\n");
    }
    // A count of spokes, so it does not take the window's decimals and has no unit.
    text += figureRow(
        figures, QStringLiteral("Spokes per side:"),
        [](const SideFigures& s) { return PlainNumber(s.spokes); }, QString());
    text += figureRow(
        figures, QStringLiteral("Geometric spoke length:"),
        [&](const SideFigures& s) { return number(s.geometricLength); }, QStringLiteral("mm"));
    // The angle may be missing, yet it follows the window's decimals when present, so it cannot
    // use the optional helper above.
    text += figureRow(
        figures, QStringLiteral("Bracing angle:"),
        [&](const SideFigures& s) { return s.bracingAngle ? number(*s.bracingAngle) : kNoFigure; },
        QStringLiteral("degrees"));
    text += figureRow(
        figures, QStringLiteral("Length to order:"),
        [&](const SideFigures& s) { return optional(s.orderLength); }, QStringLiteral("mm"));
    text += figureRow(
        figures, QStringLiteral("2-mm series:"),
        [&](const SideFigures& s) { return optional(s.seriesLength); }, QStringLiteral("mm"));
    // A ratio near 1 says nothing in whole numbers: it keeps two places at least.
    const QString ratioFormat =
        ModesAndDecimals::FormatFor(std::max<int>(wheel.form.decimals(), kRatioDecimals));
    // One ratio serves both sides, so it stands in the left column and the right one stays empty.
    text += row(QStringLiteral("Tension ratio left/right:"),
                figures.tensionRatio ? FormatNumber(*figures.tensionRatio, ratioFormat) : kNoFigure,
                QString(), QString());
    // Without a balance the line is left out altogether, unlike a missing ratio, which keeps its
    // row with a dash.
    if (figures.balance) {
        text += BuildFigures::BalanceText(*figures.balance, format) + QLatin1Char('\n');
    }
    return text;
}

// --- JSON ------------------------------------------------------------------------------------

// A figure at full precision, or as the window would write it at the decimals asked.
QJsonValue figure(double value, std::optional<short> decimals) {
    if (!decimals) {
        return value;
    }
    return FormatNumber(value, ModesAndDecimals::FormatFor(*decimals)).toDouble();
}

template <typename Number>
QJsonValue optionalFigure(const std::optional<Number>& value, std::optional<short> decimals) {
    if (!value) {
        return QJsonValue::Null;
    }
    // Chosen at compile time: whole numbers skip the rounding and ignore decimals. The cast to
    // qint64 picks one QJsonValue constructor for whichever integer type comes in.
    if constexpr (std::is_integral_v<Number>) {
        return static_cast<qint64>(*value);
    } else {
        return figure(*value, decimals);
    }
}

// A missing figure is written as null rather than dropped, so both sides have the same keys for
// every wheel.
QJsonObject sideJson(const SideFigures& side, std::optional<short> decimals) {
    return {
        {QStringLiteral("centerToFlange"), figure(side.centerToFlange, decimals)},
        {QStringLiteral("geometricLength"), figure(side.geometricLength, decimals)},
        {QStringLiteral("spokeLength"), figure(side.spokeLength, decimals)},
        {QStringLiteral("spokeStretch"), figure(side.spokeStretch, decimals)},
        {QStringLiteral("bracingAngle"), optionalFigure(side.bracingAngle, decimals)},
        {QStringLiteral("orderLength"), optionalFigure(side.orderLength, decimals)},
        {QStringLiteral("seriesLength"), optionalFigure(side.seriesLength, decimals)},
        {QStringLiteral("spokes"), side.spokes},
    };
}

QJsonValue figuresJson(const Wheel& wheel, std::optional<short> decimals) {
    if (!wheel.figures) {
        return QJsonValue::Null;
    }
    const calc::WheelFigures& figures = *wheel.figures;
    // The offset keeps its sign and is not rounded, whatever decimals says. The balance starts as
    // null so that its key exists even when the block below does not replace it.
    QJsonObject object{
        {QStringLiteral("rimOffset"), wheel.rimOffset},
        {QStringLiteral("left"), sideJson(figures.sides[0], decimals)},
        {QStringLiteral("right"), sideJson(figures.sides[1], decimals)},
        {QStringLiteral("tensionRatio"), optionalFigure(figures.tensionRatio, decimals)},
        {QStringLiteral("balance"), QJsonValue::Null},
    };
    if (figures.balance) {
        const calc::TensionBalance& balance = *figures.balance;
        // Only the calculated tension follows decimals; the typed one goes out as held.
        object[QStringLiteral("balance")] = QJsonObject{
            {QStringLiteral("higherSide"), BuildFigures::SideName(balance.higherSide)},
            {QStringLiteral("typedTension"), balance.typedTension},
            {QStringLiteral("balancedTension"), figure(balance.balancedTension, decimals)},
        };
    }
    return object;
}

QJsonObject inputsJson(const frmLacewright& form) {
    const WheelDocument& document = form.document();
    QJsonObject inputs{{kInputNames[1], form.inputText(1)}};
    // Starts at 2 because 0 is a filler and 1, the description, was stored above as text.
    for (std::size_t index = 2; index < kInputNames.size(); ++index) {
        inputs[kInputNames.at(index)] = document.inputNumber(static_cast<int>(index));
    }
    for (std::size_t list = 1; list < kListNames.size(); ++list) {
        const int index = static_cast<int>(list);
        // A negative index means that nothing is selected: the key stays, with null, and listValue
        // is not asked.
        if (form.listIndex(index) < 0) {
            inputs[kListNames.at(list)] = QJsonValue::Null;
            continue;
        }
        const auto value = static_cast<double>(document.listValue(index));
        // A spoke diameter held as 200 is written as 2. The value is already a double, so 175
        // gives 1.75 and not 1.
        inputs[kListNames.at(list)] = index == kSpokeDiameterList ? value / 100.0 : value;
    }
    inputs[QStringLiteral("pHub")] = form.pHub();
    inputs[QStringLiteral("pRim")] = form.pRim();
    return inputs;
}

}  // namespace

QString Text(const Wheel& wheel) {
    const frmLacewright& form = wheel.form;
    QString text = QStringLiteral("Wheel file: ") + form.filename() + QLatin1Char('\n');
    text += row(QString(), QStringLiteral("Left"), QStringLiteral("Right"), QString());
    text += resultRow(form, QStringLiteral("Spoke length:"), 0, 1, QStringLiteral("mm"));
    text += resultRow(form, QStringLiteral("Spoke stretch:"), 2, 3, QStringLiteral("mm"));
    text += resultRow(form, QStringLiteral("Torsional elasticity:"), 7, 8, QStringLiteral("kg/mm"));
    text +=
        resultRow(form, QStringLiteral("Torsional stiffness:"), 9, 10, QStringLiteral("mkg/deg"));
    text += resultRow(form, QStringLiteral("Center to flange:"), 4, 5, QStringLiteral("mm"));
    text +=
        row(QStringLiteral("Rim diameter:"), form.resultText(6), QString(), QStringLiteral("mm"));
    // Plain text has no colour to mark an error, so the word is added.
    text += QStringLiteral("Status: ") + form.statusText() +
            (form.statusIsError() ? QStringLiteral(" (error)") : QString()) + QLatin1Char('\n');
    return text + figuresText(wheel);
}

QByteArray Json(const Wheel& wheel, std::optional<short> decimals) {
    const frmLacewright& form = wheel.form;
    QJsonObject results;
    for (std::size_t index = 0; index < kResultNames.size(); ++index) {
        // Parsed from the window's text, so these numbers carry the window's decimals even when
        // the caller asks for full precision. A text that is not a number, an empty one included,
        // becomes 0.
        results[kResultNames.at(index)] = form.resultText(static_cast<int>(index)).toDouble();
    }
    // "decimals" is the window's own setting, not the argument, which affects only "analysis".
    // QJsonObject sorts its keys, so the order here does not show in the output.
    const QJsonObject object{
        {QStringLiteral("file"), form.filename()},
        {QStringLiteral("decimals"), form.decimals()},
        {QStringLiteral("inputs"), inputsJson(form)},
        {QStringLiteral("results"), results},
        {QStringLiteral("status"), form.statusText()},
        {QStringLiteral("statusIsError"), form.statusIsError()},
        {QStringLiteral("analysis"), figuresJson(wheel, decimals)},
    };
    // Compact output contains no line breaks, so the newline marks the end of the object.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace ResultsOutput
