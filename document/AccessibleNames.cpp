/*
 * Gives the main window's controls the names and descriptions that a screen reader announces.
 * NameControls does the work once: each caption, side and unit becomes text through phrase and
 * spelledUnit, and the small helpers set it on the widgets. The rim boxes are also connected to
 * their tags, so their names follow later changes. The two mode buttons are named from the
 * document's current mode by functions that can be called again on their own. No state is kept
 * here; the texts live on the widgets.
 */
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

// Decides how nameBox words the description: an Input box is something to enter, a Result box
// something calculated.
enum class Kind { Input, Result };

// A caption shared by a left and a right box.
template <typename Index>
struct Row {
    Index left;
    Index right;
    // The translation context in which the caption is looked up. It must match the context given
    // in the row's QT_TRANSLATE_NOOP, or the lookup finds nothing and the caption stays in its
    // source wording.
    const char* context;
    const char* caption;
    // The short form that spelledUnit compares with, such as "kg/mm". It is not translated, so the
    // comparison works in whatever language the window shows.
    const char* unit;
};
using ResultRow = Row<Result>;
using InputRow = Row<Input>;

// Compares the whole unit, so "kg/mm" is not taken for "kg". A unit without a branch, the empty
// one included, comes back unchanged, so a new unit needs a branch here to be read out in words.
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
    // For "Spoke tension:" and the left side, the colon goes, the "S" becomes "s" and the result
    // is "Left spoke tension".
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    // Without a side the caption opens the phrase itself and keeps its capital. The empty check
    // also guards text[0] below, which needs at least one character.
    if (side == Side::None || text.isEmpty()) {
        return text;
    }
    text[0] = text[0].toLower();
    // The side word is part of the translated pattern rather than joined on, so a translation can
    // place it elsewhere in the phrase.
    return (side == Side::Left ? QCoreApplication::translate("AccessibleNames", "Left %1")
                               : QCoreApplication::translate("AccessibleNames", "Right %1"))
        .arg(text);
}

// Sets both texts of one box. "Spoke tension:", left, "kg" and Kind::Input give the name "Left
// spoke tension, kilograms" and the description "Enter the left spoke tension in kilograms".
void nameBox(TextBox* box, const QString& caption, Side side, const QString& unit, Kind kind) {
    QWidget* widget = box->widget();
    widget->setAccessibleName(Name(caption, side, unit));
    // Here the phrase stands inside a sentence, so all of it is lowered, also the side word that
    // keeps its capital in the name.
    const QString what = phrase(caption, side).toLower();
    const QString in = spelledUnit(unit);
    widget->setAccessibleDescription(
        kind == Kind::Result
            ? QCoreApplication::translate("AccessibleNames", "Calculated %1 in %2").arg(what, in)
            : QCoreApplication::translate("AccessibleNames", "Enter the %1 in %2").arg(what, in));
}

// A box whose caption is its tag, renamed whenever the tag changes.
void nameByTag(TextBox* box, const QString& unit, Kind kind) {
    // The signal reports later changes only, so the present tag has to be applied once directly.
    nameBox(box, box->Tag(), Side::None, unit, kind);
    // The lambda outlives this call and so holds its own copies of unit and kind. With the box as
    // context object too, the connection ends with the box and the captured pointer is not used
    // after that. Calling this twice for one box would connect it twice.
    QObject::connect(box, &TextBox::TagChanged, box,
                     [box, unit, kind] { nameBox(box, box->Tag(), Side::None, unit, kind); });
}

// The left and right box of a row, each named with the row's caption and its side.
template <typename Boxes, typename Index>
void nameSides(const Boxes& boxes, const Row<Index>& row, Kind kind) {
    // The row carries only the source text; the translation is looked up when the naming runs, in
    // the language installed at that moment.
    const QString caption = QCoreApplication::translate(row.context, row.caption);
    const QString unit = QString::fromLatin1(row.unit);
    nameBox(boxes[row.left], caption, Side::Left, unit, kind);
    nameBox(boxes[row.right], caption, Side::Right, unit, kind);
}

// A list has no unit, so its name is the bare phrase, and the caller supplies the whole
// description.
void nameList(ListBox* list, const QString& caption, Side side, const QString& description) {
    QWidget* widget = list->widget();
    widget->setAccessibleName(phrase(caption, side));
    widget->setAccessibleDescription(description);
}

}  // namespace

QString Name(const QString& caption, Side side, const QString& unit) {
    const QString text = phrase(caption, side);
    // Without a unit the phrase stands alone, with no trailing comma.
    return unit.isEmpty() ? text
                          : QCoreApplication::translate("AccessibleNames", "%1, %2")
                                .arg(text, spelledUnit(unit));
}

void NameControls(FormControls& form) {
    WheelDocument& doc = form.document;
    const QString mm = QStringLiteral("mm");
    // Set directly because nameBox would work a unit into its sentence, and free text has none.
    QWidget* description = doc.txtBOX[Input::Description]->widget();
    description->setAccessibleName(QCoreApplication::translate("MainLayout", "Description"));
    description->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "Free text about the wheel"));

    // Captions shown in the window are the window's texts; the others are ours.
    const char* shown = "MainLayout";
    const char* ours = "AccessibleNames";
    for (const ResultRow& row :
         {ResultRow{Result::SpokeLengthLeft, Result::SpokeLengthRight, shown,
                    QT_TRANSLATE_NOOP("MainLayout", "Spoke length:"), "mm"},
          ResultRow{Result::SpokeStretchLeft, Result::SpokeStretchRight, shown,
                    QT_TRANSLATE_NOOP("MainLayout", "Spoke stretch:"), "mm"},
          ResultRow{Result::TorsionalElasticityLeft, Result::TorsionalElasticityRight, shown,
                    QT_TRANSLATE_NOOP("MainLayout", "Torsional elasticity:"), "kg/mm"},
          ResultRow{Result::TorsionalStiffnessLeft, Result::TorsionalStiffnessRight, shown,
                    QT_TRANSLATE_NOOP("MainLayout", "Torsional stiffness:"), "mkg/deg"},
          ResultRow{Result::CenterToFlangeLeft, Result::CenterToFlangeRight, ours,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Center to flange:"), "mm"}}) {
        nameSides(doc.txtVALUE, row, Kind::Result);
    }
    for (const InputRow& row :
         {InputRow{Input::FlangeDiameterLeft, Input::FlangeDiameterRight, ours,
                   QT_TRANSLATE_NOOP("AccessibleNames", "Flange diameter:"), "mm"},
          InputRow{Input::LocknutToFlangeLeft, Input::LocknutToFlangeRight, ours,
                   QT_TRANSLATE_NOOP("AccessibleNames", "Locknut to flange:"), "mm"},
          InputRow{Input::SpokeTensionLeft, Input::SpokeTensionRight, shown,
                   QT_TRANSLATE_NOOP("MainLayout", "Spoke tension:"), "kg"}}) {
        nameSides(doc.txtBOX, row, Kind::Input);
    }
    // The over-locknut width belongs to the whole hub, so it has one box and no side word.
    nameBox(doc.txtBOX[Input::OverLocknuts],
            QCoreApplication::translate("AccessibleNames", "Over-locknut width:"), Side::None, mm,
            Kind::Input);
    // The captions of these three boxes are their tags, which may change later; the unit stays mm
    // whatever the tag says.
    nameByTag(doc.txtBOX[Input::RimMeasurement1], mm, Kind::Input);
    nameByTag(doc.txtVALUE[Result::RimDiameter], mm, Kind::Result);
    nameByTag(doc.txtBOX[Input::RimMeasurement2], mm, Kind::Input);

    nameList(
        doc.cboBOX[List::SpokeDiameter], doc.cboBOX[List::SpokeDiameter]->Tag(), Side::None,
        QCoreApplication::translate("AccessibleNames", "Choose the spoke's diameter and gauge"));
    nameList(
        doc.cboBOX[List::SpokeCount], doc.cboBOX[List::SpokeCount]->Tag(), Side::None,
        QCoreApplication::translate("AccessibleNames", "Choose the number of spokes in the wheel"));
    nameList(
        doc.cboBOX[List::LacingPatternLeft], doc.cboBOX[List::LacingPatternLeft]->Tag(), Side::Left,
        QCoreApplication::translate("AccessibleNames", "Choose how the left side's spokes cross"));
    // Both lacing lists take their caption from the left list's tag; the side argument is what
    // tells their names apart.
    nameList(
        doc.cboBOX[List::LacingPatternRight], doc.cboBOX[List::LacingPatternLeft]->Tag(),
        Side::Right,
        QCoreApplication::translate("AccessibleNames", "Choose how the right side's spokes cross"));

    doc.lblERROR->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "Calculation status"));
    form.vsiLacewright->setAccessibleName(
        QCoreApplication::translate("AccessibleNames", "Wheel measurements"));
    form.vseLACEWRIGHT[Panel::SpokePicture]->setAccessibleName(
        QCoreApplication::translate("AccessibleNames", "Straight-gauge and double-butted spokes"));
    form.vseLACEWRIGHT[Panel::SpokePicture]->setAccessibleDescription(QCoreApplication::translate(
        "AccessibleNames", "Picture marking the spoke length and the spoke diameter"));
    // Names the buttons for the mode at this moment. Nothing here watches the mode, so a later
    // change needs another call to these two functions.
    NameHubButton(doc);
    NameRimButton(doc);
}

// The name tells the present state and the description what a press leads to, so the two always
// mention opposite hubs. A true HubMode means front.
void NameHubButton(const WheelDocument& document) {
    const bool front = ModesAndDecimals::HubMode(document);
    document.cmdHUB->setAccessibleName(
        front ? QCoreApplication::translate("AccessibleNames", "Hub: front")
              : QCoreApplication::translate("AccessibleNames", "Hub: rear"));
    document.cmdHUB->setAccessibleDescription(
        front ? QCoreApplication::translate("AccessibleNames", "Press to switch to a rear hub")
              : QCoreApplication::translate("AccessibleNames", "Press to switch to a front hub"));
}

// Works like NameHubButton: the name gives the present way of measuring, the description the other
// one. A true RimMode means circumference.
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
