/*
 * Runs the report from preparation to release on either kind of destination: size a picture
 * surface, set scale and font, draw, then end the document or publish the picture. The steps
 * depend on this order.
 */
#include "report/ReportOutput.h"

#include "errors/ErrorTrap.h"
#include "report/PictureSurface.h"
#include "report/PrinterDestination.h"
#include "report/ReportLayout.h"

#include <cmath>

namespace ReportOutput {

void DrawOutput(ReportDestination& Dst, const ReportContent& content, const QPrinter& printer) {
    ErrorTrap trap(QStringLiteral("DrawOutput"));
    auto* surface = dynamic_cast<PictureSurface*>(&Dst);
    auto* onPrinter = dynamic_cast<PrinterDestination*>(&Dst);

    trap.run(
        [&] {
            if (!Dst.isPrinter() && surface != nullptr) {
                // The old picture is cleared before the surface is resized, in a nested run of the
                // same trap.
                trap.run([&] { surface->setPicture(QImage()); },
                         [&] {
                             const QSizeF area = PrintableAreaTwips(printer);
                             surface->setSizeTwips(static_cast<int>(std::lround(area.width())),
                                                   static_cast<int>(std::lround(area.height())));
                         });
            }
        },
        [&] {
            // The drawing step reads ScaleWidth() and expects inches: an 8-inch area would read
            // 11520 in twips.
            Dst.setScaleMode(ReportDestination::Inches);
            Dst.FontName = QStringLiteral("Arial");
            Dst.FontTransparent = true;
            if (onPrinter != nullptr) {
                onPrinter->startDocument();
            }
        },
        [&] { ReportLayout::DrawReport(Dst, Dst.ScaleWidth(), Dst.ScaleHeight(), content); },
        [&] {
            if (Dst.isPrinter()) {
                Dst.EndDoc();
            } else if (surface != nullptr) {
                surface->setPicture(surface->Image());
            }
        });
}

bool PrintReport(QPrinter& printer, const ReportContent& content) {
    PrinterDestination destination(printer);
    DrawOutput(destination, content, printer);
    // An ignored failure returns normally from DrawOutput, so the count of released documents
    // decides the result.
    return destination.documentsEnded() == 1;
}

}  // namespace ReportOutput
