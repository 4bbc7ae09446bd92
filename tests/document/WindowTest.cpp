/*
 * Tests the main window from the outside: the recalculation and its failures, the decimals, the
 * hub and rim modes, the diagrams, the start state, the layout and the lists. Most tests work on a
 * fixture built anew for each row, whose window is shown and whose message boxes are answered from
 * a script. Changing an input or a list runs a calculation pass at once, so results are compared
 * directly after the change. Tests of the state before loading create a window of their own,
 * because the fixture has already filled and shown its window.
 */
#include "document/ModesAndDecimals.h"
#include "document/WheelDocument.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "resources/Pictures.h"
#include "tests/document/WindowFixture.h"
#include "tests/support/WorkedExample.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The recalculation, the modes and decimals, and the window's layout.
class WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void workedExample();
    void calculatorFailures_data();
    void calculatorFailures();
    void emptyTensionsGiveTheGeometricLength();
    void runtimeErrorEndsThePass_data();
    void runtimeErrorEndsThePass();
    void overflowingInputIsReported();
    void pendingFailureShowsOnTheNextPass();
    void hiddenWindowOnlyRefreshesStatus();

    void decimals_data();
    void decimals();
    void startUpCountOutsideRange_data();
    void startUpCountOutsideRange();
    void hubButtonToggles();
    void rimButtonSwitchesRuleLabelsAndHelp();
    void missingPictureIsReported_data();
    void missingPictureIsReported();
    void diagramFollowsTheLastMode_data();
    void diagramFollowsTheLastMode();

    void freshWindow();
    void layout_data();
    void layout();
    void lists_data();
    void lists();

private:
    void setWheel(const QStringList& inputs);  // txtBOX(2..10) in order
    std::unique_ptr<WindowFixture> mFixture;
};

void WindowTest::init() {
    mFixture = std::make_unique<WindowFixture>();
}

// A scripted answer left over means that an expected message box never appeared, so the count is
// checked after each row.
void WindowTest::cleanup() {
    if (mFixture) {
        QCOMPARE(mFixture->boxes().pending(), 0);
    }
    mFixture.reset();
}

// Sets the texts by code, without focus or keys, so the boxes are not reformatted as they are on
// leaving. Each text starts a pass of its own, which means that passes also run on half-changed
// wheels.
void WindowTest::setWheel(const QStringList& inputs) {
    for (int i = 0; i < inputs.size(); ++i) {
        mFixture->form().setInputText(i + 2, inputs.at(i));
    }
}

namespace {

const QString WorkedExampleResults = WorkedExample::Results.join(QLatin1Char(' '));

// Asks for the role the widget really uses as its background, which need not be Window.
QColor background(const QWidget* widget) {
    return widget->palette().color(widget->backgroundRole());
}

}  // namespace

// Goes through the keyboard, unlike setWheel, and so covers focus changes, reformatting and list
// keys on the way to the results.
void WindowTest::workedExample() {
    mFixture->typeWorkedExample();
    frmLacewright& f = mFixture->form();
    QCOMPARE(mFixture->results(), WorkedExampleResults);
    QCOMPARE(f.statusText(), QStringLiteral("No Errors in calculations"));
    QVERIFY(!f.statusIsError());
    QCOMPARE(background(f.lblERROR()), QColor(0, 128, 0));
    QCOMPARE(f.lblERROR()->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(f.lblERROR()->font().bold());
    QVERIFY(f.changed());
    QCOMPARE(f.inputText(4), QStringLiteral("19.50"));  // reformatted on leaving
}

// Results are listed from 0 to 10. Numbers 4 and 5 are the center distances, half the width less
// the locknut value: 100 / 2 - 19.5 = 30.50 and 50 - 35 = 15.00. Number 6 is the rim diameter,
// here (600 + 602) / 2 = 601.00. A failure leaves zeros in what could not be worked out and keeps
// what was already valid.
void WindowTest::calculatorFailures_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("status");
    const QString rimSmaller = QStringLiteral("Rim smaller than Flange Diameter");
    const QString belowZero = QStringLiteral("Center to Flange less than Zero");
    // 50 - 60 is below zero on the left, so the right side is not worked out either, although its
    // 15.00 would be valid. The rim does not depend on the hub and keeps its value.
    QTest::newRow("left locknut beyond half the width")
        << QStringList{"44", "44", "60", "35", "100", "600", "602", "100", "110"}
        << "0.00 0.00 0.00 0.00 0.00 0.00 601.00 0.00 0.00 0.00 0.00" << belowZero;
    // The left distance is worked out before the right one fails, so 30.50 stays.
    QTest::newRow("right locknut beyond half the width, left valid")
        << QStringList{"44", "44", "19.5", "60", "100", "600", "602", "100", "110"}
        << "0.00 0.00 0.00 0.00 30.50 0.00 601.00 0.00 0.00 0.00 0.00" << belowZero;
    // The flange equals the rim at 601, so the limit itself already counts as too small.
    QTest::newRow("rim not larger than the left flange")
        << QStringList{"601", "44", "19.5", "35", "100", "600", "602", "100", "110"}
        << "0.00 0.00 0.00 0.00 30.50 15.00 601.00 0.00 0.00 0.00 0.00" << rimSmaller;
    // The left side is complete before the right one fails: its length, elongation and the other
    // left values stay, and only the right ones are zero.
    QTest::newRow("right flange not smaller than the rim")
        << QStringList{"44", "700", "19.5", "35", "100", "600", "602", "100", "110"}
        << "292.63 0.00 0.54 0.00 30.50 15.00 601.00 184.31 0.00 23.01 0.00" << rimSmaller;
    // Rim and flange are both 0 here, and a rim that is not larger than the flange is refused.
    QTest::newRow("a new wheel computes from zeros")
        << QStringList{"", "", "", "", "", "", "", "", ""}
        << "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00" << rimSmaller;
    // Units, leading blanks and a second period do not disturb the reading: "19.5.1" counts as
    // 19.5, so the results are those of the worked example.
    QTest::newRow("pasted texts read through their leading number")
        << QStringList{"44mm", "44", "19.5.1", "35", "100", "600", " 602", "100kg", "110"}
        << WorkedExampleResults << "No Errors in calculations";
}

void WindowTest::calculatorFailures() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, results);
    QFETCH(QString, status);
    frmLacewright& f = mFixture->form();
    f.setPDecimals(1);
    // The valid wheel goes in first, so that the failing one has to overwrite good results and
    // zeros left from the start cannot pass for the expected ones.
    setWheel(WorkedExample::Inputs);
    setWheel(inputs);
    QCOMPARE(mFixture->results(), results);
    QCOMPARE(f.statusText(), status);
    const bool failed = status != QStringLiteral("No Errors in calculations");
    QCOMPARE(f.statusIsError(), failed);
    QCOMPARE(background(f.lblERROR()), failed ? QColor(220, 0, 0) : QColor(0, 128, 0));
}

// The length shown is the geometric length less the stretch under tension, so without tension it
// must equal the earlier length plus elongation: 292.63 + 0.54 = 293.17.
void WindowTest::emptyTensionsGiveTheGeometricLength() {
    frmLacewright& f = mFixture->form();
    f.setPDecimals(1);
    setWheel(WorkedExample::Inputs);
    const double tensioned = f.resultText(0).toDouble() + f.resultText(2).toDouble();
    f.setInputText(9, QString());
    QCOMPARE(f.resultText(2), QStringLiteral("0.00"));
    // Each figure was rounded to two places on its own, so the sum may be off by one in the last
    // place; the extra 0.001 absorbs floating-point error.
    QVERIFY(qAbs(f.resultText(0).toDouble() - tensioned) <= 0.011);
    QCOMPARE(f.resultText(1), QStringLiteral("291.38"));  // the right side keeps its tension
}

// Retry repeats the step with the list still empty, so it fails again and needs a second answer.
void WindowTest::runtimeErrorEndsThePass_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("ignore") << QList<int>{MsgBox::Ignore};
    QTest::newRow("retry runs the failed step again") << QList<int>{MsgBox::Retry, MsgBox::Ignore};
}

void WindowTest::runtimeErrorEndsThePass() {
    QFETCH(QList<int>, answers);
    frmLacewright& f = mFixture->form();
    f.setPDecimals(1);
    setWheel(WorkedExample::Inputs);
    // Setting the count does not rewrite the results. They keep two places until a pass writes
    // them, which shows how far the next pass gets.
    f.setPDecimals(1);  // three places from now on: what a pass writes shows it
    for (int answer : answers) {
        mFixture->boxes().answer(answer);
    }
    f.setListIndex(2, -1);  // no spoke diameter: step 7 cannot read a value
    // One message box for each answer: none was skipped, and none came up without an answer.
    QCOMPARE(mFixture->boxes().boxes().size(), answers.size());
    for (const TestSupport::Box& box : mFixture->boxes().boxes()) {
        QVERIFY2(box.text.contains(QStringLiteral("subCalculate")), qPrintable(box.text));
        QVERIFY(box.text.contains(QString::number(RuntimeErrors::InvalidPropertyArrayIndex)));
    }
    // Steps before the failure wrote in the new format; the later ones kept their texts.
    QCOMPARE(
        mFixture->results(),
        QStringLiteral("292.63 291.38 0.54 0.59 30.500 15.000 601.000 184.31 185.07 23.01 23.11"));
    QCOMPARE(f.statusText(), QStringLiteral("No Errors in calculations"));
    QVERIFY(f.changed());
    QCOMPARE(f.lastListIndex(2), -1L);
}

// Reading 1e999 raises an overflow inside the pass. The pass ends with a message, the old results
// stay, and the text the user typed is not touched.
void WindowTest::overflowingInputIsReported() {
    frmLacewright& f = mFixture->form();
    f.setPDecimals(1);
    setWheel(WorkedExample::Inputs);
    mFixture->boxes().answer(MsgBox::Ignore);
    f.setInputText(2, QStringLiteral("1e999"));
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    const QString text = mFixture->boxes().boxes().first().text;
    QVERIFY2(
        text.contains(QStringLiteral("Overflow")) && text.contains(QStringLiteral("subCalculate")),
        qPrintable(text));
    QCOMPARE(mFixture->results(), WorkedExampleResults);
    QCOMPARE(f.inputText(2), QStringLiteral("1e999"));
}

// A calculation failure found in a pass that a runtime error cuts short is not shown at once. It
// waits until a pass runs to its end, is shown there, and is gone in the pass after that.
void WindowTest::pendingFailureShowsOnTheNextPass() {
    frmLacewright& f = mFixture->form();
    f.setPDecimals(1);
    setWheel(WorkedExample::Inputs);
    // Three passes stop at the missing spoke diameter: the one started by the list and the two
    // started by the inputs.
    mFixture->boxes().answer({MsgBox::Ignore, MsgBox::Ignore, MsgBox::Ignore});
    f.setListIndex(2, -1);
    f.setInputText(4, QStringLiteral("60"));    // fails in step 2, pass left at step 7
    f.setInputText(4, QStringLiteral("19.5"));  // still failing: the flag is pending
    // Input 4 is valid again, yet its result is still zero, and the status still shows the text
    // from before the failures.
    QCOMPARE(f.resultText(4), QStringLiteral("0.00"));
    QCOMPARE(f.statusText(), QStringLiteral("No Errors in calculations"));
    f.setListIndex(2, 2);  // a full pass: zeros, and the pending failure's text on red
    QCOMPARE(mFixture->results(),
             QStringLiteral("0.00 0.00 0.00 0.00 0.00 0.00 601.00 0.00 0.00 0.00 0.00"));
    QCOMPARE(f.statusText(), QStringLiteral("Center to Flange less than Zero"));
    QVERIFY(f.statusIsError());
    // "100.0" is the same tension as in the worked example, so the change only serves to start
    // another pass and the known results must come back.
    f.setInputText(9, QStringLiteral("100.0"));  // the pass after it computes normally
    QCOMPARE(mFixture->results(), WorkedExampleResults);
    QVERIFY(!f.statusIsError());
}

// A window that is not shown leaves its results empty during a pass, although its inputs and lists
// are complete. The first pass after show fills them.
void WindowTest::hiddenWindowOnlyRefreshesStatus() {
    frmLacewright hidden;
    hidden.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
    hidden.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
    hidden.setPDecimals(2);
    for (int list = 1; list <= 4; ++list) {
        hidden.setListIndex(list, 2);
    }
    for (int i = 0; i < WorkedExample::Inputs.size(); ++i) {
        hidden.setInputText(i + 2, WorkedExample::Inputs.at(i));
    }
    for (int index = 0; index <= 10; ++index) {
        QCOMPARE(hidden.resultText(index), QString());
    }
    QCOMPARE(hidden.statusText(), QStringLiteral("No Errors in calculations"));
    QVERIFY(!hidden.statusIsError());
    hidden.show();
    hidden.subCalculate();  // the first full pass, as start-up makes it
    QCOMPARE(hidden.resultText(6), QStringLiteral("601.00"));
}

// Each row starts at one place and keeps within 0 to 6. For the third row that is 1 + 3 = 4, then
// three increases would make 7, which stops at 6.
void WindowTest::decimals_data() {
    QTest::addColumn<short>("adjust");  // through pDecimals, from one place
    QTest::addColumn<int>("increases");
    QTest::addColumn<int>("decreases");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("rim");
    QTest::newRow("decrease to none") << short(0) << 0 << 1 << 0 << "0"
                                      << "601";
    QTest::newRow("decrease at none stays") << short(0) << 0 << 3 << 0 << "0"
                                            << "601";
    QTest::newRow("three up from four end at six") << short(3) << 3 << 0 << 6 << "0.000000"
                                                   << "601.000000";
    QTest::newRow("pDecimals adds") << short(4) << 0 << 0 << 5 << "0.00000"
                                    << "601.00000";
    QTest::newRow("up and down") << short(0) << 2 << 1 << 2 << "0.00"
                                 << "601.00";
}

void WindowTest::decimals() {
    QFETCH(short, adjust);
    QFETCH(int, increases);
    QFETCH(int, decreases);
    QFETCH(int, decimals);
    QFETCH(QString, format);
    QFETCH(QString, rim);
    frmLacewright& f = mFixture->form();
    setWheel(WorkedExample::Inputs);
    // Reset after the wheel is set, so that the last check shows that changing the decimals does
    // not mark the document as changed.
    f.setChanged(false);
    f.setPDecimals(adjust);
    for (int i = 0; i < increases; ++i) {
        f.mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    }
    for (int i = 0; i < decreases; ++i) {
        f.mnuOPTIONS(OptionsItem::DecreaseDecimals)->trigger();
    }
    QCOMPARE(int(f.decimals()), decimals);
    QCOMPARE(f.format(), format);
    // The results are rewritten by the menu commands. Setting the count by code changes only the
    // format, so there is no new text to compare in that row.
    if (increases + decreases > 0) {
        QCOMPARE(f.resultText(6), rim);
    }
    QCOMPARE(f.inputText(4), QStringLiteral("19.5"));  // inputs keep their text
    QVERIFY(!f.changed());
}

// A new window starts with no decimals and the setter adds to that, so a stored count arrives as
// it is and is then brought into range: 9 becomes 6 and -4 becomes 0.
void WindowTest::startUpCountOutsideRange_data() {
    QTest::addColumn<short>("stored");
    QTest::addColumn<QString>("format");
    QTest::newRow("above six") << short(9) << "0.000000";
    QTest::newRow("below none") << short(-4) << "0";
    QTest::newRow("none") << short(0) << "0";
}

void WindowTest::startUpCountOutsideRange() {
    QFETCH(short, stored);
    QFETCH(QString, format);
    frmLacewright fresh;
    fresh.setPDecimals(stored);
    QCOMPARE(fresh.format(), format);
    QVERIFY(fresh.decimals() >= 0 && fresh.decimals() <= 6);
}

// The button's caption, the mode and the diagram must move together in both directions. Going back
// to the front hub does not clear the changed mark.
void WindowTest::hubButtonToggles() {
    frmLacewright& f = mFixture->form();
    // Brings the button's page to the front, since a click needs a visible button.
    mFixture->focus(f.cmdHUB());
    QTest::mouseClick(f.cmdHUB(), Qt::LeftButton);
    QVERIFY(!f.pHub());
    QCOMPARE(f.cmdHUB()->text(), QStringLiteral("&Rear"));
    QCOMPARE(f.hubPictureNumber(), Pictures::RearHub);
    QVERIFY(f.changed());
    QTest::mouseClick(f.cmdHUB(), Qt::LeftButton);
    QVERIFY(f.pHub());
    QCOMPARE(f.cmdHUB()->text(), QStringLiteral("F&ront"));
    QCOMPARE(f.hubPictureNumber(), Pictures::FrontHub);
    QVERIFY(f.changed());
}

void WindowTest::rimButtonSwitchesRuleLabelsAndHelp() {
    frmLacewright& f = mFixture->form();
    // With two diameters the rim is their average: (10 + 1000) / 2 = 505.0. The same texts are
    // read as depth and circumference after the switch.
    setWheel({"44", "44", "19.5", "35", "100", "10", "1000", "100", "110"});
    QCOMPARE(f.resultText(6), QStringLiteral("505.0"));
    f.setChanged(false);
    mFixture->focus(f.cmdRIM());
    QTest::mouseClick(f.cmdRIM(), Qt::LeftButton);
    QVERIFY(f.pRim());
    QVERIFY(f.changed());
    QCOMPARE(f.cmdRIM()->text(), QStringLiteral("C&ircumference"));
    QCOMPARE(f.inputCaption(7), QStringLiteral("Depth to nipple:"));
    QCOMPARE(f.inputCaption(8), QStringLiteral("Circumference:"));
    QCOMPARE(f.rimPictureNumber(), Pictures::RimCircumference);
    // The rim diameter follows the new rule at once: 1000 / pi - 2 * 10.
    QCOMPARE(f.resultText(6), QStringLiteral("298.3"));
    // The help context belongs to the rule and not to the control: 7 for the circumference, 8 for
    // the two diameters. All four controls of the rule have to change together.
    for (const QWidget* w : {f.txtBOX(7)->widget(), f.txtBOX(8)->widget(), f.txtVALUE(6)->widget(),
                             static_cast<QWidget*>(f.cmdRIM())}) {
        QCOMPARE(frmLacewright::helpContextOf(w), 7);
    }
    // The caption kept with a box could change without the label on the page, so the labels are
    // searched too. The list holds the labels themselves, so later searches see their current
    // texts.
    const QList<QLabel*> labels = f.vseLACEWRIGHT(2)->findChildren<QLabel*>();
    const auto shows = [&labels](const QString& text) {
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const QLabel* l) { return l->text() == text; });
    };
    QVERIFY(shows(QStringLiteral("Depth to nipple:")));
    QVERIFY(shows(QStringLiteral("Circumference:")));
    QVERIFY(!shows(QStringLiteral("1st measurement:")));
    QTest::mouseClick(f.cmdRIM(), Qt::LeftButton);
    QVERIFY(!f.pRim());
    QCOMPARE(f.inputCaption(7), QStringLiteral("1st measurement:"));
    QCOMPARE(frmLacewright::helpContextOf(f.cmdRIM()), 8);
    QCOMPARE(f.resultText(6), QStringLiteral("505.0"));
    QCOMPARE(f.inputText(7), QStringLiteral("10"));  // the inputs keep their texts
}

void WindowTest::missingPictureIsReported_data() {
    QTest::addColumn<bool>("rim");
    QTest::newRow("hub") << false;
    QTest::newRow("rim") << true;
}

// Calls the mode setters on a document put together from the window's controls, with a picture
// function that raises an error. That makes the failure possible without removing any picture.
void WindowTest::missingPictureIsReported() {
    QFETCH(bool, rim);
    frmLacewright& f = mFixture->form();
    WheelDocument document;
    document.cmdHUB = f.cmdHUB();
    document.cmdRIM = f.cmdRIM();
    // The boxes are numbered from 1, so slot 0 is filled with box 1 again to put box n at index n.
    document.txtBOX = {f.txtBOX(1), f.txtBOX(1), f.txtBOX(2), f.txtBOX(3), f.txtBOX(4), f.txtBOX(5),
                       f.txtBOX(6), f.txtBOX(7), f.txtBOX(8), f.txtBOX(9), f.txtBOX(10)};
    document.txtVALUE[6] = f.txtVALUE(6);
    const auto missing = [](int) { RuntimeErrors::raise(RuntimeErrors::InvalidPicture); };
    mFixture->boxes().answer(MsgBox::Ignore);
    if (rim) {
        ModesAndDecimals::SetRimMode(document, true, missing);
    } else {
        ModesAndDecimals::SetHubMode(document, false, missing);
    }
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    const QString text = mFixture->boxes().boxes().first().text;
    const QString procedure = rim ? QStringLiteral("Let_pRIM") : QStringLiteral("Let_pHUB");
    // The message has to carry the error number and the name of the procedure in which it
    // occurred.
    QVERIFY2(text.contains(QStringLiteral("481")) && text.contains(procedure), qPrintable(text));
    // The steps before it stand; those after it are not done.
    if (rim) {
        QCOMPARE(f.cmdRIM()->text(), QStringLiteral("C&ircumference"));
        QCOMPARE(f.inputCaption(8), QStringLiteral("Circumference:"));
        // Still the context of the two-diameter rule: the help contexts are switched after the
        // picture, and the failure came before that.
        QCOMPARE(frmLacewright::helpContextOf(f.txtBOX(7)->widget()), 8);
    } else {
        QCOMPARE(f.cmdHUB()->text(), QStringLiteral("&Rear"));
    }
}

// The rows include repeats of a mode and returns to the first one, where a picture prepared
// earlier could wrongly be kept.
void WindowTest::diagramFollowsTheLastMode_data() {
    QTest::addColumn<bool>("rim");
    QTest::addColumn<QList<bool>>("modes");
    QTest::addColumn<int>("picture");
    QTest::newRow("rear hub") << false << QList<bool>{false} << int(Pictures::RearHub);
    QTest::newRow("rear hub, front again")
        << false << QList<bool>{false, true} << int(Pictures::FrontHub);
    QTest::newRow("front, rear, rear")
        << false << QList<bool>{true, false, false} << int(Pictures::RearHub);
    QTest::newRow("circumference") << true << QList<bool>{true} << int(Pictures::RimCircumference);
    QTest::newRow("circumference, diameters")
        << true << QList<bool>{true, false} << int(Pictures::RimDiameters);
    QTest::newRow("diameters, circumference twice")
        << true << QList<bool>{false, true, true} << int(Pictures::RimCircumference);
}

void WindowTest::diagramFollowsTheLastMode() {
    // The diagrams of the pages not shown are drawn only when first needed: what is drawn then
    // must be the picture of the mode set last, however many changes came before.
    QFETCH(bool, rim);
    QFETCH(QList<bool>, modes);
    QFETCH(int, picture);
    frmLacewright fresh;
    for (bool mode : modes) {
        if (rim) {
            fresh.setPRim(mode);
        } else {
            fresh.setPHub(mode);
        }
    }
    const ElasticPanel* page = fresh.vseLACEWRIGHT(rim ? 2 : 1);
    // Rendered at the window's own pixel ratio, since the images are compared pixel by pixel and
    // another scale would differ in size.
    const QImage expected =
        Pictures::Render(picture, Pictures::DiagramSize, fresh.devicePixelRatioF()).toImage();
    QCOMPARE(page->Picture().toImage(), expected);
    QCOMPARE(rim ? fresh.rimPictureNumber() : fresh.hubPictureNumber(), picture);
}

// Shows the state before loading, in contrast to the fixture: no list has a selection, the status
// reads as an error, and both modes have their defaults.
void WindowTest::freshWindow() {
    frmLacewright fresh;
    QVERIFY(!fresh.isVisible());
    QCOMPARE(fresh.windowTitle(), QStringLiteral("Lacewright"));
    QCOMPARE(fresh.statusText(), QStringLiteral("Error"));
    QVERIFY(fresh.statusIsError());
    for (int list = 1; list <= 4; ++list) {
        QCOMPARE(fresh.listIndex(list), -1);
        QCOMPARE(fresh.lastListIndex(list), -1L);
    }
    QVERIFY(fresh.pHub());
    QVERIFY(!fresh.pRim());
    QCOMPARE(fresh.hubPictureNumber(), Pictures::FrontHub);
    QCOMPARE(fresh.rimPictureNumber(), Pictures::RimDiameters);
    QVERIFY(!fresh.vseLACEWRIGHT(1)->Picture().isNull());
    QVERIFY(!fresh.vseLACEWRIGHT(3)->Picture().isNull());
    // One caption string holds the titles of the three pages, separated by vertical bars.
    QCOMPARE(fresh.vsiLacewright()->Caption(),
             QStringLiteral("Spoke Information|Hub Dimensions|Rim Measurements"));
    QCOMPARE(fresh.vsiLacewright()->count(), 3);
    QCOMPARE(fresh.vsiLacewright()->tabText(2), QStringLiteral("Rim Measurements"));
    QCOMPARE(fresh.vsiLacewright()->currentIndex(), 0);
    QVERIFY(IndexTab::Version() >= 500);
    QVERIFY(!fresh.changed());
    QVERIFY(!(fresh.windowFlags() & Qt::WindowMaximizeButtonHint));
    fresh.show();
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(fresh.minimumSize(), fresh.maximumSize());
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and the area is 603 by
    // 310.
    QCOMPARE(fresh.centralWidget()->size(), Twips::toPixels(0, 0, 9045, 4650, &fresh).size());
    fresh.setFilename(QStringLiteral("/wheels/front.lwd"));
    // The title shows the file name without its folder.
    QCOMPARE(fresh.funCaption(), QStringLiteral("Lacewright - [front.lwd]"));
}

// Positions are in twips relative to the parent widget, as x, y, width and height. The last column
// marks boxes that lie on a diagram and therefore have no frame.
void WindowTest::layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("onDiagram");
    QTest::newRow("description") << "txtBOX1" << QRect(120, 270, 2985, 675) << false;
    QTest::newRow("left flange") << "txtBOX2" << QRect(840, 780, 600, 195) << true;
    QTest::newRow("right flange") << "txtBOX3" << QRect(3780, 780, 600, 195) << true;
    QTest::newRow("left locknut") << "txtBOX4" << QRect(1170, 3060, 600, 195) << true;
    QTest::newRow("right locknut") << "txtBOX5" << QRect(3465, 3060, 600, 195) << true;
    QTest::newRow("over locknuts") << "txtBOX6" << QRect(2835, 3510, 585, 195) << true;
    QTest::newRow("rim first") << "txtBOX7" << QRect(2355, 1110, 600, 195) << true;
    QTest::newRow("rim second") << "txtBOX8" << QRect(2355, 2835, 600, 210) << true;
    QTest::newRow("left tension") << "txtBOX9" << QRect(2220, 3540, 1200, 315) << false;
    QTest::newRow("right tension") << "txtBOX10" << QRect(3480, 3540, 1200, 315) << false;
    QTest::newRow("left length") << "txtVALUE0" << QRect(120, 810, 1110, 315) << false;
    QTest::newRow("right stiffness") << "txtVALUE10" << QRect(1275, 2610, 1110, 315) << false;
    QTest::newRow("left center") << "txtVALUE4" << QRect(2010, 3060, 585, 195) << true;
    QTest::newRow("right center") << "txtVALUE5" << QRect(2730, 3060, 585, 195) << true;
    QTest::newRow("rim diameter") << "txtVALUE6" << QRect(2355, 1875, 600, 195) << true;
    QTest::newRow("hub button") << "cmdHUB" << QRect(4110, 3570, 1170, 375) << false;
    QTest::newRow("rim button") << "cmdRIM" << QRect(4095, 3570, 1185, 375) << false;
    QTest::newRow("status") << "lblERROR" << QRect(105, 4260, 3210, 270) << false;
    QTest::newRow("tabs") << "vsiLacewright" << QRect(3420, 60, 5535, 4485) << false;
}

void WindowTest::layout() {
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QFETCH(bool, onDiagram);
    frmLacewright& f = mFixture->form();
    QWidget* widget = nullptr;
    TextBox* box = nullptr;
    // The number follows the name, so "txtBOX10" cut after six characters gives 10 and "txtVALUE4"
    // cut after eight gives 4.
    if (control.startsWith(QStringLiteral("txtBOX"))) {
        box = f.txtBOX(control.mid(6).toInt());
    } else if (control.startsWith(QStringLiteral("txtVALUE"))) {
        box = f.txtVALUE(control.mid(8).toInt());
    }
    if (box != nullptr) {
        widget = box->widget();
    } else if (control == QStringLiteral("cmdHUB")) {
        widget = f.cmdHUB();
    } else if (control == QStringLiteral("cmdRIM")) {
        widget = f.cmdRIM();
    } else if (control == QStringLiteral("lblERROR")) {
        widget = f.lblERROR();
    } else {
        widget = f.vsiLacewright();
    }
    // The conversion gets the same parent the geometry is relative to, so that both sides use one
    // screen resolution.
    QCOMPARE(widget->geometry(), Twips::toPixels(twips.x(), twips.y(), twips.width(),
                                                 twips.height(), widget->parentWidget()));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->hasFrame(), !onDiagram);
        // Inputs can be edited and results cannot. The arrow cursor on a result tells the user
        // that there is nothing to type, and the cyan ground marks the inputs on a diagram.
        const bool input = control.startsWith(QStringLiteral("txtBOX"));
        QCOMPARE(edit->isReadOnly(), !input);
        if (!input) {
            QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
        }
        if (input && onDiagram) {
            QCOMPARE(edit->palette().color(QPalette::Base), QColor(0, 255, 255));
        }
    }
}

// The value stored with an item is what the program can work with, and it is not the item's
// position: "2 cross" is at position 1 and has the value 2.
void WindowTest::lists_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<long>>("values");
    QTest::addColumn<QString>("caption");
    QTest::newRow("spoke count") << 1
                                 << QStringList{"24 spokes", "28 spokes", "32 spokes", "36 spokes",
                                                "40 spokes"}
                                 << QList<long>{24, 28, 32, 36, 40} << "Spoke count:";
    // Items of equal diameter still get different values: the plain 2.00 mm spoke is 200 and its
    // bladed form 199, while the three spokes of 1.80 mm are 181, 180 and 179. Giving two of them
    // one value would make them impossible to tell apart.
    QTest::newRow("spoke diameter")
        << 2 << QStringList{"2.00 mm 14 gauge",          "2.00 mm Blades 14 gauge",
                            "1.80 mm DB 14/15/14 gauge", "1.80 mm 15 gauge",
                            "1.80 mm Blades 15 gauge",   "1.60 mm DB 14/16/14 gauge",
                            "1.60 mm DB 15/16/15 gauge", "1.60 mm 16 gauge",
                            "1.40 mm DB 15/17/15 gauge"}
        << QList<long>{200, 199, 181, 180, 179, 162, 161, 160, 142} << "Spoke diameter:";
    // Both sides offer the same patterns, but only the left list has a caption.
    for (int list : {3, 4}) {
        QTest::newRow(list == 3 ? "left lacing" : "right lacing")
            << list << QStringList{"Radial", "2 cross", "3 cross", "4 cross"}
            << QList<long>{0, 2, 3, 4} << (list == 3 ? "Lacing pattern:" : "");
    }
}

void WindowTest::lists() {
    QFETCH(int, list);
    QFETCH(QStringList, items);
    QFETCH(QList<long>, values);
    QFETCH(QString, caption);
    const ListBox* box = mFixture->form().cboBOX(list);
    QCOMPARE(box->ListCount(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(box->List(i), items.at(i));
        QCOMPARE(box->ItemData(i), values.at(i));
    }
    QCOMPARE(box->Tag(), caption);
    QCOMPARE(frmLacewright::helpContextOf(box->widget()), 5);
    // The first position past the end is refused, 5 for the five spoke counts, and so is -2. The
    // value -1 is allowed elsewhere and means that nothing is selected.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, mFixture->form().setListIndex(list, items.size()));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, mFixture->form().setListIndex(list, -2));
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
