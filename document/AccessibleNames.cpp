#include "document/AccessibleNames.h"

#include "document/FormControls.h"
#include "document/ModesAndDecimals.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace AccessibleNames {
namespace {

enum class Kind { Input, Result };

QString spelledUnit(const QString& unit) {
    if (unit == QLatin1String("mm")) {
        return QCoreApplication::translate("AccessibleNames", "millimeters");
    }
    if (unit == QLatin1String("kg")) {
        return QCoreApplication::translate("AccessibleNames", "kilograms");
    }
    if (unit == QLatin1String("kg/mm")) {
        return QCoreApplication::translate("AccessibleNames", "kilograms per millimeter");
    }
    if (unit == QLatin1String("mkg/deg")) {
        return QCoreApplication::translate("AccessibleNames", "meter-kilograms per degree");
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
    return (side == Side::Left ? QCoreApplication::translate("AccessibleNames", "Left %1")
                               : QCoreApplication::translate("AccessibleNames", "Right %1"))
        .arg(text);
}

void nameBox(TextBox* box, const QString& caption, Side side, const QString& unit, Kind kind) {
    QWidget* widget = box->widget();
    widget->setAccessibleName(Name(caption, side, unit));
    const QString what = phrase(caption, side).toLower();
    const QString in = spelledUnit(unit);
    widget->setAccessibleDescription(
        kind == Kind::Result
            ? QCoreApplication::translate("AccessibleNames", "Calculated %1 in %2").arg(what, in)
            : QCoreApplication::translate("AccessibleNames", "Enter the %1 in %2").arg(what, in));
}

// A box whose caption is its tag, renamed whenever the tag changes.
void nameByTag(TextBox* box, const QString& unit, Kind kind) {
    nameBox(box, box->Tag(), Side::None, unit, kind);
    QObject::connect(box, &TextBox::TagChanged, box,
                     [box, unit, kind] { nameBox(box, box->Tag(), Side::None, unit, kind); });
}

void nameList(ListBox* list, const QString& caption, Side side, const QString& description) {
    QWidget* widget = list->widget();
    widget->setAccessibleName(phrase(caption, side));
    widget->setAccessibleDescription(description);
}

}  // namespace

QString Name(const QString& caption, Side side, const QString& unit) {
    const QString text = phrase(caption, side);
    return unit.isEmpty() ? text
                          : QCoreApplication::translate("AccessibleNames", "%1, %2")
                                .arg(text, spelledUnit(unit));
}

void NameControls(FormControls& form) {
    WheelDocument& doc = form.document;
    const QString mm = QStringLiteral("mm");
    QWidget* description = doc.txtBOX[1]->widget();
    description->setAccessibleName(QCoreApplication::translate("MainLayout", "Description"));
    description->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "Free text about the wheel"));

    // Captions shown in the window are the window's texts; the others are ours.
    struct Row {
        int left;
        int right;
        const char* context;
        const char* caption;
        const char* unit;
    };
    const char* shown = "MainLayout";
    const char* ours = "AccessibleNames";
    for (const Row& row :
         {Row{0, 1, shown, QT_TRANSLATE_NOOP("MainLayout", "Spoke length:"), "mm"},
          Row{2, 3, shown, QT_TRANSLATE_NOOP("MainLayout", "Spoke stretch:"), "mm"},
          Row{7, 8, shown, QT_TRANSLATE_NOOP("MainLayout", "Torsional elasticity:"), "kg/mm"},
          Row{9, 10, shown, QT_TRANSLATE_NOOP("MainLayout", "Torsional stiffness:"), "mkg/deg"},
          Row{4, 5, ours, QT_TRANSLATE_NOOP("AccessibleNames", "Center to flange:"), "mm"}}) {
        const QString caption = QCoreApplication::translate(row.context, row.caption);
        const QString unit = QString::fromLatin1(row.unit);
        nameBox(doc.txtVALUE.at(row.left), caption, Side::Left, unit, Kind::Result);
        nameBox(doc.txtVALUE.at(row.right), caption, Side::Right, unit, Kind::Result);
    }
    for (const Row& row :
         {Row{2, 3, ours, QT_TRANSLATE_NOOP("AccessibleNames", "Flange diameter:"), "mm"},
          Row{4, 5, ours, QT_TRANSLATE_NOOP("AccessibleNames", "Locknut to flange:"), "mm"},
          Row{9, 10, shown, QT_TRANSLATE_NOOP("MainLayout", "Spoke tension:"), "kg"}}) {
        const QString caption = QCoreApplication::translate(row.context, row.caption);
        const QString unit = QString::fromLatin1(row.unit);
        nameBox(doc.txtBOX.at(row.left), caption, Side::Left, unit, Kind::Input);
        nameBox(doc.txtBOX.at(row.right), caption, Side::Right, unit, Kind::Input);
    }
    nameBox(doc.txtBOX[6], QCoreApplication::translate("AccessibleNames", "Over-locknut width:"),
            Side::None, mm, Kind::Input);
    nameByTag(doc.txtBOX[7], mm, Kind::Input);
    nameByTag(doc.txtVALUE[6], mm, Kind::Result);
    nameByTag(doc.txtBOX[8], mm, Kind::Input);

    nameList(
        doc.cboBOX[2], doc.cboBOX[2]->Tag(), Side::None,
        QCoreApplication::translate("AccessibleNames", "Choose the spoke's diameter and gauge"));
    nameList(
        doc.cboBOX[1], doc.cboBOX[1]->Tag(), Side::None,
        QCoreApplication::translate("AccessibleNames", "Choose the number of spokes in the wheel"));
    nameList(
        doc.cboBOX[3], doc.cboBOX[3]->Tag(), Side::Left,
        QCoreApplication::translate("AccessibleNames", "Choose how the left side's spokes cross"));
    nameList(
        doc.cboBOX[4], doc.cboBOX[3]->Tag(), Side::Right,
        QCoreApplication::translate("AccessibleNames", "Choose how the right side's spokes cross"));

    doc.lblERROR->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "Calculation status"));
    form.vsiLacewright->setAccessibleName(
        QCoreApplication::translate("AccessibleNames", "Wheel measurements"));
    form.vseLACEWRIGHT[3]->setAccessibleName(
        QCoreApplication::translate("AccessibleNames", "Straight-gauge and double-butted spokes"));
    form.vseLACEWRIGHT[3]->setAccessibleDescription(QCoreApplication::translate(
        "AccessibleNames", "Picture marking the spoke length and the spoke diameter"));
    NameHubButton(doc);
    NameRimButton(doc);
}

void NameHubButton(const WheelDocument& document) {
    const bool front = ModesAndDecimals::HubMode(document);
    document.cmdHUB->setAccessibleName(
        front ? QCoreApplication::translate("AccessibleNames", "Hub: front")
              : QCoreApplication::translate("AccessibleNames", "Hub: rear"));
    document.cmdHUB->setAccessibleDescription(
        front ? QCoreApplication::translate("AccessibleNames", "Press to switch to a rear hub")
              : QCoreApplication::translate("AccessibleNames", "Press to switch to a front hub"));
}

void NameRimButton(const WheelDocument& document) {
    const bool circumference = ModesAndDecimals::RimMode(document);
    document.cmdRIM->setAccessibleName(
        circumference
            ? QCoreApplication::translate("AccessibleNames", "Rim measured by circumference")
            : QCoreApplication::translate("AccessibleNames", "Rim measured by two diameters"));
    document.cmdRIM->setAccessibleDescription(
        circumference ? QCoreApplication::translate("AccessibleNames",
                                                    "Press to measure the rim by two diameters")
                      : QCoreApplication::translate(
                            "AccessibleNames", "Press to measure the rim by its circumference"));
}

}  // namespace AccessibleNames
