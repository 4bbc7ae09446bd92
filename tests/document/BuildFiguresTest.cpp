/*
 * Drives the main window through a fresh WindowFixture for each test and reads back the tooltips
 * that carry the build figures. A test types the worked example, changes one input or a menu
 * option, and compares both sides' tooltips with the full expected sentence. tipOf() does the
 * reading: it also checks that a side's tension input and its two result boxes agree, so one
 * comparison covers three boxes. Where no figures may be shown, the expected tooltip is empty.
 */
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "tests/document/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <array>
#include <memory>

namespace {

// The boxes of each side that carry its figures: spoke length, stretch and tension.
constexpr std::array<int, 2> kLeftResults{0, 2};
constexpr std::array<int, 2> kRightResults{1, 3};

// The worked example's left length is 292.63 mm, which rounds to 293, while the nearest even
// length is 292. The right length, 291.38, gives 291 but also 292 in the 2-mm series.
const QString kWorkedLeft = QStringLiteral(
    "Order 293 mm (2-mm series: 292). Bracing angle 5.95°. Balanced left tension for 110.00 kg "
    "right: 54.32 kg.");
const QString kWorkedRight = QStringLiteral(
    "Order 291 mm (2-mm series: 292). Bracing angle 2.93°. Balanced left tension for 110.00 kg "
    "right: 54.32 kg.");

}  // namespace

// The build figures as tooltips on the results of the main window.
class BuildFiguresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and around each row of its
    // _data function, so rows share no window state.
    void init();
    void cleanup();

    void workedExampleOnEachSidesBoxes();
    void shownAsTheTooltipOnHover();
    void followTheDecimals_data();
    void followTheDecimals();
    void followEveryRecalculation_data();
    void followEveryRecalculation();
    void nothingWhileTheStatusIsRed_data();
    void nothingWhileTheStatusIsRed();
    void nothingWhenAnInputCannotBeRead();

private:
    QString leftTip() const { return tipOf(kLeftResults, 9); }
    QString rightTip() const { return tipOf(kRightResults, 10); }
    // The tooltip the side's three boxes share; fails when they differ.
    QString tipOf(const std::array<int, 2>& results, int tension) const;

    std::unique_ptr<WindowFixture> mFixture;
};

void BuildFiguresTest::init() {
    mFixture = std::make_unique<WindowFixture>();
}

void BuildFiguresTest::cleanup() {
    if (mFixture) {
        // The check has to come before the reset, because the count belongs to the fixture.
        QCOMPARE(mFixture->boxes().pending(), 0);
    }
    mFixture.reset();
}

// QCOMPARE cannot be used here, since it returns without a value. A mismatch instead yields a text
// that equals neither an expected sentence nor an empty string, so the caller's comparison fails,
// and the warning names the box.
QString BuildFiguresTest::tipOf(const std::array<int, 2>& results, int tension) const {
    frmLacewright& f = mFixture->form();
    const QString tip = f.txtBOX(tension)->widget()->toolTip();
    for (int index : results) {
        if (f.txtVALUE(index)->widget()->toolTip() != tip) {
            qWarning("result %d has another tooltip than tension input %d", index, tension);
            return QStringLiteral("(boxes of one side differ)");
        }
    }
    return tip;
}

void BuildFiguresTest::workedExampleOnEachSidesBoxes() {
    mFixture->typeWorkedExample();
    QCOMPARE(leftTip(), kWorkedLeft);
    QCOMPARE(rightTip(), kWorkedRight);
    // The other results and inputs carry no figures.
    frmLacewright& f = mFixture->form();
    for (int index : {4, 5, 6, 7, 8, 9, 10}) {
        QVERIFY2(f.txtVALUE(index)->widget()->toolTip().isEmpty(),
                 qPrintable(QString::number(index)));
    }
    for (int index = 1; index <= 8; ++index) {
        QVERIFY2(f.txtBOX(index)->widget()->toolTip().isEmpty(),
                 qPrintable(QString::number(index)));
    }
}

// What the user sees: a tooltip event on the right spoke length shows the right side's figures.
void BuildFiguresTest::shownAsTheTooltipOnHover() {
    mFixture->typeWorkedExample();
    QWidget* box = mFixture->form().txtVALUE(1)->widget();
    const QPoint inside = box->rect().center();
    // The event takes the position twice, relative to the box and on the screen. It may live on
    // the stack because sendEvent() delivers it before returning.
    QHelpEvent event(QEvent::ToolTip, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &event);
    QTRY_COMPARE(QToolTip::text(), kWorkedRight);
    // The tooltip is global to the application, so it is hidden before the next test can read it.
    QToolTip::hideText();
}

// The angle is rounded afresh from the unrounded value at each setting: 5.947 gives 5.9 with one
// decimal, whereas rounding the shown 5.95 again would give 6.0. The whole-millimetre order
// lengths do not change.
void BuildFiguresTest::followTheDecimals_data() {
    QTest::addColumn<int>("menuItem");  // of the Options menu
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The enumerator is cast because the type of a streamed value must match the column's type,
    // here int.
    QTest::newRow("one fewer") << int(OptionsItem::DecreaseDecimals)
                               << "Order 293 mm (2-mm series: 292). Bracing angle 5.9°. Balanced "
                                  "left tension for 110.0 kg right: 54.3 kg."
                               << "Order 291 mm (2-mm series: 292). Bracing angle 2.9°. Balanced "
                                  "left tension for 110.0 kg right: 54.3 kg.";
    QTest::newRow("one more") << int(OptionsItem::IncreaseDecimals)
                              << "Order 293 mm (2-mm series: 292). Bracing angle 5.947°. Balanced "
                                 "left tension for 110.000 kg right: 54.320 kg."
                              << "Order 291 mm (2-mm series: 292). Bracing angle 2.933°. Balanced "
                                 "left tension for 110.000 kg right: 54.320 kg.";
}

void BuildFiguresTest::followTheDecimals() {
    QFETCH(int, menuItem);
    QFETCH(QString, left);
    QFETCH(QString, right);
    mFixture->typeWorkedExample();
    mFixture->form().mnuOPTIONS(menuItem)->trigger();
    QCOMPARE(leftTip(), left);
    QCOMPARE(rightTip(), right);
}

void BuildFiguresTest::followEveryRecalculation_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // 120 kg × 0.49382 = 59.26 kg; the right length loses 0.05 mm more to stretch.
    QTest::newRow("right tension")
        << 10 << "120"
        << "Order 293 mm (2-mm series: 292). Bracing angle 5.95°. Balanced left tension for "
           "120.00 kg right: 59.26 kg."
        << "Order 291 mm (2-mm series: 292). Bracing angle 2.93°. Balanced left tension for "
           "120.00 kg right: 59.26 kg.";
    // The left flange in the hub's centre plane: no angle on the left and no balance.
    QTest::newRow("left flange on the centre plane")
        << 4 << "50"
        << "Order 291 mm (2-mm series: 292)."
        << "Order 291 mm (2-mm series: 292). Bracing angle 2.93°.";
    // Without the right tension the right length no longer loses its stretch. At about 0.05 mm per
    // 10 kg that is some 0.55 mm for 110 kg, so 291.38 becomes about 291.93 and the order length
    // moves from 291 to 292.
    QTest::newRow("nothing typed on the higher side")
        << 10 << ""
        << "Order 293 mm (2-mm series: 292). Bracing angle 5.95°."
        << "Order 292 mm (2-mm series: 292). Bracing angle 2.93°.";
}

void BuildFiguresTest::followEveryRecalculation() {
    QFETCH(int, input);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, right);
    mFixture->typeWorkedExample();
    mFixture->form().setInputText(input, text);
    QCOMPARE(leftTip(), left);
    QCOMPARE(rightTip(), right);
}

void BuildFiguresTest::nothingWhileTheStatusIsRed_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("text");
    QTest::newRow("left locknut beyond half the width") << 4 << "60";
    QTest::newRow("right flange not smaller than the rim") << 3 << "700";
    QTest::newRow("rim measurements cleared") << 7 << "";
}

// Red status, no figures; the wheel put right gives them back.
void BuildFiguresTest::nothingWhileTheStatusIsRed() {
    QFETCH(int, input);
    QFETCH(QString, text);
    mFixture->typeWorkedExample();
    frmLacewright& f = mFixture->form();
    const QString before = f.inputText(input);
    f.setInputText(input, text);
    // The row that clears box 7 needs box 8 empty too. Box 8 is then refilled in all rows, and the
    // figures expected afterwards are still those of the worked example.
    if (input == 7) {
        f.setInputText(8, QString());
    }
    QVERIFY(f.statusIsError());
    // A missing tooltip may be a null or an empty string; QString's comparison treats both as
    // equal.
    QCOMPARE(leftTip(), QString());
    QCOMPARE(rightTip(), QString());
    f.setInputText(input, before);
    f.setInputText(8, QStringLiteral("602"));
    QVERIFY(!f.statusIsError());
    QCOMPARE(leftTip(), kWorkedLeft);
}

// A run-time error the user ignores leaves the status as it was, green: the figures go, since
// the results no longer all belong to the wheel, and the user is asked only once.
void BuildFiguresTest::nothingWhenAnInputCannotBeRead() {
    mFixture->typeWorkedExample();
    frmLacewright& f = mFixture->form();
    // The answer is queued first, since the message box comes up while setInputText() is still
    // running. 1E400 lies beyond the largest double, about 1.8E308.
    mFixture->boxes().answer(MsgBox::Ignore);
    f.setInputText(6, QStringLiteral("1E400"));
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    QVERIFY(!f.statusIsError());
    QCOMPARE(leftTip(), QString());
    QCOMPARE(rightTip(), QString());
}

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT code to be built.
QTEST_MAIN(BuildFiguresTest)
#include "BuildFiguresTest.moc"
