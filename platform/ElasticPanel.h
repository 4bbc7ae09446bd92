#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// A panel that holds child controls over an optional background picture, drawn at its own
// size from the panel's top-left corner.
class ElasticPanel : public QWidget {
    Q_OBJECT

public:
    explicit ElasticPanel(QWidget* parent = nullptr);

    // The picture; one given by its source is rendered here if it has not been yet.
    const QPixmap& Picture() const;
    void setPicture(const QPixmap& picture);
    // A picture rendered only when it is first painted or asked for, so that a panel that is
    // never shown costs nothing to dress. The source must not throw.
    void setPictureSource(std::function<QPixmap()> source);
    // Size in twips.
    int Width() const;
    int Height() const;
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap mPicture;
    mutable std::function<QPixmap()> mSource;
};
