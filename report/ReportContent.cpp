/*
 * Copies what the main window shows into a plain ReportContent, so drawing the report needs no
 * further access to the window. The copy is a snapshot: later edits in the window do not reach it.
 */
#include "report/ReportContent.h"

#include "document/frmLacewright.h"
#include "platform/VersionText.h"

ReportContent ReportContentOf(const frmLacewright& window) {
    ReportContent content;
    content.windowIcon = window.windowIcon();
    content.legalNotice = modUtility::LegalCopyright();
    // Inputs and lists count from 1, so slot 0 of those arrays stays an empty string.
    for (int index = 1; index <= 10; ++index) {
        content.input[index] = window.inputText(index);
    }
    for (int index = 1; index <= 4; ++index) {
        content.list[index] = window.listText(index);
    }
    content.rimMeasurement1Caption = window.inputCaption(7);
    content.rimMeasurement2Caption = window.inputCaption(8);
    for (int index = 0; index <= 10; ++index) {
        content.result[index] = window.resultText(index);
    }
    content.statusText = window.statusText();
    content.hubPictureNumber = window.hubPictureNumber();
    content.rimPictureNumber = window.rimPictureNumber();
    content.filename = window.filename();
    return content;
}
