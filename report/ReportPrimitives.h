#pragma once

#include "report/ReportPicture.h"

#include <QString>

#include <cstdint>

class ReportDestination;
class PictureSurface;

// The three drawing operations through which the report reaches paper or screen. None has an
// error trap: a failure goes to the caller's.
namespace ReportPrimitives {

// Draws the text in the destination's font name at the given size and style, its first line's
// top-left corner at (nLeft, nTop), wrapped to nWidth (0 does not wrap). Lines follow one line
// height apart. With a height, only the lines that end within it are drawn, and the last of
// them ends with "…" when text is left over.
void PrintText(ReportDestination& Dst, const QString& sText, double nLeft, double nTop,
               std::int16_t iSize, bool bBold, bool bItalic, double nWidth, double nHeight = 0);

// The smallest size a text is shrunk to so that it fits its room.
constexpr double MinimumFittedSize = 6;

// Draws the text on one line with its top-left corner at (nLeft, nTop), no wider than nWidth
// (and, given a height, no higher than nHeight): a larger text is drawn in a smaller size of the
// same font, half a point at a time down to 6 points, and what is still too wide there is cut
// and ends with "…".
void PrintFitted(ReportDestination& Dst, const QString& sText, double nLeft, double nTop,
                 std::int16_t iSize, bool bBold, bool bItalic, double nWidth, double nHeight = 0);

// Stretches the picture into the rectangle.
void PrintImage(ReportDestination& Dst, const ReportPicture& pImage, double nLeft, double nTop,
                double nWidth, double nHeight);

// Stretches the background picture of Src into the rectangle of Dst (in Dst's units); a
// printer destination then ends its document.
void PrintAnywhere(const PictureSurface& Src, ReportDestination& Dst, double nLeft, double nTop,
                   double nWidth, double nHeight);

}  // namespace ReportPrimitives
