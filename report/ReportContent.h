#pragma once

#include "document/ControlArrays.h"
#include "resources/Pictures.h"

#include <QIcon>
#include <QString>

class frmLacewright;

// Everything the report prints, as the main window shows it at the moment of drawing: the
// texts of the inputs, the chosen entries of the lists and the results, by their controls.
struct ReportContent {
    QIcon windowIcon;
    QString legalNotice;
    ControlArray<QString, Input, 11> input;
    ControlArray<QString, List, 5> list;
    QString rimMeasurement1Caption;  // the caption of the first rim input in the current rim mode
    QString rimMeasurement2Caption;  // the caption of the second
    ControlArray<QString, Result, 11> result;
    QString statusText;
    int hubPictureNumber = Pictures::FrontHub;
    int rimPictureNumber = Pictures::RimDiameters;
    QString filename;  // msFilename
};

// Reads the report's content from the main window.
ReportContent ReportContentOf(const frmLacewright& window);
