#include "platform/ElasticPanel.h"

#include "platform/Twips.h"

#include <QPainter>

ElasticPanel::ElasticPanel(QWidget* parent) : QWidget(parent) {}

void ElasticPanel::setPicture(const QPixmap& picture) {
    mPicture = picture;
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
    if (mPicture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), mPicture);
}
