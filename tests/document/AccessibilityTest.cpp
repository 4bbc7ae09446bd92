/*
 * Opens the main window and asks Qt's accessibility interfaces for the name, description and value
 * of its controls, the way a screen reader would. One table tests the building of a name from
 * caption, side and unit; another compares single controls with their full texts after the worked
 * example has been typed in. A sweep over the window then makes sure that no control is left
 * without a name or shares one with another. The last two tests switch the hub and rim modes and
 * check that the names follow, since the rim boxes and both buttons change their meaning while the
 * widgets stay the same.
 */
#include "tests/document/WindowFixture.h"

#include "document/AccessibleNames.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// What a screen reader is told about the main window's controls, read through the same
// accessibility interfaces an assistive tool uses.
class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void name_data();
    void name();
    void controls_data();
    void controls();
    void everyControlIsNamedOnce();
    void rimInputsFollowTheirCaptions();
    void modeButtonsSayTheirMode();
};

namespace {

QString accessible(QWidget* widget, QAccessible::Text what) {
    // Qt owns the interface, so it must not be deleted here. A widget without one gives an empty
    // text, which then fails the comparison with the expected text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(what);
}

// The caption each list is labelled by on the screen.
QString captionOf(List list) {
    // There is no default case, so compilers that check enum switches can point out a list added
    // later without a caption.
    switch (list) {
        case List::SpokeDiameter:
            return QStringLiteral("Spoke diameter:");
        case List::SpokeCount:
            return QStringLiteral("Spoke count:");
        case List::LacingPatternLeft:
            return QStringLiteral("Lacing pattern:");
        case List::LacingPatternRight:
            return QStringLiteral("Right side");
    }
    return {};
}

}  // namespace

void AccessibilityTest::name_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    using AccessibleNames::Side;
    // The caption loses its colon and, behind a side, its capital; the unit follows a comma in
    // full words: "Spoke tension:", left and "kg" become "Left spoke tension, kilograms".
    QTest::newRow("side and unit") << "Spoke tension:" << int(Side::Left) << "kg"
                                   << "Left spoke tension, kilograms";
    QTest::newRow("right side, compound unit")
        << "Torsional stiffness:" << int(Side::Right) << "mkg/deg"
        << "Right torsional stiffness, meter-kilograms "
           "per degree";
    // With no side in front the caption opens the name, so its capital has to stay.
    QTest::newRow("no side keeps the capital") << "Depth to nipple:" << int(Side::None) << "mm"
                                               << "Depth to nipple, millimeters";
    QTest::newRow("no unit") << "Lacing pattern:" << int(Side::Left) << ""
                             << "Left lacing pattern";
    QTest::newRow("caption with a number first") << "1st measurement:" << int(Side::None) << "mm"
                                                 << "1st measurement, millimeters";
}

void AccessibilityTest::name() {
    QFETCH(QString, caption);
    // The side travels through the table as an int, so the enum needs no registration with Qt's
    // type system, and is cast back for the call.
    QFETCH(int, side);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(AccessibleNames::Name(caption, static_cast<AccessibleNames::Side>(side), unit),
             expected);
}

void AccessibilityTest::controls_data() {
    QTest::addColumn<LoadedWindow::Control>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Results are described as "Calculated …" and inputs as "Enter the …", with the unit joined by
    // "in" instead of the comma used in the name.
    QTest::newRow("left length") << LoadedWindow::Control(Result::SpokeLengthLeft)
                                 << "Left spoke length, millimeters"
                                 << "Calculated left spoke length in millimeters";
    QTest::newRow("right length") << LoadedWindow::Control(Result::SpokeLengthRight)
                                  << "Right spoke length, millimeters"
                                  << "Calculated right spoke length in millimeters";
    QTest::newRow("right stretch")
        << LoadedWindow::Control(Result::SpokeStretchRight) << "Right spoke stretch, millimeters"
        << "Calculated right spoke stretch in millimeters";
    QTest::newRow("left elasticity")
        << LoadedWindow::Control(Result::TorsionalElasticityLeft)
        << "Left torsional elasticity, kilograms per millimeter"
        << "Calculated left torsional elasticity in kilograms per millimeter";
    QTest::newRow("right stiffness")
        << LoadedWindow::Control(Result::TorsionalStiffnessRight)
        << "Right torsional stiffness, meter-kilograms per degree"
        << "Calculated right torsional stiffness in meter-kilograms per degree";
    QTest::newRow("center to flange") << LoadedWindow::Control(Result::CenterToFlangeRight)
                                      << "Right center to flange, millimeters"
                                      << "Calculated right center to flange in millimeters";
    QTest::newRow("rim diameter") << LoadedWindow::Control(Result::RimDiameter)
                                  << "Rim diameter, millimeters"
                                  << "Calculated rim diameter in millimeters";
    QTest::newRow("left flange") << LoadedWindow::Control(Input::FlangeDiameterLeft)
                                 << "Left flange diameter, millimeters"
                                 << "Enter the left flange diameter in millimeters";
    QTest::newRow("right locknut") << LoadedWindow::Control(Input::LocknutToFlangeRight)
                                   << "Right locknut to flange, millimeters"
                                   << "Enter the right locknut to flange in millimeters";
    QTest::newRow("over-locknut") << LoadedWindow::Control(Input::OverLocknuts)
                                  << "Over-locknut width, millimeters"
                                  << "Enter the over-locknut width in millimeters";
    QTest::newRow("left tension") << LoadedWindow::Control(Input::SpokeTensionLeft)
                                  << "Left spoke tension, kilograms"
                                  << "Enter the left spoke tension in kilograms";
    QTest::newRow("right tension")
        << LoadedWindow::Control(Input::SpokeTensionRight) << "Right spoke tension, kilograms"
        << "Enter the right spoke tension in kilograms";
    QTest::newRow("first rim measurement")
        << LoadedWindow::Control(Input::RimMeasurement1) << "1st measurement, millimeters"
        << "Enter the 1st measurement in millimeters";
    // This box has neither side nor unit, so its texts follow no pattern.
    QTest::newRow("description") << LoadedWindow::Control(Input::Description) << "Description"
                                 << "Free text about the wheel";
    QTest::newRow("spoke diameter list")
        << LoadedWindow::Control(List::SpokeDiameter) << "Spoke diameter"
        << "Choose the spoke's diameter and gauge";
    QTest::newRow("spoke count list") << LoadedWindow::Control(List::SpokeCount) << "Spoke count"
                                      << "Choose the number of spokes in the wheel";
    QTest::newRow("left lacing list")
        << LoadedWindow::Control(List::LacingPatternLeft) << "Left lacing pattern"
        << "Choose how the left side's spokes cross";
    // On the screen this list is only captioned "Right side", which says nothing when heard alone,
    // so its accessible name is fuller than its caption.
    QTest::newRow("right lacing list")
        << LoadedWindow::Control(List::LacingPatternRight) << "Right lacing pattern"
        << "Choose how the right side's spokes cross";
}

void AccessibilityTest::controls() {
    QFETCH(LoadedWindow::Control, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    WindowFixture fixture;
    // Fills the window first; the value checks at the end of this test need boxes that are not
    // empty.
    fixture.typeWorkedExample();
    QWidget* widget = LoadedWindow::WidgetOf(fixture.form(), control);
    QCOMPARE(widget->accessibleName(), name);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Qt on Linux gives a list's value as its name and names it by the labels that point
        // at it, as screen readers there expect.
        QStringList labels;
        // Each relation pairs an interface with the kind of link. Those asked for here are the
        // labels pointing at the list, and their own names are the visible captions.
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        // Reading the control as a List is valid only because the widget is a combo box. For an
        // input or result std::get would throw.
        QVERIFY2(labels.contains(captionOf(std::get<List>(control.index))),
                 qPrintable(labels.join(", ")));
        // The chosen entry must not turn up among the labels, or it would be read out as if it
        // were the list's caption.
        QVERIFY(!labels.contains(combo->currentText()));
    } else {
        QCOMPARE(accessible(widget, QAccessible::Name), name);
    }
    QCOMPARE(accessible(widget, QAccessible::Description), description);
    // The value is still there to be read, apart from the name.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QCOMPARE(accessible(widget, QAccessible::Value), combo->currentText());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Without this an empty box would match an empty value and the next line would prove
        // nothing. Widgets that are neither lists nor line edits, such as plain text boxes, get no
        // value check.
        QVERIFY(!edit->text().isEmpty());
        QCOMPARE(accessible(widget, QAccessible::Value), edit->text());
    }
}

void AccessibilityTest::everyControlIsNamedOnce() {
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    QStringList names;
    QStringList unnamed;
    for (QWidget* widget : f.centralWidget()->findChildren<QWidget*>()) {
        const bool isControl =
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
            qobject_cast<QComboBox*>(widget) || qobject_cast<QPushButton*>(widget);
        // An editable combo box holds a line edit of its own. It belongs to the list and would
        // otherwise be counted as a further control.
        if (!isControl || qobject_cast<QComboBox*>(widget->parentWidget())) {
            continue;
        }
        const QString name = widget->accessibleName();
        // "Calculations" counts as unnamed as well, because it tells nothing about the single
        // control.
        if (name.isEmpty() || accessible(widget, QAccessible::Name).isEmpty() ||
            accessible(widget, QAccessible::Name) == QLatin1String("Calculations")) {
            // Collected and not checked on the spot, so that one failing run lists the classes of
            // all unnamed controls.
            unnamed << QString::fromLatin1(widget->metaObject()->className());
        }
        names << name;
        QVERIFY2(!accessible(widget, QAccessible::Description).isEmpty(), qPrintable(name));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    // Ten inputs, eleven results, four lists, two buttons.
    QCOMPARE(names.size(), 27);
    // The set drops duplicates, so equal sizes mean that no two controls share a name.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    // The status label is not among the control types counted above. Its name is its own text, so
    // that the message itself is read out, and the description says what kind of text it is.
    QCOMPARE(accessible(f.lblERROR(), QAccessible::Name), f.lblERROR()->text());
    QCOMPARE(accessible(f.lblERROR(), QAccessible::Description), "Calculation status");
    // The picture panel has no text to read, so it needs a name of its own.
    QVERIFY(!accessible(f.vseLACEWRIGHT(Panel::SpokePicture), QAccessible::Name).isEmpty());
}

void AccessibilityTest::rimInputsFollowTheirCaptions() {
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    // Both rim modes use the same two boxes, so these pointers stay valid across the switches and
    // only the names change.
    QWidget* first = f.txtBOX(Input::RimMeasurement1)->widget();
    QWidget* second = f.txtBOX(Input::RimMeasurement2)->widget();
    f.cmdRIM_Click();
    QCOMPARE(accessible(first, QAccessible::Name), "Depth to nipple, millimeters");
    QCOMPARE(accessible(second, QAccessible::Name), "Circumference, millimeters");
    // The visible caption keeps its colon, which the accessible name drops.
    QCOMPARE(f.inputCaption(Input::RimMeasurement1), "Depth to nipple:");
    // A second click goes back to two diameters, so the names have to be restored and not just
    // replaced once.
    f.cmdRIM_Click();
    QCOMPARE(accessible(first, QAccessible::Name), "1st measurement, millimeters");
    QCOMPARE(accessible(second, QAccessible::Name), "2nd measurement, millimeters");
    // The description must change together with the name, or the two would speak of different
    // measurements.
    QCOMPARE(accessible(second, QAccessible::Description),
             "Enter the 2nd measurement in millimeters");
}

void AccessibilityTest::modeButtonsSayTheirMode() {
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    // The window starts with a front hub and the rim measured by two diameters. The names state
    // the current mode, not what a press would do.
    QCOMPARE(accessible(f.cmdHUB(), QAccessible::Name), "Hub: front");
    QCOMPARE(accessible(f.cmdRIM(), QAccessible::Name), "Rim measured by two diameters");
    QTest::mouseClick(f.cmdHUB(), Qt::LeftButton);
    // The rim page is brought to the front before its button is clicked, as a user would have to
    // do.
    f.vsiLacewright()->setCurrentIndex(IndexOf(Panel::RimPage));
    QTest::mouseClick(f.cmdRIM(), Qt::LeftButton);
    QCOMPARE(accessible(f.cmdHUB(), QAccessible::Name), "Hub: rear");
    // The description works the other way round from the name: with a rear hub chosen it offers
    // the front hub.
    QCOMPARE(accessible(f.cmdHUB(), QAccessible::Description), "Press to switch to a front hub");
    QCOMPARE(accessible(f.cmdRIM(), QAccessible::Name), "Rim measured by circumference");
}

// Makes a full QApplication, which must exist before any widget is created.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
