#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;

// The window's label array (lblABOUT) and outline array (shpABOUT) by their index: the texts
// top to bottom, then the three copies of the maker's name, each 15 twips right of and below the
// one before (red, dark red, grey), and the dark and light outlines of the etched frame.
namespace AboutLabel {
enum Index : int {
    Title = 0,
    Version = 1,
    Platform = 2,
    Copyright = 3,
    Company = 4,
    Trademarks = 5,
    Comments = 6,
    MakerNameGrey = 7,
    MakerNameRed = 8,
    MakerNameDarkRed = 9,
    Count
};
}
namespace AboutShape {
enum Index : int { DarkOutline = 0, LightOutline = 1, Count };
}

// The small window with the title, version and version-information texts over the spoked-wheel
// picture: the splash window at start and the About box. A click anywhere closes it.
class frmSPLASH : public QDialog {
    Q_OBJECT

public:
    explicit frmSPLASH(QWidget* parent = nullptr);

    // The background picture, drawn from the top left corner and cut off at the edges.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return mPicture; }

    // Once shown, waits until the window is on screen and painted, at most the time limit.
    // User input stays queued meanwhile, so no click or key goes anywhere before the start-up
    // lets events run. True when the window has been painted since it was last shown.
    bool waitUntilPainted(int limitMilliseconds = 500);
    bool paintedSinceShown() const { return mPainted; }

    // lblABOUT(AboutLabel::…)
    QLabel* lblABOUT(int index) const { return mLabels.at(static_cast<std::size_t>(index)); }
    // shpABOUT(AboutShape::…): the two outlines of the etched frame.
    QWidget* shpABOUT(int index) const { return mShapes.at(static_cast<std::size_t>(index)); }

    // Designed size in twips.
    static constexpr int kWidthTwips = 5460;
    static constexpr int kHeightTwips = 4365;

Q_SIGNALS:
    void painted();

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildControls();
    QLabel* addLabel(AboutLabel::Index index, int left, int top, int width, int height);
    QWidget* addOutline(AboutShape::Index index, int left, int top, QPalette::ColorRole role);
    void addMakerName(AboutLabel::Index index, int left, int top, const QColor& colour);
    void Form_Load();
    void lblABOUT_Click(int index);

    std::array<QLabel*, AboutLabel::Count> mLabels{};
    std::array<QWidget*, AboutShape::Count> mShapes{};
    QPixmap mPicture;
    bool mPainted = false;
};
