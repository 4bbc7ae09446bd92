#pragma once

#include "resources/Pictures.h"

#include <QIcon>
#include <QString>

#include <array>

class frmLacewright;

// Everything the report prints, as the main window shows it at the moment of drawing. Indices
// follow the window's control arrays: input[1..10] is txtBOX(1..10), list[1..4] the chosen
// entries of cboBOX(1..4), result[0..10] txtVALUE(0..10).
struct ReportContent {
    QIcon windowIcon;
    QString legalNotice;
    std::array<QString, 11> input;
    std::array<QString, 5> list;
    QString rimMeasurement1Caption;  // the tag text of txtBOX(7) in the current rim mode
    QString rimMeasurement2Caption;  // the tag text of txtBOX(8)
    std::array<QString, 11> result;
    QString statusText;
    int hubPictureNumber = Pictures::FrontHub;
    int rimPictureNumber = Pictures::RimDiameters;
    QString filename;  // msFilename
};

// Reads the report's content from the main window.
ReportContent ReportContentOf(const frmLacewright& window);
