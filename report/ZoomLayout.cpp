/*
 * Computes the preview page's rectangle and the scroll bar's settings from the panel's size.
 * WholePage fits the page by height and switches scrolling off; PageWidth fits it by width and
 * derives the scroll range from how far the page's height differs from the filled panel height.
 */
#include "report/ZoomLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ZoomLayout {
namespace {

constexpr double kFill = 0.95;
constexpr double kLetterWidth = 8.5;
constexpr double kLetterHeight = 11.0;

int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}
// Flooring comes before the sign is dropped, so -44.5 gives 45, not 44.
int absFloor(double value) {
    return std::abs(floorToInt(value));
}

// A step in scroll units, within what the scroll bar holds and never below 1.
int step(int twips, int unit) {
    return std::clamp(twips / unit, 1, kScrollLimit);
}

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

    ScrollRange& scroll = layout.scroll;
    scroll.enabled = true;
    scroll.base = floorToInt(startTop);
    // A panel of 8500 by 6000 gives a page 10450 high, a base of 150 and an overhang of 4750;
    // fully scrolled, the page ends at 5850.
    const int overhang = absFloor(kFill * panelHeight - height);
    // Both divisions round up so that the page's end stays in reach: an overhang of 40000 gives a
    // unit of 2 and a maximum of 20000.
    scroll.unit = overhang > kScrollLimit ? (overhang + kScrollLimit - 1) / kScrollLimit : 1;
    scroll.max = (overhang + scroll.unit - 1) / scroll.unit;
    scroll.largeChange = step(absFloor((panelHeight - height) / 10), scroll.unit);
    scroll.smallChange = step(absFloor((panelHeight - height) / 100), scroll.unit);
    layout.page.top = scroll.pageTop(std::clamp(scrollValue, 0, scroll.max));
    return layout;
}

}  // namespace ZoomLayout
