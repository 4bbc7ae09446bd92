#include "report/ZoomLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ZoomLayout {
namespace {

constexpr double kFill = 0.95;
constexpr double kLetterWidth = 8.5;
constexpr double kLetterHeight = 11.0;

int floorToInt(double value) { return static_cast<int>(std::floor(value)); }
int absFloor(double value) { return std::abs(floorToInt(value)); }

}  // namespace

Layout WholePage(int panelWidth, int panelHeight) {
    const double height = kFill * panelHeight;
    const double width = height * kLetterWidth / kLetterHeight;
    Layout layout;
    layout.page.width = floorToInt(width);
    layout.page.height = floorToInt(height);
    layout.page.left = floorToInt((panelWidth - width) / 2);
    layout.page.top = floorToInt((panelHeight - height) / 2);
    layout.scroll.enabled = false;
    return layout;
}

Layout PageWidth(int panelWidth, int panelHeight, int scrollValue) {
    const double width = kFill * panelWidth;
    const double height = width * kLetterHeight / kLetterWidth;
    const double startTop = panelHeight / 2.0 - kFill * panelHeight / 2.0;
    Layout layout;
    layout.page.width = floorToInt(width);
    layout.page.height = floorToInt(height);
    layout.page.left = floorToInt((panelWidth - width) / 2);
    layout.scroll.enabled = true;
    layout.scroll.base = floorToInt(startTop);
    layout.scroll.max = absFloor(kFill * panelHeight - height);
    layout.scroll.largeChange = std::max(1, absFloor((panelHeight - height) / 10));
    layout.scroll.smallChange = std::max(1, absFloor((panelHeight - height) / 100));
    const int value = std::clamp(scrollValue, 0, layout.scroll.max);
    layout.page.top = layout.scroll.base - value;
    return layout;
}

}  // namespace ZoomLayout
