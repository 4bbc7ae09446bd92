#include "platform/Contrast.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Contrast {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor blend(const QColor& from, const QColor& to, double share) {
    // Rounded to the eight bits a screen shows, so that the ratio measured is the one seen.
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// Brings a widget's palette into line each time it changes, including the changes the widget
// inherits from the application or its parents.
class PaletteKeeper : public QObject {
public:
    PaletteKeeper(QWidget* widget, std::function<void(QPalette&)> adjust)
        : QObject(widget), mWidget(widget), mAdjust(std::move(adjust)) {
        widget->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A style paints its panels as it has them once polished, so the widget is looked at
        // again then.
        const bool looksChanged = event->type() == QEvent::PaletteChange ||
                                  event->type() == QEvent::Polish || event->type() == QEvent::Show;
        if (watched == mWidget && looksChanged && !mApplying) {
            apply();
        }
        return false;
    }

private:
    void apply() {
        QPalette palette = mWidget->palette();
        mAdjust(palette);
        mApplying = true;
        mWidget->setPalette(palette);
        mApplying = false;
    }

    QWidget* mWidget;
    std::function<void(QPalette&)> mAdjust;
    bool mApplying = false;
};

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double Ratio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableInk(const QColor& ink, const QColor& background, double least) {
    if (Ratio(ink, background) >= least) {
        return ink;
    }
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Every background reaches at least 4.58:1 against one of the two.
    const QColor extreme = Ratio(white, background) >= Ratio(black, background) ? white : black;
    constexpr int Steps = 64;
    for (int step = 1; step < Steps; ++step) {
        const QColor moved = blend(ink, extreme, static_cast<double>(step) / Steps);
        if (Ratio(moved, background) >= least) {
            return moved;
        }
    }
    return extreme;
}

QColor GroundBehind(const QWidget* widget) {
    QWidget* window = widget->window();
    const QColor fallback = widget->palette().color(QPalette::Window);
    if (window == widget || widget->size().isEmpty()) {
        return fallback;
    }
    // The window as it paints the widget's place, the widget's own few text pixels included:
    // the ground still has most of them.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(fallback);
    window->render(&image, QPoint(),
                   QRegion(QRect(widget->mapTo(window, QPoint()), widget->size())));
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb commonest = fallback.rgb();
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor::fromRgb(commonest);
}

void Maintain(QWidget* widget, std::function<void(QPalette&)> adjust) {
    new PaletteKeeper(widget, std::move(adjust));
}

}  // namespace Contrast
