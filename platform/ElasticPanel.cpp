/*
 * Paints a picture given either ready-made or as a function that Picture() runs on first need.
 * Each setter discards what the other left, so the latest call wins.
 */
#include "platform/ElasticPanel.h"

#include "platform/Twips.h"

#include <QPainter>

ElasticPanel::ElasticPanel(QWidget* parent) : QWidget(parent) {}

const QPixmap& ElasticPanel::Picture() const {
    if (mSource) {
        mPicture = mSource();
        // Dropping the source makes later paints reuse the stored pixmap, even a null one.
        mSource = nullptr;
    }
    return mPicture;
}

void ElasticPanel::setPicture(const QPixmap& picture) {
    // A source still pending would replace the new picture at the next paint.
    mSource = nullptr;
    mPicture = picture;
    update();
}

void ElasticPanel::setPictureSource(std::function<QPixmap()> source) {
    mSource = std::move(source);
    mPicture = QPixmap();
    update();
}

int ElasticPanel::Width() const {
    return Twips::fromPixelsX(width(), this);
}

int ElasticPanel::Height() const {
    return Twips::fromPixelsY(height(), this);
}

void ElasticPanel::Refresh() {
    repaint();
}

void ElasticPanel::paintEvent(QPaintEvent*) {
    const QPixmap& picture = Picture();
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture);
}
