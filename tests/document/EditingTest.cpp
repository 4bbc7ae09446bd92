#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "tests/document/WindowFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <optional>
#include <variant>

using LoadedWindow::Control;
using LoadedWindow::Other;

// The editing rules of the boxes and lists, the order of focus, and the Edit and File menus as
// the user drives them with keys, clicks and the clipboard.
class EditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keyFilter_data();
    void keyFilter();
    void inputLimits_data();
    void inputLimits();
    void programTextIsNeverCut();
    void enterMovesOn_data();
    void enterMovesOn();
    void focusOrderRunsAcrossThePages();
    void movingToAnotherPageLeavesOtherBoxesAlone();
    void focusSelects();
    void leavingReformats_data();
    void leavingReformats();
    void listClickRule();

    void editMenuStates_data();
    void editMenuStates();
    void saveFollowsTheChangedFlag();
    void paste_data();
    void paste();
    void ownPasteNeverBringsInAFieldSeparator_data();
    void ownPasteNeverBringsInAFieldSeparator();
    void pasteOfAnOverflowingNumberIsReported_data();
    void pasteOfAnOverflowingNumberIsReported();
    void cutOnAResultBoxCopiesOnly();
    void menuShortcutsComeFirst();
    void selectAllAndUndo();

private:
    frmLacewright& form() { return mFixture->form(); }
    // Opens a menu of the menu bar as the user does, and closes it again.
    void openMenu(int index);
    void markResult() { mFixture->markResult(); }
    bool recalculated() { return mFixture->recalculated(); }
    QWidget* control(const Control& which) { return LoadedWindow::WidgetOf(form(), which); }

    std::unique_ptr<WindowFixture> mFixture;
};

void EditingTest::init() {
    mFixture = std::make_unique<WindowFixture>();
    mFixture->recordFileCommands();
    QApplication::clipboard()->clear();
}

void EditingTest::cleanup() {
    QCOMPARE(mFixture->boxes().pending(), 0);
    mFixture.reset();
}

void EditingTest::openMenu(int index) {
    QMenu* menu = form().mnuMAIN(index);
    menu->popup(QPoint(0, 0));
    menu->close();
}

void EditingTest::keyFilter_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("before");  // the box gets the focus, so all of it is selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("second period refused") << Input::FlangeDiameterLeft << ""
                                           << "1.2."
                                           << "1.2";
    QTest::newRow("period over a selection holding one") << Input::FlangeDiameterLeft << "12.5"
                                                         << "."
                                                         << "12.5";
    QTest::newRow("digit replaces the selection") << Input::FlangeDiameterLeft << "12.5"
                                                  << "7"
                                                  << "7";
    QTest::newRow("minus, letters and blanks refused; comma types the period")
        << Input::OverLocknuts << ""
        << "-a 1b,2+"
        << "1.2";
    QTest::newRow("backspace taken") << Input::SpokeTensionRight << ""
                                     << "12\b3"
                                     << "13";
    QTest::newRow("leading period") << Input::RimMeasurement1 << ""
                                    << ".5"
                                    << ".5";
    QTest::newRow("description takes every key") << Input::Description << ""
                                                 << "ab -1.2.x"
                                                 << "ab -1.2.x";
}

void EditingTest::keyFilter() {
    QFETCH(Input, input);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    form().setInputText(input, before);
    mFixture->focusInput(input);
    if (input == Input::Description) {
        form().txtBOX(Input::Description)->setSelStart(0);
        form().txtBOX(Input::Description)->setSelLength(before.size());
    }
    QWidget* box = form().txtBOX(input)->widget();
    for (QChar key : keys) {
        if (key == QLatin1Char('\b')) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(box, QString(key));
        }
    }
    QCOMPARE(form().inputText(input), after);
    QCOMPARE(QApplication::focusWidget(), box);
}

void EditingTest::inputLimits_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("start");  // how the text starts after the paste over two
    // A number is pasted whole or not at all, never cut to another number; the description
    // takes what fits.
    QTest::newRow("numeric") << Input::LocknutToFlangeLeft << 12 << QString(13, QLatin1Char('9'))
                             << "11";
    QTest::newRow("description") << Input::Description << 16192 << QString(10000, QLatin1Char('9'))
                                 << "99";
}

void EditingTest::inputLimits() {
    QFETCH(Input, input);
    QFETCH(int, limit);
    QFETCH(QString, clipboard);
    QFETCH(QString, start);
    TextBox* box = form().txtBOX(input);
    // One short of the limit, set by the program; then the user types and pastes.
    form().setInputText(input, QString(limit - 1, QLatin1Char('1')));
    mFixture->focusInput(input);
    box->setSelStart(limit - 1);
    QTest::keyClicks(box->widget(), QStringLiteral("234"));
    QCOMPARE(box->Text().size(), limit);
    QVERIFY(box->Text().endsWith(QStringLiteral("12")));
    box->setSelStart(0);
    box->setSelLength(2);
    QApplication::clipboard()->setText(clipboard);
    openMenu(MainMenu::Edit);
    QVERIFY(form().mnuEDIT(EditItem::Paste)->isEnabled());
    form().mnuEDIT(EditItem::Paste)->trigger();
    QCOMPARE(box->Text().size(), limit);
    QVERIFY(box->Text().startsWith(start));
}

void EditingTest::programTextIsNeverCut() {
    const QString long20 = QStringLiteral("12345678901234567890");
    form().setInputText(Input::FlangeDiameterLeft, long20);
    QCOMPARE(form().inputText(Input::FlangeDiameterLeft), long20);
    auto* edit = static_cast<QLineEdit*>(form().txtBOX(Input::FlangeDiameterLeft)->widget());
    QVERIFY(edit->maxLength() >= 32767);
    const QString huge(20000, QLatin1Char('x'));
    form().setInputText(Input::Description, huge);
    QCOMPARE(form().inputText(Input::Description), huge);
    // The user may still shorten such a text, but not lengthen it.
    mFixture->focusInput(Input::FlangeDiameterLeft);
    form().txtBOX(Input::FlangeDiameterLeft)->setSelStart(20);
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(form().inputText(Input::FlangeDiameterLeft), long20);
    QApplication::clipboard()->setText(QStringLiteral("5"));
    edit->paste();  // the box's own paste, as its context menu runs it
    QCOMPARE(form().inputText(Input::FlangeDiameterLeft), long20);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(form().inputText(Input::FlangeDiameterLeft), long20.left(19));
}

void EditingTest::enterMovesOn_data() {
    QTest::addColumn<Control>("from");
    QTest::addColumn<Control>("to");
    QTest::addColumn<Panel>("page");  // the page shown afterwards
    QTest::newRow("description") << Control(Input::Description) << Control(Result::SpokeLengthLeft)
                                 << Panel::SpokePage;
    QTest::newRow("result") << Control(Result::TorsionalStiffnessRight) << Control(Other::TabBar)
                            << Panel::SpokePage;
    QTest::newRow("tension onto the hub page")
        << Control(Input::SpokeTensionRight) << Control(Input::FlangeDiameterLeft)
        << Panel::HubPage;
    QTest::newRow("result on the hub page")
        << Control(Result::CenterToFlangeRight) << Control(Input::LocknutToFlangeRight)
        << Panel::HubPage;
    QTest::newRow("rim input") << Control(Input::RimMeasurement1) << Control(Result::RimDiameter)
                               << Panel::RimPage;
    QTest::newRow("rim result") << Control(Result::RimDiameter) << Control(Input::RimMeasurement2)
                                << Panel::RimPage;
}

void EditingTest::enterMovesOn() {
    QFETCH(Control, from);
    QFETCH(Control, to);
    QFETCH(Panel, page);
    form().setInputText(Input::Description, QStringLiteral("front"));
    QWidget* start = control(from);
    mFixture->focus(start);
    const QString before =
        std::holds_alternative<Input>(from.index) ? TextBox::of(start)->Text() : QString();
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), control(to));
    QCOMPARE(form().vsiLacewright()->currentIndex(), IndexOf(page));
    if (!before.isNull()) {
        QCOMPARE(TextBox::of(start)->Text(), before);  // nothing inserted
    }
}

void EditingTest::focusOrderRunsAcrossThePages() {
    const QList<Control> order = {Control(Input::Description),
                                  Control(Result::SpokeLengthLeft),
                                  Control(Result::SpokeLengthRight),
                                  Control(Result::SpokeStretchLeft),
                                  Control(Result::SpokeStretchRight),
                                  Control(Result::TorsionalElasticityLeft),
                                  Control(Result::TorsionalElasticityRight),
                                  Control(Result::TorsionalStiffnessLeft),
                                  Control(Result::TorsionalStiffnessRight),
                                  Control(Other::TabBar),
                                  Control(List::SpokeDiameter),
                                  Control(List::SpokeCount),
                                  Control(List::LacingPatternLeft),
                                  Control(List::LacingPatternRight),
                                  Control(Input::SpokeTensionLeft),
                                  Control(Input::SpokeTensionRight),
                                  Control(Input::FlangeDiameterLeft),
                                  Control(Input::FlangeDiameterRight),
                                  Control(Input::LocknutToFlangeLeft),
                                  Control(Result::CenterToFlangeLeft),
                                  Control(Result::CenterToFlangeRight),
                                  Control(Input::LocknutToFlangeRight),
                                  Control(Input::OverLocknuts),
                                  Control(Other::HubButton),
                                  Control(Input::RimMeasurement1),
                                  Control(Result::RimDiameter),
                                  Control(Input::RimMeasurement2),
                                  Control(Other::RimButton)};
    // The page each control shows; none for the controls beside the pages.
    const std::optional<Panel> none;
    const Panel spoke = Panel::SpokePage;
    const Panel hub = Panel::HubPage;
    const Panel rim = Panel::RimPage;
    const QList<std::optional<Panel>> pages = {
        none,  none,  none, none, none, none, none, none, none, none, spoke, spoke, spoke, spoke,
        spoke, spoke, hub,  hub,  hub,  hub,  hub,  hub,  hub,  hub,  rim,   rim,   rim,   rim};
    mFixture->focus(control(order.first()));
    for (int step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int at = step % order.size();
        QVERIFY2(QApplication::focusWidget() == control(order.at(at)),
                 qPrintable(LoadedWindow::NameOf(order.at(at))));
        if (const std::optional<Panel> page = pages.at(at)) {
            QCOMPARE(form().vsiLacewright()->currentIndex(), IndexOf(*page));
        }
    }
    for (int step = order.size() - 1; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(QApplication::focusWidget() == control(order.at(step)),
                 qPrintable(LoadedWindow::NameOf(order.at(step))));
        if (const std::optional<Panel> page = pages.at(step)) {
            QCOMPARE(form().vsiLacewright()->currentIndex(), IndexOf(*page));
        }
    }
}

void EditingTest::movingToAnotherPageLeavesOtherBoxesAlone() {
    // An input left earlier in the old format is rewritten only when the user leaves it again,
    // not when Tab or a click on a tab passes through its page.
    mFixture->typeInto(Input::SpokeTensionLeft, QStringLiteral("100"));
    mFixture->typeInto(Input::FlangeDiameterRight, QStringLiteral("44"));
    mFixture->focusInput(Input::RimMeasurement1);
    QCOMPARE(form().inputText(Input::FlangeDiameterRight), QStringLiteral("44.0"));
    form().mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    form().setChanged(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form().cmdHUB());
    QCOMPARE(form().vsiLacewright()->currentIndex(), IndexOf(Panel::HubPage));
    QTabBar* tabs = form().vsiLacewright()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier,
                      tabs->tabRect(IndexOf(Panel::SpokePage)).center());
    QCOMPARE(form().vsiLacewright()->currentIndex(), IndexOf(Panel::SpokePage));
    QCOMPARE(QApplication::focusWidget(), tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier,
                      tabs->tabRect(IndexOf(Panel::RimPage)).center());
    QCOMPARE(form().inputText(Input::FlangeDiameterRight), QStringLiteral("44.0"));
    QCOMPARE(form().inputText(Input::SpokeTensionLeft), QStringLiteral("100.0"));
    QVERIFY(!form().changed());
}

void EditingTest::focusSelects() {
    form().setInputText(Input::LocknutToFlangeLeft, QStringLiteral("19.5"));
    mFixture->focusInput(Input::LocknutToFlangeLeft);
    QCOMPARE(form().txtBOX(Input::LocknutToFlangeLeft)->SelText(), QStringLiteral("19.5"));
    mFixture->focusResult(Result::RimDiameter);
    QCOMPARE(form().txtVALUE(Result::RimDiameter)->SelText(),
             form().resultText(Result::RimDiameter));
    QVERIFY(!form().resultText(Result::RimDiameter).isEmpty());
    form().setInputText(Input::Description, QStringLiteral("line one\nline two"));
    mFixture->focusInput(Input::Description);
    QCOMPARE(form().txtBOX(Input::Description)->SelText(), QString());
}

void EditingTest::leavingReformats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");
    QTest::newRow("whole number") << "12"
                                  << "12.00" << true;
    QTest::newRow("rounded") << "2.675"
                             << "2.68" << true;
    QTest::newRow("lone period") << "."
                                 << "." << false;
    QTest::newRow("number with a unit") << "45mm"
                                        << "45mm" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("already in the format") << "12.00"
                                           << "12.00" << false;
    QTest::newRow("pasted negative") << "-3"
                                     << "-3.00" << true;
}

void EditingTest::leavingReformats() {
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    form().mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    form().setInputText(Input::SpokeTensionLeft, text);
    mFixture->focusInput(Input::SpokeTensionLeft);
    form().setChanged(false);
    markResult();
    QTest::keyClick(form().txtBOX(Input::SpokeTensionLeft)->widget(), Qt::Key_Tab);
    QCOMPARE(form().inputText(Input::SpokeTensionLeft), after);
    QCOMPARE(form().changed(), changed);
    QCOMPARE(recalculated(), changed);
}

void EditingTest::listClickRule() {
    mFixture->typeWorkedExample();
    QComboBox* combo = form().cboBOX(List::LacingPatternLeft)->widget();
    mFixture->focus(combo);
    form().setChanged(false);
    markResult();
    // Picking the item already chosen, from the open list, does nothing.
    combo->showPopup();
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCOMPARE(form().listIndex(List::LacingPatternLeft), 2);
    QVERIFY(!form().changed());
    QVERIFY(!recalculated());
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(form().listText(List::LacingPatternLeft), QStringLiteral("4 cross"));
    QVERIFY(form().changed());
    QVERIFY(recalculated());
    QCOMPARE(form().lastListIndex(List::LacingPatternLeft), 3L);
    QVERIFY(form().resultText(Result::SpokeLengthLeft) != QStringLiteral("292.63"));
    QCOMPARE(form().resultText(Result::SpokeLengthRight), QStringLiteral("291.38"));
    // The program's own setting of a list follows the same rule.
    form().setChanged(false);
    markResult();
    form().setListIndex(List::LacingPatternLeft, 3);
    QVERIFY(!form().changed());
    QVERIFY(!recalculated());
    form().setListIndex(List::LacingPatternLeft, 2);
    QVERIFY(form().changed());
    QCOMPARE(form().resultText(Result::SpokeLengthLeft), QStringLiteral("292.63"));
}

void EditingTest::editMenuStates_data() {
    QTest::addColumn<Control>("focus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("enabled");  // Undo Cut Copy Paste Delete SelectAll, as 0/1
    QTest::newRow("empty input, clipboard full")
        << Control(Input::LocknutToFlangeRight) << "" << false << "5"
        << "000101";
    QTest::newRow("empty input, clipboard empty")
        << Control(Input::LocknutToFlangeRight) << "" << false << ""
        << "000001";
    QTest::newRow("input with selection")
        << Control(Input::LocknutToFlangeLeft) << "19.5" << true << ""
        << "011011";
    QTest::newRow("result with selection") << Control(Result::RimDiameter) << "" << true << "5"
                                           << "001001";
    QTest::newRow("result, nothing selected")
        << Control(Result::SpokeLengthLeft) << "" << false << "5"
        << "000001";
    QTest::newRow("description with selection")
        << Control(Input::Description) << "a\nb" << true << "x"
        << "011111";
    QTest::newRow("list") << Control(List::SpokeCount) << "" << false << "5"
                          << "000000";
    QTest::newRow("button") << Control(Other::HubButton) << "" << false << "5"
                            << "000000";
    QTest::newRow("tab control") << Control(Other::TabBar) << "" << false << "5"
                                 << "000000";
}

void EditingTest::editMenuStates() {
    QFETCH(Control, focus);
    QFETCH(QString, text);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);
    // A first opening with every item enabled, so that each state below is set anew.
    mFixture->typeInto(Input::Description, QStringLiteral("x"));
    form().txtBOX(Input::Description)->setSelStart(0);
    form().txtBOX(Input::Description)->setSelLength(1);
    QApplication::clipboard()->setText(QStringLiteral("y"));
    openMenu(MainMenu::Edit);
    using namespace EditItem;
    const EditItem::Index items[] = {Undo, Cut, Copy, Paste, Delete, SelectAll};
    for (EditItem::Index item : items) {
        QVERIFY(form().mnuEDIT(item)->isEnabled());
    }
    form().setInputText(Input::LocknutToFlangeLeft, QStringLiteral("19.5"));
    if (!text.isEmpty()) {
        form().setInputText(std::get<Input>(focus.index), text);
    }
    QWidget* target = control(focus);
    mFixture->focus(target);
    if (TextBox* box = TextBox::of(target)) {
        if (!select) {
            box->setSelStart(0);
        }
        if (focus == Control(Input::Description)) {
            box->setSelStart(0);
            box->setSelLength(select ? 1 : 0);
        }
    }
    QApplication::clipboard()->setText(clipboard);
    openMenu(MainMenu::Edit);
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(form().mnuEDIT(items[i])->isEnabled() == (enabled.at(i) == QLatin1Char('1')),
                 qPrintable(form().mnuEDIT(items[i])->text()));
    }
}

void EditingTest::saveFollowsTheChangedFlag() {
    mFixture->focusInput(Input::LocknutToFlangeLeft);
    openMenu(MainMenu::File);
    QVERIFY(!form().mnuFILE(FileItem::Save)->isEnabled());
    QTest::keyClick(form().txtBOX(Input::LocknutToFlangeLeft)->widget(), Qt::Key_S,
                    Qt::ControlModifier);
    QVERIFY(mFixture->fileCommands().isEmpty());
    QCOMPARE(form().inputText(Input::LocknutToFlangeLeft), QString());
    QTest::keyClick(form().txtBOX(Input::LocknutToFlangeLeft)->widget(), Qt::Key_5);
    QVERIFY(
        !form().mnuFILE(FileItem::Save)->isEnabled());  // states change only when the menu opens
    openMenu(MainMenu::File);
    QVERIFY(form().mnuFILE(FileItem::Save)->isEnabled());
    QTest::keyClick(form().txtBOX(Input::LocknutToFlangeLeft)->widget(), Qt::Key_S,
                    Qt::ControlModifier);
    QCOMPARE(mFixture->fileCommands(), QList<int>{FileItem::Save});
    for (FileItem::Index item :
         {FileItem::New, FileItem::Open, FileItem::SaveAs, FileItem::Print, FileItem::Exit}) {
        QVERIFY(form().mnuFILE(item)->isEnabled());
    }
}

void EditingTest::paste_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::newRow("number with a unit") << Input::LocknutToFlangeLeft << ""
                                        << "12.50 mm"
                                        << "12.5";
    QTest::newRow("no number gives 0") << Input::LocknutToFlangeLeft << ""
                                       << "abc"
                                       << "0";
    QTest::newRow("negative") << Input::OverLocknuts << ""
                              << " -7.25e1"
                              << "-72.5";
    QTest::newRow("over the selection") << Input::OverLocknuts << "100"
                                        << "130"
                                        << "130";
    QTest::newRow("control characters") << Input::SpokeTensionLeft << ""
                                        << "\x01\x02"
                                           "5"
                                        << "0";
    QTest::newRow("description unchanged") << Input::Description << ""
                                           << "abc 1.2.3\nline"
                                           << "abc 1.2.3\nline";
    QTest::newRow("description keeps markup as text") << Input::Description << ""
                                                      << "<b>x</b>&amp;"
                                                      << "<b>x</b>&amp;";
}

void EditingTest::paste() {
    QFETCH(Input, input);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    form().setInputText(input, before);
    mFixture->focusInput(input);
    if (input == Input::Description) {
        form().txtBOX(Input::Description)->setSelStart(0);
    }
    QApplication::clipboard()->setText(clipboard);
    form().setChanged(false);
    openMenu(MainMenu::Edit);
    QTest::keyClick(form().txtBOX(input)->widget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form().inputText(input), after);
    QVERIFY(form().changed());
}

void EditingTest::ownPasteNeverBringsInAFieldSeparator_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::newRow("comma") << "1,5"
                           << "12";
    QTest::newRow("double quote") << "\"7"
                                  << "12";
    QTest::newRow("digits") << "34"
                            << "1234";
}

// Text that reaches the line edit past the box's paste routes (its own paste slot, called
// directly) still never brings in a comma or a double quote, which would make the saved wheel
// unreadable.
void EditingTest::ownPasteNeverBringsInAFieldSeparator() {
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    form().setInputText(Input::OverLocknuts, QStringLiteral("12"));
    mFixture->focusInput(Input::OverLocknuts);
    auto* edit = static_cast<QLineEdit*>(form().txtBOX(Input::OverLocknuts)->widget());
    edit->setCursorPosition(2);
    QApplication::clipboard()->setText(clipboard);
    edit->paste();
    QCOMPARE(form().inputText(Input::OverLocknuts), after);
}

void EditingTest::pasteOfAnOverflowingNumberIsReported_data() {
    QTest::addColumn<bool>("editMenu");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("after");
    // The Edit menu and the box's own paste key both read the number from the clipboard and
    // fail there, leaving the box as it was.
    QTest::newRow("Edit menu") << true << "mnuEDIT"
                               << "130";
    QTest::newRow("the box's own paste") << false << "mnuEDIT"
                                         << "130";
}

void EditingTest::pasteOfAnOverflowingNumberIsReported() {
    QFETCH(bool, editMenu);
    QFETCH(QString, procedure);
    QFETCH(QString, after);
    mFixture->typeWorkedExample();
    form().setInputText(Input::OverLocknuts, QStringLiteral("130"));
    mFixture->focusInput(Input::OverLocknuts);
    const QString results = mFixture->results();
    QApplication::clipboard()->setText(QStringLiteral("1e99999"));
    mFixture->boxes().answer(MsgBox::Ignore);
    if (editMenu) {
        openMenu(MainMenu::Edit);
        form().mnuEDIT(EditItem::Paste)->trigger();
    } else {
        QTest::keyClick(form().txtBOX(Input::OverLocknuts)->widget(), Qt::Key_Insert,
                        Qt::ShiftModifier);
    }
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    const QString text = mFixture->boxes().boxes().first().text;
    QVERIFY2(text.contains(QStringLiteral("Overflow")) && text.contains(procedure),
             qPrintable(text));
    QCOMPARE(form().inputText(Input::OverLocknuts), after);
    QCOMPARE(mFixture->results(), results);  // the failed pass left every result as it was
}

// A shortcut follows the state its item would have now, not the one an earlier opening of the
// menu left: Cut, enabled in an input, does nothing on a result box, whose text stays.
void EditingTest::cutOnAResultBoxCopiesOnly() {
    form().setInputText(Input::LocknutToFlangeLeft, QStringLiteral("19.5"));
    mFixture->focusInput(Input::LocknutToFlangeLeft);
    openMenu(MainMenu::Edit);  // Cut enabled by the selection in the input
    QVERIFY(form().mnuEDIT(EditItem::Cut)->isEnabled());
    mFixture->focusResult(Result::RimDiameter);
    const QString rim = form().resultText(Result::RimDiameter);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(form().txtVALUE(Result::RimDiameter)->widget(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(form().resultText(Result::RimDiameter), rim);
    QVERIFY(!form().mnuEDIT(EditItem::Cut)->isEnabled());
    // Copy is what the menu offers there.
    QTest::keyClick(form().txtVALUE(Result::RimDiameter)->widget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), rim);
}

void EditingTest::menuShortcutsComeFirst() {
    form().setInputText(Input::LocknutToFlangeLeft, QStringLiteral("19.5"));
    mFixture->focusInput(Input::LocknutToFlangeLeft);
    QWidget* box = form().txtBOX(Input::LocknutToFlangeLeft)->widget();
    // Ctrl+A is Save As.
    form().txtBOX(Input::LocknutToFlangeLeft)->setSelStart(0);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(mFixture->fileCommands(), QList<int>{FileItem::SaveAs});
    QCOMPARE(form().txtBOX(Input::LocknutToFlangeLeft)->SelLength(), 0);
    // Before the Edit menu was opened, Del is the box's own key.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(form().inputText(Input::LocknutToFlangeLeft), QStringLiteral("9.5"));
    // With a selection Delete is enabled, so Del runs it; with none it is the box's key again,
    // whatever an earlier opening of the menu left.
    form().txtBOX(Input::LocknutToFlangeLeft)->setSelLength(1);
    openMenu(MainMenu::Edit);
    QVERIFY(form().mnuEDIT(EditItem::Delete)->isEnabled());
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(form().inputText(Input::LocknutToFlangeLeft), QStringLiteral(".5"));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(form().inputText(Input::LocknutToFlangeLeft), QStringLiteral("5"));
    QVERIFY(!form().mnuEDIT(EditItem::Delete)->isEnabled());
}

void EditingTest::selectAllAndUndo() {
    form().setInputText(Input::Description, QStringLiteral("first line\nsecond line\n"));
    mFixture->focusInput(Input::Description);
    openMenu(MainMenu::Edit);
    form().mnuEDIT(EditItem::SelectAll)->trigger();
    QCOMPARE(form().txtBOX(Input::Description)->SelText(), form().inputText(Input::Description));
    QCOMPARE(form().txtBOX(Input::Description)->SelLength(),
             form().inputText(Input::Description).size());

    mFixture->typeInto(Input::OverLocknuts, QStringLiteral("130"));
    openMenu(MainMenu::Edit);
    QVERIFY(form().mnuEDIT(EditItem::Undo)->isEnabled());
    markResult();
    QTest::keyClick(form().txtBOX(Input::OverLocknuts)->widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form().inputText(Input::OverLocknuts), QString());
    QVERIFY(recalculated());
}

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
