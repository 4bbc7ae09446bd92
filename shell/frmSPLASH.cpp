#include "shell/frmSPLASH.h"

#include "errors/ErrorTrap.h"
#include "platform/Twips.h"
#include "platform/VersionText.h"
#include "resources/Pictures.h"
#include "shell/LabelClicks.h"
#include "shell/VersionInformation.h"
#include "shell/WindowSettings.h"

#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

// A rectangle outline of one pixel in a colour of the palette.
class Outline : public QWidget {
public:
    Outline(QWidget* parent, QPalette::ColorRole role) : QWidget(parent), mRole(role) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(mRole));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QPalette::ColorRole mRole;
};

QFont arial(double points, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The window is disabled while the program finishes loading; on the original platform a disabled
// form did not grey its labels, so the disabled colours are the active ones.
QPalette sameWhenDisabled(QPalette palette) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colourRole,
                         palette.brush(QPalette::Active, colourRole));
    }
    return palette;
}

constexpr int kOutlineWidth = 5175;
constexpr int kOutlineHeight = 4095;

}  // namespace

frmSPLASH::frmSPLASH(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setFixedSize(Twips::toPixelsX(kWidthTwips), Twips::toPixelsY(kHeightTwips));
    // The labels were sized for an 8-point dialog font of Arial's widths, as the main window's
    // are; the desktop's own font would clip the longer lines.
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The texts stand on the light wheel picture, so they keep its ink under a dark desktop
    // scheme; without the picture the window shows the same paper.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Pictures::WheelPaper);
    palette.setColor(QPalette::WindowText, Pictures::Ink);
    setPalette(sameWhenDisabled(palette));
    buildControls();
    Form_Load();
}

// Back to front, as they are stacked.
void frmSPLASH::buildControls() {
    auto* clicks = new LabelClicks(this);
    connect(clicks, &LabelClicks::clicked, this, [this](int index) { lblABOUT_Click(index); });
    addLabel(AboutLabel::Title, 300, 870, 4815, 270)->setFont(arial(11.25, true, false));
    addLabel(AboutLabel::Version, 300, 1140, 4815, 255);
    addLabel(AboutLabel::Platform, 300, 1380, 4815, 255);
    addLabel(AboutLabel::Copyright, 300, 1620, 4815, 255);
    addLabel(AboutLabel::Company, 300, 1860, 4815, 255);
    addLabel(AboutLabel::Trademarks, 300, 2100, 4815, 255);
    addLabel(AboutLabel::Comments, 300, 2340, 4815, 1035)->setWordWrap(true);
    mLabels[AboutLabel::Comments]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addMakerName(AboutLabel::MakerNameDarkRed, 255, 195, QColor(128, 0, 0));
    addOutline(AboutShape::DarkOutline, 120, 120, QPalette::Dark);
    // A red deep enough to read on the light paper (pure red gives 3.5:1).
    addMakerName(AboutLabel::MakerNameRed, 240, 180, QColor(204, 0, 0));
    addMakerName(AboutLabel::MakerNameGrey, 270, 210, palette().color(QPalette::Dark));
    addOutline(AboutShape::LightOutline, 135, 135, QPalette::Light);
    for (QLabel* label : mLabels) {
        label->installEventFilter(clicks);
    }
}

QLabel* frmSPLASH::addLabel(AboutLabel::Index index, int left, int top, int width, int height) {
    auto* label = new QLabel(this);
    label->setProperty("index", index);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    Twips::place(label, left, top, width, height);
    mLabels[static_cast<std::size_t>(index)] = label;
    return label;
}

QWidget* frmSPLASH::addOutline(AboutShape::Index index, int left, int top,
                               QPalette::ColorRole role) {
    auto* outline = new Outline(this, role);
    Twips::place(outline, left, top, kOutlineWidth, kOutlineHeight);
    mShapes[static_cast<std::size_t>(index)] = outline;
    return outline;
}

void frmSPLASH::addMakerName(AboutLabel::Index index, int left, int top, const QColor& colour) {
    QLabel* label = addLabel(index, left, top, 0, 0);
    label->setFont(arial(27.75, true, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(sameWhenDisabled(palette));
    label->setText(QStringLiteral("Bramblecog "));
    label->adjustSize();
}

void frmSPLASH::Form_Load() {
    ErrorTrap trap(QStringLiteral("Load"));
    trap.run(
        [&] {
            const long left =
                WindowSettings::CentredEdge(Twips::screenWidth(), Twips::fromPixelsX(width()));
            const long top =
                WindowSettings::CentredEdge(Twips::screenHeight(), Twips::fromPixelsY(height()));
            move(Twips::toPixelsX(static_cast<int>(left)), Twips::toPixelsY(static_cast<int>(top)));
        },
        [&] { mLabels[AboutLabel::Title]->setText(QStringLiteral("Lacewright")); },
        [&] { mLabels[AboutLabel::Version]->setText(modUtility::VersionText()); },
        [&] { mLabels[AboutLabel::Platform]->setText(VersionInformation::PlatformLine()); },
        [&] { mLabels[AboutLabel::Copyright]->setText(VersionInformation::LegalCopyright()); },
        [&] { mLabels[AboutLabel::Company]->setText(VersionInformation::CompanyName()); },
        [&] { mLabels[AboutLabel::Trademarks]->setText(VersionInformation::LegalTrademarks()); },
        [&] { mLabels[AboutLabel::Comments]->setText(VersionInformation::Comments()); });
}

void frmSPLASH::setPicture(const QPixmap& picture) {
    mPicture = picture;
    update();
}

bool frmSPLASH::waitUntilPainted(int limitMilliseconds) {
    if (mPainted || !isVisible()) {
        return mPainted;
    }
    // The window system shows the window and asks for its first paint only when its events
    // run; user input stays queued until the start-up lets events run as a whole.
    QEventLoop loop;
    connect(this, &frmSPLASH::painted, &loop, &QEventLoop::quit);
    QTimer::singleShot(limitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return mPainted;
}

void frmSPLASH::hideEvent(QHideEvent* event) {
    mPainted = false;
    QDialog::hideEvent(event);
}

void frmSPLASH::paintEvent(QPaintEvent*) {
    if (!mPicture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, mPicture);
    }
    if (!mPainted) {
        mPainted = true;
        Q_EMIT painted();
    }
}

void frmSPLASH::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    close();
}

void frmSPLASH::lblABOUT_Click(int) {
    close();
}
