#pragma once

#include "report/ReportContent.h"

class QPrinter;
class ReportDestination;

namespace ReportOutput {

// Prepares the destination and draws the report on it. On the printer the page becomes one
// document; on a picture surface the surface is first sized to the printer's printable area
// and the finished drawing becomes its picture. Each step is guarded under "DrawOutput": an
// ignored failure ends it at once (no document, or the old picture kept).
void DrawOutput(ReportDestination& Dst, const ReportContent& content, const QPrinter& printer);

// The whole report as one printed document on the printer (or into its output file), without
// the preview window: for printing a wheel from the command line. True when the document was
// released; a failure has been put to the user through the error handler.
bool PrintReport(QPrinter& printer, const ReportContent& content);

}  // namespace ReportOutput
