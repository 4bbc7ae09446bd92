#include "report/ReportPrimitives.h"

#include "report/PictureSurface.h"
#include "report/ReportDestination.h"
#include "report/TextWrap.h"

namespace ReportPrimitives {

void PrintText(ReportDestination& Dst, const QString& sText, double nLeft, double nTop,
               std::int16_t iSize, bool bBold, bool bItalic, double nWidth) {
    Dst.CurrentX = nLeft;
    Dst.CurrentY = nTop;
    Dst.FontSize = iSize;
    Dst.FontBold = bBold;
    Dst.FontItalic = bItalic;
    const QStringList lines = TextWrap::WrapText(
        sText, nWidth, [&Dst](const QString& text) { return Dst.TextWidth(text); });
    int i = 0;
    for (const QString& line : lines) {
        Dst.CurrentX = nLeft;
        Dst.CurrentY = nTop + i * Dst.TextHeight(line);
        Dst.Print(line);
        ++i;
    }
}

void PrintImage(ReportDestination& Dst, const ReportPicture& pImage, double nLeft, double nTop,
                double nWidth, double nHeight) {
    Dst.PaintPicture(pImage, nLeft, nTop, nWidth, nHeight);
}

void PrintAnywhere(const PictureSurface& Src, ReportDestination& Dst, double nLeft, double nTop,
                   double nWidth, double nHeight) {
    Dst.PaintPicture(ReportPicture::image(Src.Picture()), nLeft, nTop, nWidth, nHeight);
    if (Dst.isPrinter()) {
        Dst.EndDoc();
    }
}

}  // namespace ReportPrimitives
