/*
 * Turns texts and pictures into calls on a ReportDestination, which carries the pen position and
 * the font as state. Both text functions set that state first, since the widths and heights they
 * then measure depend on it. Wrapping and cutting are left to TextWrap, which measures through a
 * callback into the same destination.
 */
#include "report/ReportPrimitives.h"

#include "report/PictureSurface.h"
#include "report/ReportDestination.h"
#include "report/TextWrap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ReportPrimitives {
namespace {

// Puts the pen at the text's top-left corner, in the given size and style.
void StartText(ReportDestination& Dst, double nLeft, double nTop, std::int16_t iSize, bool bBold,
               bool bItalic) {
    Dst.CurrentX = nLeft;
    Dst.CurrentY = nTop;
    Dst.FontSize = iSize;
    Dst.FontBold = bBold;
    Dst.FontItalic = bItalic;
}

}  // namespace

void PrintText(ReportDestination& Dst, const QString& sText, double nLeft, double nTop,
               std::int16_t iSize, bool bBold, bool bItalic, double nWidth, double nHeight) {
    StartText(Dst, nLeft, nTop, iSize, bBold, bItalic);
    const auto measure = [&Dst](const QString& text) { return Dst.TextWidth(text); };
    QStringList lines = TextWrap::WrapText(sText, nWidth, measure);
    if (nHeight > 0) {
        const double lineHeight = Dst.TextHeight(sText);
        // A hair of tolerance so that a height of exactly n lines holds n lines.
        const auto room = static_cast<qsizetype>(std::floor(nHeight / lineHeight + 1e-9));
        // Width 0 means no wrapping to WrapText, but KeepLines would take it as a real limit and
        // cut the last line to nothing.
        const double width = nWidth > 0 ? nWidth : std::numeric_limits<double>::infinity();
        lines = TextWrap::KeepLines(lines, room, width, measure);
    }
    int i = 0;
    for (const QString& line : lines) {
        Dst.CurrentX = nLeft;
        Dst.CurrentY = nTop + i * Dst.TextHeight(line);
        Dst.Print(line);
        ++i;
    }
}

void PrintFitted(ReportDestination& Dst, const QString& sText, double nLeft, double nTop,
                 std::int16_t iSize, bool bBold, bool bItalic, double nWidth, double nHeight) {
    StartText(Dst, nLeft, nTop, iSize, bBold, bItalic);
    QString text = sText;
    const auto tooLarge = [&] {
        return Dst.TextWidth(text) > nWidth || (nHeight > 0 && Dst.TextHeight(text) > nHeight);
    };
    // A text starting at 8 points is tried at 8, 7.5, 7, 6.5 and 6; one that starts at 6 or below
    // keeps its size.
    while (tooLarge() && Dst.FontSize > MinimumFittedSize) {
        Dst.FontSize = std::max(MinimumFittedSize, Dst.FontSize - 0.5);
    }
    // The loop may have stopped on a size that fits, so the width is measured again before
    // anything is cut.
    if (Dst.TextWidth(text) > nWidth) {
        text = TextWrap::CutToWidth(text, nWidth,
                                    [&Dst](const QString& part) { return Dst.TextWidth(part); });
    }
    Dst.Print(text);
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
