/*
 * Turns the document's inputs into an analysis of the wheel and shows the outcome as tooltips.
 * InputsOf reads the boxes and lists, FiguresOf runs the analysis on them and gives nothing if a
 * run-time error is raised, and Show writes the text that SideText builds for each side. The
 * functions keep no state between calls, so the tooltips are only as fresh as the figures last
 * passed to Show.
 */
#include "document/BuildFigures.h"

#include "calc/RimDiameter.h"
#include "document/DocumentSides.h"
#include "document/NumberText.h"
#include "document/WheelDocument.h"
#include "platform/RuntimeError.h"
#include "platform/TextBox.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>

namespace BuildFigures {
namespace {

using DocumentSides::LeftSide;
using DocumentSides::RightSide;

// The position in this array doubles as the side's number: InputsOf fills inputs.sides by it, and
// Show casts it to calc::WheelSide. The order must therefore match the values of that enum.
constexpr std::array<DocumentSides::Side, 2> kSides{LeftSide, RightSide};

calc::WheelSide otherSide(calc::WheelSide side) {
    return side == calc::WheelSide::Left ? calc::WheelSide::Right : calc::WheelSide::Left;
}

}  // namespace

QString SideName(calc::WheelSide side) {
    return side == calc::WheelSide::Left ? QStringLiteral("left") : QStringLiteral("right");
}

// The side with the higher tension keeps its typed value, and the balanced value is for the
// opposite side. That is why the sentence opens with otherSide.
QString BalanceText(const calc::TensionBalance& balance, const QString& format) {
    return QStringLiteral("Balanced %1 tension for %2 kg %3: %4 kg.")
        .arg(SideName(otherSide(balance.higherSide)), FormatNumber(balance.typedTension, format),
             SideName(balance.higherSide), FormatNumber(balance.balancedTension, format));
}

calc::AnalysisInputs InputsOf(const WheelDocument& document, bool pRim, double rimOffset) {
    calc::AnalysisInputs inputs;
    // An overflow in the rim rule has been put to the user by the recalculation already: here
    // it gives 0, which the calculator refuses.
    inputs.rimDiameter = calc::RimDiameter(document.inputNumber(Input::RimMeasurement1),
                                           document.inputNumber(Input::RimMeasurement2), pRim, {});
    inputs.overLocknuts = document.inputNumber(Input::OverLocknuts);
    inputs.spokeCount = static_cast<int>(document.listValue(List::SpokeCount));
    // The list holds the diameter in hundredths, so a value of 180 becomes 1.8.
    inputs.spokeDiameter = static_cast<double>(document.listValue(List::SpokeDiameter)) / 100.0;
    for (std::size_t s = 0; s < kSides.size(); ++s) {
        const DocumentSides::Side& side = kSides.at(s);
        // The values are passed by position: flange diameter, locknut to flange, lacing, tension.
        // Swapping two of the doubles would still compile.
        inputs.sides.at(s) = {document.inputNumber(side.flangeDiameter),
                              document.inputNumber(side.locknutToFlange),
                              static_cast<int>(document.listValue(side.lacingList)),
                              document.inputNumber(side.tension)};
    }
    inputs.rimOffset = rimOffset;
    return inputs;
}

std::optional<calc::WheelFigures> FiguresOf(const WheelDocument& document, bool pRim,
                                            double rimOffset) {
    // Covers both reading the inputs and the analysis itself. Only RuntimeError becomes an empty
    // result; other exceptions pass on to the caller.
    try {
        return calc::AnalyseWheel(InputsOf(document, pRim, rimOffset));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

QString SideText(const calc::WheelFigures& figures, calc::WheelSide side, const QString& format) {
    const calc::SideFigures& own = figures.sides.at(static_cast<std::size_t>(side));
    QStringList sentences;
    // The sentence needs both lengths, so it is left out if either is absent.
    if (own.orderLength && own.seriesLength) {
        sentences << QCoreApplication::translate("BuildFigures", "Order %1 mm (2-mm series: %2).")
                         .arg(*own.orderLength)
                         .arg(*own.seriesLength);
    }
    if (own.bracingAngle) {
        sentences << QCoreApplication::translate("BuildFigures", "Bracing angle %1°.")
                         .arg(FormatNumber(*own.bracingAngle, format));
    }
    // The balance concerns the wheel as a whole, so the same sentence appears in the texts of both
    // sides.
    if (figures.balance) {
        sentences << BalanceText(*figures.balance, format);
    }
    // With no sentences this gives an empty string, which Show uses to clear the tooltip.
    return sentences.join(QLatin1Char(' '));
}

void Show(const WheelDocument& document, const std::optional<calc::WheelFigures>& figures,
          const QString& format) {
    for (std::size_t s = 0; s < kSides.size(); ++s) {
        const DocumentSides::Side& side = kSides.at(s);
        // Without figures the text is empty, so tooltips from an earlier wheel do not linger.
        const QString text =
            figures ? SideText(*figures, static_cast<calc::WheelSide>(s), format) : QString();
        for (TextBox* box : {document.txtVALUE[side.spokeLength],
                             document.txtVALUE[side.spokeStretch], document.txtBOX[side.tension]}) {
            // Telling a box of a tooltip it already has costs an event for nothing.
            if (box->widget()->toolTip() != text) {
                box->widget()->setToolTip(text);
            }
        }
    }
}

}  // namespace BuildFigures
