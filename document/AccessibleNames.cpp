#include "document/AccessibleNames.h"

#include "document/FormControls.h"
#include "document/ModesAndDecimals.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace AccessibleNames {
namespace {

enum class Kind { Input, Result };

QString spelledUnit(const QString& unit) {
    if (unit == QLatin1String("mm")) {
        return QStringLiteral("millimeters");
    }
    if (unit == QLatin1String("kg")) {
        return QStringLiteral("kilograms");
    }
    if (unit == QLatin1String("kg/mm")) {
        return QStringLiteral("kilograms per millimeter");
    }
    if (unit == QLatin1String("mkg/deg")) {
        return QStringLiteral("meter-kilograms per degree");
    }
    return unit;
}

// "Spoke tension:" read as part of a phrase: no colon, lower case after a side word.
QString phrase(const QString& caption, Side side) {
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    if (side == Side::None || text.isEmpty()) {
        return text;
    }
    text[0] = text[0].toLower();
    return (side == Side::Left ? QStringLiteral("Left ") : QStringLiteral("Right ")) + text;
}

void nameBox(TextBox* box, const QString& caption, Side side, const QString& unit, Kind kind) {
    QWidget* widget = box->widget();
    widget->setAccessibleName(Name(caption, side, unit));
    const QString what = phrase(caption, side).toLower();
    const QString in = spelledUnit(unit);
    widget->setAccessibleDescription(kind == Kind::Result
                                         ? QStringLiteral("Calculated %1 in %2").arg(what, in)
                                         : QStringLiteral("Enter the %1 in %2").arg(what, in));
}

// A box whose caption is its tag, renamed whenever the tag changes.
void nameByTag(TextBox* box, const QString& unit, Kind kind) {
    nameBox(box, box->Tag(), Side::None, unit, kind);
    std::function<void()> showCaption = box->TagChanged;
    box->TagChanged = [box, unit, kind, showCaption] {
        if (showCaption) {
            showCaption();
        }
        nameBox(box, box->Tag(), Side::None, unit, kind);
    };
}

void nameList(ListBox* list, const QString& caption, Side side, const QString& description) {
    QWidget* widget = list->widget();
    widget->setAccessibleName(phrase(caption, side));
    widget->setAccessibleDescription(description);
}

}  // namespace

QString Name(const QString& caption, Side side, const QString& unit) {
    const QString text = phrase(caption, side);
    return unit.isEmpty() ? text : text + QStringLiteral(", ") + spelledUnit(unit);
}

void NameControls(FormControls& form) {
    WheelDocument& doc = form.document;
    const QString mm = QStringLiteral("mm");
    QWidget* description = doc.txtBOX[1]->widget();
    description->setAccessibleName(QStringLiteral("Description"));
    description->setAccessibleDescription(QStringLiteral("Free text about the wheel"));

    struct Row {
        int left;
        int right;
        const char* caption;
        const char* unit;
    };
    for (const Row& row :
         {Row{0, 1, "Spoke length:", "mm"}, Row{2, 3, "Spoke stretch:", "mm"},
          Row{7, 8, "Torsional elasticity:", "kg/mm"},
          Row{9, 10, "Torsional stiffness:", "mkg/deg"}, Row{4, 5, "Center to flange:", "mm"}}) {
        const QString caption = QString::fromLatin1(row.caption);
        const QString unit = QString::fromLatin1(row.unit);
        nameBox(doc.txtVALUE.at(row.left), caption, Side::Left, unit, Kind::Result);
        nameBox(doc.txtVALUE.at(row.right), caption, Side::Right, unit, Kind::Result);
    }
    for (const Row& row :
         {Row{2, 3, "Flange diameter:", "mm"}, Row{4, 5, "Locknut to flange:", "mm"},
          Row{9, 10, "Spoke tension:", "kg"}}) {
        const QString caption = QString::fromLatin1(row.caption);
        const QString unit = QString::fromLatin1(row.unit);
        nameBox(doc.txtBOX.at(row.left), caption, Side::Left, unit, Kind::Input);
        nameBox(doc.txtBOX.at(row.right), caption, Side::Right, unit, Kind::Input);
    }
    nameBox(doc.txtBOX[6], QStringLiteral("Over-locknut width:"), Side::None, mm, Kind::Input);
    nameByTag(doc.txtBOX[7], mm, Kind::Input);
    nameByTag(doc.txtVALUE[6], mm, Kind::Result);
    nameByTag(doc.txtBOX[8], mm, Kind::Input);

    nameList(doc.cboBOX[2], doc.cboBOX[2]->Tag(), Side::None,
             QStringLiteral("Choose the spoke's diameter and gauge"));
    nameList(doc.cboBOX[1], doc.cboBOX[1]->Tag(), Side::None,
             QStringLiteral("Choose the number of spokes in the wheel"));
    nameList(doc.cboBOX[3], doc.cboBOX[3]->Tag(), Side::Left,
             QStringLiteral("Choose how the left side's spokes cross"));
    nameList(doc.cboBOX[4], doc.cboBOX[3]->Tag(), Side::Right,
             QStringLiteral("Choose how the right side's spokes cross"));

    doc.lblERROR->setAccessibleDescription(QStringLiteral("Calculation status"));
    form.vsiLacewright->setAccessibleName(QStringLiteral("Wheel measurements"));
    form.vseLACEWRIGHT[3]->setAccessibleName(
        QStringLiteral("Straight-gauge and double-butted spokes"));
    form.vseLACEWRIGHT[3]->setAccessibleDescription(
        QStringLiteral("Picture marking the spoke length and the spoke diameter"));
    NameHubButton(doc);
    NameRimButton(doc);
}

void NameHubButton(const WheelDocument& document) {
    const bool front = ModesAndDecimals::HubMode(document);
    document.cmdHUB->setAccessibleName(front ? QStringLiteral("Hub: front")
                                             : QStringLiteral("Hub: rear"));
    document.cmdHUB->setAccessibleDescription(
        front ? QStringLiteral("Press to switch to a rear hub")
              : QStringLiteral("Press to switch to a front hub"));
}

void NameRimButton(const WheelDocument& document) {
    const bool circumference = ModesAndDecimals::RimMode(document);
    document.cmdRIM->setAccessibleName(circumference
                                           ? QStringLiteral("Rim measured by circumference")
                                           : QStringLiteral("Rim measured by two diameters"));
    document.cmdRIM->setAccessibleDescription(
        circumference ? QStringLiteral("Press to measure the rim by two diameters")
                      : QStringLiteral("Press to measure the rim by its circumference"));
}

}  // namespace AccessibleNames
