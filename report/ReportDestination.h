#pragma once

#include "report/ReportPicture.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPaintDevice;
class QPainter;

// Where the report is drawn: the printer or a picture surface. Coordinates and sizes are in
// the destination's scale unit (inches or twips) from the top-left corner of its drawing area;
// for the printer the drawing area is the printable area of the page.
class ReportDestination {
public:
    enum ScaleModes : int { Twips = 1, Inches = 5 };

    ReportDestination() = default;
    virtual ~ReportDestination() = default;
    ReportDestination(const ReportDestination&) = delete;
    ReportDestination& operator=(const ReportDestination&) = delete;

    virtual bool isPrinter() const { return false; }

    int ScaleMode() const { return mScaleMode; }
    // 1 twips, 5 inches; any other mode is run-time error 380.
    void setScaleMode(int mode);
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Where the next text is drawn: the left edge and the top of its line.
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName;
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    // True: text leaves what lies under it visible around the letters.
    bool FontTransparent = true;

    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Draws the text on one line with its top-left corner at (CurrentX, CurrentY).
    virtual void Print(const QString& text);
    // Stretches the picture into the rectangle; the aspect ratio is not kept.
    virtual void PaintPicture(const ReportPicture& picture, double left, double top, double width,
                              double height);
    // A filled box between two corners.
    virtual void Box(double x1, double y1, double x2, double y2, const QColor& color);
    // Printer only: ends the document and releases it to the printer.
    virtual void EndDoc() {}

    QFont currentFont() const;

protected:
    // The device whose resolution text is measured at.
    virtual const QPaintDevice& metricsDevice() const = 0;
    // A painter ready to draw on the device, in device pixels from the drawing area's origin.
    virtual QPainter& painter() = 0;
    // The drawing area in twips, whatever the scale mode.
    virtual QSizeF drawingAreaTwips() const = 0;
    // Device pixels per inch.
    virtual double dotsPerInchX() const = 0;
    virtual double dotsPerInchY() const = 0;

    double twipsPerUnit() const;
    QPointF toPixels(double x, double y) const;

private:
    int mScaleMode = Twips;
};
