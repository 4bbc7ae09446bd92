#include "report/ReportContent.h"

#include "document/frmLacewright.h"
#include "platform/VersionText.h"

ReportContent ReportContentOf(const frmLacewright& window) {
    ReportContent content;
    content.windowIcon = window.windowIcon();
    content.legalNotice = modUtility::LegalCopyright();
    for (const Input input : kAllInputs) {
        content.input[input] = window.inputText(input);
    }
    for (const List list : kAllLists) {
        content.list[list] = window.listText(list);
    }
    content.rimMeasurement1Caption = window.inputCaption(Input::RimMeasurement1);
    content.rimMeasurement2Caption = window.inputCaption(Input::RimMeasurement2);
    for (const Result result : kAllResults) {
        content.result[result] = window.resultText(result);
    }
    content.statusText = window.statusText();
    content.hubPictureNumber = window.hubPictureNumber();
    content.rimPictureNumber = window.rimPictureNumber();
    content.filename = window.filename();
    return content;
}
