#pragma once

#include "document/ControlArrays.h"
#include "document/WheelDocument.h"

#include <array>
#include <vector>

class ElasticPanel;
class IndexTab;
class QGroupBox;
class QWidget;

// Every control of the main window's client area.
struct FormControls {
    WheelDocument document;
    IndexTab* vsiLacewright = nullptr;
    ControlArray<ElasticPanel*, Panel, 4> vseLACEWRIGHT;
    std::array<QGroupBox*, 2> fraLACEWRIGHT{};
    // Tab and Enter move through these in order, across all three pages.
    std::vector<QWidget*> focusOrder;
};

// Builds the client area of the window in central, at the positions and sizes of the layout
// (in twips), with the lists filled but nothing chosen.
FormControls BuildLayout(QWidget* central);
