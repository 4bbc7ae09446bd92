#pragma once

#include "report/ReportDestination.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <QString>

class QPrinter;

// A destination that records what the report draws instead of drawing it. Text is measured
// as on a printer of the given resolution; positions are kept in the destination's unit.
class RecordingDestination : public ReportDestination {
public:
    struct Drawn {
        enum Kind { Text, Picture, Box };
        Kind kind = Text;
        QString text;
        // A text's top-left corner; a picture's rectangle; a box's two corners as given.
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        double size = 0;
        bool bold = false;
        bool italic = false;
        bool transparent = false;
        QString font;
        int picture = 0;  // the program's picture number, 0 for an icon
        bool pictureEmpty = true;
    };

    RecordingDestination(double widthInches, double heightInches, int dotsPerInch = 1200);

    QList<Drawn> drawn;

    void Print(const QString& text) override;
    void PaintPicture(const ReportPicture& picture, double left, double top, double width,
                      double height) override;
    void Box(double x1, double y1, double x2, double y2, const QColor& color) override;

protected:
    const QPaintDevice& metricsDevice() const override { return mMetrics; }
    QPainter& painter() override;
    QSizeF drawingAreaTwips() const override { return mAreaTwips; }
    double dotsPerInchX() const override { return mDotsPerInch; }
    double dotsPerInchY() const override { return mDotsPerInch; }

private:
    QImage mMetrics;
    QPainter mPainter;
    QSizeF mAreaTwips;
    int mDotsPerInch;
};

// A word of a PDF page with its box in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words poppler finds on the pages of a PDF file; every page's words in order.
QList<PdfWord> PdfWords(const QString& pdfFile);
// The page count poppler reports, -1 when the file is no PDF.
int PdfPages(const QString& pdfFile);

// Letter paper on a printer that cannot print the outer quarter inch: a drawing area of 8.0 by
// 10.5 inches, into a file.
void UseLetterPdf(QPrinter& printer, const QString& pdfFile);
// A paper printed to its edges, as a PDF file is, with the toolkit's ordinary page margins.
void UsePaperPdf(QPrinter& printer, const QString& pdfFile, QPageSize::PageSizeId paper);
