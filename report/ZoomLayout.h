#pragma once

// Where the preview page goes in its panel, in twips, for the two views.
namespace ZoomLayout {

// The scroll bar holds its range and steps as 16-bit integers.
constexpr int kScrollLimit = 32767;

struct Page {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScrollRange {
    bool enabled = false;
    int base = 0;  // the page's top with the scroll bar at 0
    int max = 0;
    int largeChange = 1;
    int smallChange = 1;
    // Twips the page moves per scroll step: 1, unless the page overhangs the panel by more
    // than the scroll bar can count, when the steps grow just enough to reach the page's end.
    int unit = 1;

    // The page's top for a scroll position.
    int pageTop(int value) const { return base - value * unit; }
};

struct Layout {
    Page page;
    ScrollRange scroll;
};

// Whole-page view: the page is 95 % of the panel's height with US Letter proportions, centred.
Layout WholePage(int panelWidth, int panelHeight);

// Page-width view: the page is 95 % of the panel's width and starts 2.5 % of the panel's height
// below its top, moved up by the scroll position (kept within the new range). The range runs
// until the page's bottom is 2.5 % of the panel's height above the panel's bottom (or, for a
// page shorter than that, by the same distance the other way). Both steps are at least 1.
Layout PageWidth(int panelWidth, int panelHeight, int scrollValue);

}  // namespace ZoomLayout
