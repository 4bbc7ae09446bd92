#pragma once

#include "report/ReportDestination.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// A picture surface that keeps its drawing: a white off-screen image behind the widget, with a
// background picture drawn from its top-left corner. Its size is set in twips; its image holds
// as many pixels as its resolution asks for, so the same surface can be a sharp page on paper
// and a plain copy on screen.
class PictureSurface : public QWidget, public ReportDestination {
    Q_OBJECT

public:
    explicit PictureSurface(QWidget* parent = nullptr);
    ~PictureSurface() override;

    // Pixels per inch of the image; 0 follows the screen (logical DPI times pixel ratio).
    void setImageDotsPerInch(int dotsPerInch);
    int imageDotsPerInch() const;

    // Places the surface within its parent and sizes its drawing area, in twips.
    void setGeometryTwips(int left, int top, int width, int height);
    void setSizeTwips(int width, int height);
    void moveTopTwips(int top);
    int widthTwips() const { return mWidthTwips; }
    int heightTwips() const { return mHeightTwips; }
    int leftTwips() const { return mLeftTwips; }
    int topTwips() const { return mTopTwips; }

    // The background picture; an empty image clears it.
    void setPicture(const QImage& picture);
    const QImage& Picture() const { return mPicture; }
    // The current drawing: background plus everything drawn since.
    QImage Image();

protected:
    const QPaintDevice& metricsDevice() const override;
    QPainter& painter() override;
    QSizeF drawingAreaTwips() const override;
    double dotsPerInchX() const override;
    double dotsPerInchY() const override;

    void paintEvent(QPaintEvent* event) override;

private:
    QSize wantedPixels() const;
    void finishDrawing();
    void rebuildImage();

    int mDotsPerInch = 0;
    int mLeftTwips = 0;
    int mTopTwips = 0;
    int mWidthTwips = 0;
    int mHeightTwips = 0;
    QImage mPicture;
    QImage mImage;
    QPainter mPainter;
};
