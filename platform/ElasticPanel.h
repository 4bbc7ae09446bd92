#pragma once

#include <QPixmap>
#include <QWidget>

// A panel that holds child controls over an optional background picture, drawn at its own
// size from the panel's top-left corner.
class ElasticPanel : public QWidget {
    Q_OBJECT

public:
    explicit ElasticPanel(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return mPicture; }
    void setPicture(const QPixmap& picture);
    // Size in twips.
    int Width() const;
    int Height() const;
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mPicture;
};
