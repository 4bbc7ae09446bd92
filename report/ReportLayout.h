#pragma once

#include "report/ReportContent.h"

class ReportDestination;

namespace ReportLayout {

// Draws the one-page wheel report on a prepared destination (scale in inches, font name set)
// whose drawing area is W by H inches. Each item is one guarded step under "DrawReport": an
// ignored failure leaves the items after it undrawn.
void DrawReport(ReportDestination& Dst, double W, double H, const ReportContent& content);

// The footer text: today's date in the long date format, " - ", the wheel file's path.
QString FooterText(const QString& filename);

}  // namespace ReportLayout
