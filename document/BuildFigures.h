#pragma once

#include "calc/WheelAnalysis.h"

#include <QString>

#include <optional>

struct WheelDocument;

// The build figures of the wheel in the window: the analysis of the inputs the recalculation
// reads, and their texts on the spoke-length, stretch and tension boxes of each side.
namespace BuildFigures {

// The analysis inputs as the recalculation reads them from the document, with the rim
// diameter of the rim mode. A list with nothing chosen, or a number too large to hold, is a
// run-time error.
calc::AnalysisInputs InputsOf(const WheelDocument& document, bool pRim, double rimOffset = 0);

// The figures of the document's wheel; none where the analysis gives none or the inputs cannot
// be read. Never reports an error: the recalculation has reported it already.
std::optional<calc::WheelFigures> FiguresOf(const WheelDocument& document, bool pRim,
                                            double rimOffset = 0);

// "left" or "right".
QString SideName(calc::WheelSide side);

// The balance in words, numbers in the given format: "Balanced left tension for 110.0 kg right:
// 54.3 kg."
QString BalanceText(const calc::TensionBalance& balance, const QString& format);

// The figures of one side in words, numbers in the given format, e.g. "Order 292 mm (2-mm
// series: 292). Bracing angle 5.9°. Balanced left tension for 110.0 kg right: 62.4 kg.";
// empty when there is nothing to say.
QString SideText(const calc::WheelFigures& figures, calc::WheelSide side, const QString& format);

// Writes each side's text as the tooltip of its spoke-length, stretch and tension boxes; no
// figures clear them.
void Show(const WheelDocument& document, const std::optional<calc::WheelFigures>& figures,
          const QString& format);

}  // namespace BuildFigures
