/*
 * Drives the main window with key events, menu actions and the clipboard, and checks what ends up
 * in the boxes, the changed flag and the results. Each test gets a fresh window from
 * WindowFixture, puts the focus on a control, acts, and compares. Item states in the Edit and File
 * menus are brought up to date when the menu opens, so tests call openMenu() before they look at
 * them. Tests about recalculation call markResult() before the action and ask recalculated() after
 * it.
 */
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
    // The reference is good until cleanup() destroys the fixture, so it must not be kept from one
    // test to the next.
    frmLacewright& form() { return mFixture->form(); }
    // Opens a menu of the menu bar as the user does, and closes it again.
    void openMenu(int index);
    void markResult() { mFixture->markResult(); }
    bool recalculated() { return mFixture->recalculated(); }
    QWidget* control(const QString& name);

    std::unique_ptr<WindowFixture> mFixture;
};

void EditingTest::init() {
    mFixture = std::make_unique<WindowFixture>();
    // Makes the File commands readable through fileCommands(), where the shortcut tests look for
    // Save and Save As.
    mFixture->recordFileCommands();
    // The clipboard belongs to the application and outlives the fixture, so text left by one test
    // would otherwise still be there for the next.
    QApplication::clipboard()->clear();
}

void EditingTest::cleanup() {
    // Asked while the fixture still exists, as the message boxes belong to it.
    QCOMPARE(mFixture->boxes().pending(), 0);
    mFixture.reset();
}

// popup() returns at once, unlike exec(), so the test keeps control and can close the menu again.
// Showing the menu is what refreshes the states of its items.
void EditingTest::openMenu(int index) {
    QMenu* menu = form().mnuMAIN(index);
    menu->popup(QPoint(0, 0));
    menu->close();
}

// Controls by their names in the program: txtBOX3, txtVALUE6, cboBOX2, cmdHUB, tabs.
QWidget* EditingTest::control(const QString& name) {
    // The index is what follows the prefix: mid(6) turns txtBOX10 into 10, and mid(8) does the
    // same for txtVALUE10.
    if (name.startsWith(QStringLiteral("txtBOX"))) {
        return form().txtBOX(name.mid(6).toInt())->widget();
    }
    if (name.startsWith(QStringLiteral("txtVALUE"))) {
        return form().txtVALUE(name.mid(8).toInt())->widget();
    }
    if (name.startsWith(QStringLiteral("cboBOX"))) {
        return form().cboBOX(name.mid(6).toInt())->widget();
    }
    if (name == QStringLiteral("cmdHUB")) {
        return form().cmdHUB();
    }
    if (name == QStringLiteral("cmdRIM")) {
        return form().cmdRIM();
    }
    // Whatever matched none of the names above means the tab bar, so a new kind of control needs
    // its own branch before this line.
    return form().vsiLacewright()->tabBar();
}

void EditingTest::keyFilter_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");  // the box gets the focus, so all of it is selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("second period refused") << 2 << ""
                                           << "1.2."
                                           << "1.2";
    // The period is refused although it would replace the whole selected text: the test is whether
    // the box holds a period at all, not whether one would remain. A digit in the same place does
    // replace the text, as the next row shows.
    QTest::newRow("period over a selection holding one") << 2 << "12.5"
                                                         << "."
                                                         << "12.5";
    QTest::newRow("digit replaces the selection") << 2 << "12.5"
                                                  << "7"
                                                  << "7";
    // Key by key: the minus, the a and the blank are dropped, 1 is taken, b is dropped, the comma
    // goes in as a period, 2 is taken and the plus is dropped, which leaves 1.2.
    QTest::newRow("minus, letters and blanks refused; comma types the period") << 6 << ""
                                                                               << "-a 1b,2+"
                                                                               << "1.2";
    // The box goes through 1, 12, 1 and 13; a filter that took digits and the period alone would
    // swallow the backspace and leave 123.
    QTest::newRow("backspace taken") << 10 << ""
                                     << "12\b3"
                                     << "13";
    QTest::newRow("leading period") << 7 << ""
                                    << ".5"
                                    << ".5";
    QTest::newRow("description takes every key") << 1 << ""
                                                 << "ab -1.2.x"
                                                 << "ab -1.2.x";
}

void EditingTest::keyFilter() {
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    form().setInputText(index, before);
    mFixture->focusInput(index);
    // Focus does not select the description's text, so the selection the "before" column promises
    // is made by hand.
    if (index == 1) {
        form().txtBOX(1)->setSelStart(0);
        form().txtBOX(1)->setSelLength(before.size());
    }
    QWidget* box = form().txtBOX(index)->widget();
    for (QChar key : keys) {
        // Backspace is sent as a key of its own, while the other characters go through keyClicks()
        // as typed text.
        if (key == QLatin1Char('\b')) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(box, QString(key));
        }
    }
    QCOMPARE(form().inputText(index), after);
    QCOMPARE(QApplication::focusWidget(), box);
}

void EditingTest::inputLimits_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("start");  // how the text starts after the paste over two
    // A number is pasted whole or not at all, never cut to another number; the description
    // takes what fits.
    QTest::newRow("numeric") << 4 << 12 << QString(13, QLatin1Char('9')) << "11";
    // Replacing two of 16192 characters leaves room for exactly two of the 10000 nines, hence the
    // expected start of 99.
    QTest::newRow("description") << 1 << 16192 << QString(10000, QLatin1Char('9')) << "99";
}

void EditingTest::inputLimits() {
    QFETCH(int, index);
    QFETCH(int, limit);
    QFETCH(QString, clipboard);
    QFETCH(QString, start);
    TextBox* box = form().txtBOX(index);
    // One short of the limit, set by the program; then the user types and pastes.
    form().setInputText(index, QString(limit - 1, QLatin1Char('1')));
    mFixture->focusInput(index);
    box->setSelStart(limit - 1);
    // There is room for one character: the 2 goes in, and the 3 and 4 are refused. The text
    // therefore ends in 12.
    QTest::keyClicks(box->widget(), QStringLiteral("234"));
    QCOMPARE(box->Text().size(), limit);
    QVERIFY(box->Text().endsWith(QStringLiteral("12")));
    box->setSelStart(0);
    box->setSelLength(2);
    QApplication::clipboard()->setText(clipboard);
    // Opening the menu gives Paste its current state; trigger() does nothing on a disabled action.
    openMenu(MainMenu::Edit);
    QVERIFY(form().mnuEDIT(EditItem::Paste)->isEnabled());
    form().mnuEDIT(EditItem::Paste)->trigger();
    QCOMPARE(box->Text().size(), limit);
    QVERIFY(box->Text().startsWith(start));
}

void EditingTest::programTextIsNeverCut() {
    // Twenty digits, well over the 12 a user may enter in a numeric box.
    const QString long20 = QStringLiteral("12345678901234567890");
    form().setInputText(2, long20);
    QCOMPARE(form().inputText(2), long20);
    auto* edit = static_cast<QLineEdit*>(form().txtBOX(2)->widget());
    // QLineEdit cuts setText() to its maxLength, so the limit for the user cannot be set there
    // without cutting the program's text as well. 32767 is QLineEdit's own default.
    QVERIFY(edit->maxLength() >= 32767);
    const QString huge(20000, QLatin1Char('x'));
    form().setInputText(1, huge);
    QCOMPARE(form().inputText(1), huge);
    // The user may still shorten such a text, but not lengthen it.
    mFixture->focusInput(2);
    // Puts the cursor behind the last of the 20 digits, so that the refused 1 would have been
    // appended and the later backspace removes the final 0.
    form().txtBOX(2)->setSelStart(20);
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(form().inputText(2), long20);
    QApplication::clipboard()->setText(QStringLiteral("5"));
    edit->paste();  // the box's own paste, as its context menu runs it
    QCOMPARE(form().inputText(2), long20);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(form().inputText(2), long20.left(19));
}

void EditingTest::enterMovesOn_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("page");  // the page shown afterwards
    QTest::newRow("description") << "txtBOX1"
                                 << "txtVALUE0" << 0;
    QTest::newRow("result") << "txtVALUE10"
                            << "tabs" << 0;
    // Return follows the same order as Tab, also where the next control lies on another page,
    // which must then be brought to the front.
    QTest::newRow("tension onto the hub page") << "txtBOX10"
                                               << "txtBOX2" << 1;
    QTest::newRow("result on the hub page") << "txtVALUE5"
                                            << "txtBOX5" << 1;
    QTest::newRow("rim input") << "txtBOX7"
                               << "txtVALUE6" << 2;
    QTest::newRow("rim result") << "txtVALUE6"
                                << "txtBOX8" << 2;
}

void EditingTest::enterMovesOn() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, page);
    // Gives the description some text, so that a line break inserted by Return would show in the
    // comparison at the end.
    form().setInputText(1, QStringLiteral("front"));
    QWidget* start = control(from);
    mFixture->focus(start);
    // A result box as the start leaves this string null, which skips the comparison of the text
    // below.
    const QString before =
        from.startsWith(QStringLiteral("txtBOX")) ? TextBox::of(start)->Text() : QString();
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), control(to));
    QCOMPARE(form().vsiLacewright()->currentIndex(), page);
    if (!before.isNull()) {
        QCOMPARE(TextBox::of(start)->Text(), before);  // nothing inserted
    }
}

void EditingTest::focusOrderRunsAcrossThePages() {
    const QStringList order = {
        "txtBOX1",   "txtVALUE0",  "txtVALUE1", "txtVALUE2", "txtVALUE3", "txtVALUE7", "txtVALUE8",
        "txtVALUE9", "txtVALUE10", "tabs",      "cboBOX2",   "cboBOX1",   "cboBOX3",   "cboBOX4",
        "txtBOX9",   "txtBOX10",   "txtBOX2",   "txtBOX3",   "txtBOX4",   "txtVALUE4", "txtVALUE5",
        "txtBOX5",   "txtBOX6",    "cmdHUB",    "txtBOX7",   "txtVALUE6", "txtBOX8",   "cmdRIM"};
    // Runs parallel to the names above, entry by entry. -1 marks a control outside the pages, for
    // which the current page is not checked; a control added to one list needs its entry in the
    // other.
    const QList<int> pages = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0,
                              0,  0,  1,  1,  1,  1,  1,  1,  1,  1,  2, 2, 2, 2};
    mFixture->focus(control(order.first()));
    // Runs one step past the last index: step 28 gives 28 % 28 = 0, so Tab on cmdRIM must come
    // back to txtBOX1. That also leaves the focus where the backward loop starts.
    for (int step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int at = step % order.size();
        QVERIFY2(QApplication::focusWidget() == control(order.at(at)), qPrintable(order.at(at)));
        if (pages.at(at) >= 0) {
            QCOMPARE(form().vsiLacewright()->currentIndex(), pages.at(at));
        }
    }
    for (int step = order.size() - 1; step >= 0; --step) {
        // The first Shift+Tab leaves txtBOX1 and must land on the last entry, so the wrap is
        // checked in this direction too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(QApplication::focusWidget() == control(order.at(step)),
                 qPrintable(order.at(step)));
        if (pages.at(step) >= 0) {
            QCOMPARE(form().vsiLacewright()->currentIndex(), pages.at(step));
        }
    }
}

void EditingTest::movingToAnotherPageLeavesOtherBoxesAlone() {
    // An input left earlier in the old format is rewritten only when the user leaves it again,
    // not when Tab or a click on a tab passes through its page.
    mFixture->typeInto(9, QStringLiteral("100"));
    mFixture->typeInto(3, QStringLiteral("44"));
    // Leaving box 3 rewrites 44 as 44.0, in the format with one decimal that applies at this
    // point.
    mFixture->focusInput(7);
    QCOMPARE(form().inputText(3), QStringLiteral("44.0"));
    // From here on 44.00 would be the current format, so box 3 holds a text that a wrongly
    // triggered rewrite would alter.
    form().mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    // Cleared after the typing, so that the last check sees just what the moves between pages did.
    form().setChanged(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form().cmdHUB());
    QCOMPARE(form().vsiLacewright()->currentIndex(), 1);
    QTabBar* tabs = form().vsiLacewright()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    QCOMPARE(form().vsiLacewright()->currentIndex(), 0);
    // A click on a tab has to leave the focus on the tab bar and not hand it to the first box of
    // the page, which would then be reformatted when left.
    QCOMPARE(QApplication::focusWidget(), tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    QCOMPARE(form().inputText(3), QStringLiteral("44.0"));
    QCOMPARE(form().inputText(9), QStringLiteral("100.0"));
    QVERIFY(!form().changed());
}

void EditingTest::focusSelects() {
    form().setInputText(4, QStringLiteral("19.5"));
    mFixture->focusInput(4);
    QCOMPARE(form().txtBOX(4)->SelText(), QStringLiteral("19.5"));
    mFixture->focusResult(6);
    QCOMPARE(form().txtVALUE(6)->SelText(), form().resultText(6));
    // Guards the comparison above, which two empty strings would also satisfy.
    QVERIFY(!form().resultText(6).isEmpty());
    form().setInputText(1, QStringLiteral("line one\nline two"));
    mFixture->focusInput(1);
    // The description is the exception: focus leaves it unselected, so that the next key does not
    // wipe out a longer text.
    QCOMPARE(form().txtBOX(1)->SelText(), QString());
}

void EditingTest::leavingReformats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");
    QTest::newRow("whole number") << "12"
                                  << "12.00" << true;
    // As a double, 2.675 is slightly less than its decimal value, and rounding that exactly would
    // give 2.67. The expected 2.68 demands rounding half up on the decimal value as written.
    QTest::newRow("rounded") << "2.675"
                             << "2.68" << true;
    QTest::newRow("lone period") << "."
                                 << "." << false;
    // The text counts as a number as a whole or not at all: leaving the box does not cut 45mm to
    // 45, while a paste does read a leading number.
    QTest::newRow("number with a unit") << "45mm"
                                        << "45mm" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("already in the format") << "12.00"
                                           << "12.00" << false;
    // The key filter refuses a minus, but a paste can bring one in, so the reformatting has to
    // cope with it.
    QTest::newRow("pasted negative") << "-3"
                                     << "-3.00" << true;
}

void EditingTest::leavingReformats() {
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    // Goes from one decimal to two, the format the rows expect.
    form().mnuOPTIONS(OptionsItem::IncreaseDecimals)->trigger();
    form().setInputText(9, text);
    mFixture->focusInput(9);
    // The flag and the mark are set after the text is in place and the box has the focus, so that
    // they tell of leaving the box and nothing earlier.
    form().setChanged(false);
    markResult();
    QTest::keyClick(form().txtBOX(9)->widget(), Qt::Key_Tab);
    QCOMPARE(form().inputText(9), after);
    QCOMPARE(form().changed(), changed);
    // Recalculation goes together with a rewritten text: a box left as it was must trigger
    // neither.
    QCOMPARE(recalculated(), changed);
}

void EditingTest::listClickRule() {
    mFixture->typeWorkedExample();
    QComboBox* combo = form().cboBOX(3)->widget();
    mFixture->focus(combo);
    form().setChanged(false);
    markResult();
    // Picking the item already chosen, from the open list, does nothing.
    combo->showPopup();
    // Return in the open list picks the current item again, here index 2.
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCOMPARE(form().listIndex(3), 2);
    QVERIFY(!form().changed());
    QVERIFY(!recalculated());
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(form().listText(3), QStringLiteral("4 cross"));
    QVERIFY(form().changed());
    QVERIFY(recalculated());
    // The index last acted on is kept beside the list's own; a choice equal to it counts as no
    // change.
    QCOMPARE(form().lastListIndex(3), 3L);
    QVERIFY(form().resultText(0) != QStringLiteral("292.63"));
    // List 3 bears on the left side alone: the left length moves away from 292.63 while the right
    // one stays.
    QCOMPARE(form().resultText(1), QStringLiteral("291.38"));
    // The program's own setting of a list follows the same rule.
    form().setChanged(false);
    markResult();
    form().setListIndex(3, 3);
    QVERIFY(!form().changed());
    QVERIFY(!recalculated());
    // A real change by the program acts like the user's own, and going back to index 2 brings back
    // the first left length exactly.
    form().setListIndex(3, 2);
    QVERIFY(form().changed());
    QCOMPARE(form().resultText(0), QStringLiteral("292.63"));
}

void EditingTest::editMenuStates_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("enabled");  // Undo Cut Copy Paste Delete SelectAll, as 0/1
    QTest::newRow("empty input, clipboard full") << "txtBOX5"
                                                 << "" << false << "5"
                                                 << "000101";
    QTest::newRow("empty input, clipboard empty") << "txtBOX5"
                                                  << "" << false << ""
                                                  << "000001";
    // Delete is on together with Cut, as both need a selection in a box that can be edited. Paste
    // is off because the clipboard is empty.
    QTest::newRow("input with selection") << "txtBOX4"
                                          << "19.5" << true << ""
                                          << "011011";
    // A result box cannot be edited, so the selection enables Copy but neither Cut nor Delete, and
    // the text on the clipboard does not enable Paste. Select All needs no right to edit.
    QTest::newRow("result with selection") << "txtVALUE6"
                                           << "" << true << "5"
                                           << "001001";
    QTest::newRow("result, nothing selected") << "txtVALUE0"
                                              << "" << false << "5"
                                              << "000001";
    QTest::newRow("description with selection") << "txtBOX1"
                                                << "a\nb" << true << "x"
                                                << "011111";
    // Lists, buttons and the tab bar hold no text to edit, so opening the menu there has to switch
    // off all six items.
    QTest::newRow("list") << "cboBOX1"
                          << "" << false << "5"
                          << "000000";
    QTest::newRow("button") << "cmdHUB"
                            << "" << false << "5"
                            << "000000";
    QTest::newRow("tab control") << "tabs"
                                 << "" << false << "5"
                                 << "000000";
}

void EditingTest::editMenuStates() {
    QFETCH(QString, focus);
    QFETCH(QString, text);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);
    // A first opening with every item enabled, so that each state below is set anew.
    mFixture->typeInto(1, QStringLiteral("x"));
    form().txtBOX(1)->setSelStart(0);
    form().txtBOX(1)->setSelLength(1);
    QApplication::clipboard()->setText(QStringLiteral("y"));
    openMenu(MainMenu::Edit);
    using namespace EditItem;
    // The order matches the digits of the "enabled" column: digit i is the state of items[i].
    const EditItem::Index items[] = {Undo, Cut, Copy, Paste, Delete, SelectAll};
    for (EditItem::Index item : items) {
        QVERIFY(form().mnuEDIT(item)->isEnabled());
    }
    form().setInputText(4, QStringLiteral("19.5"));
    // Rows with a text name an input, so what follows the six letters of txtBOX is its index.
    if (!text.isEmpty()) {
        form().setInputText(focus.mid(6).toInt(), text);
    }
    QWidget* target = control(focus);
    mFixture->focus(target);
    // Controls that are not text boxes give null here and have no selection to prepare.
    if (TextBox* box = TextBox::of(target)) {
        if (!select) {
            // Focus has selected the text of a one-line box; setting the start drops that
            // selection for the rows that want none.
            box->setSelStart(0);
        }
        // The description gets no selection from focus, so its row selects the first character
        // explicitly.
        if (focus == QStringLiteral("txtBOX1")) {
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
    mFixture->focusInput(4);
    openMenu(MainMenu::File);
    QVERIFY(!form().mnuFILE(FileItem::Save)->isEnabled());
    // With nothing changed the shortcut must not save, and it must not reach the box as a typed s
    // either; the two checks below cover both.
    QTest::keyClick(form().txtBOX(4)->widget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(mFixture->fileCommands().isEmpty());
    QCOMPARE(form().inputText(4), QString());
    QTest::keyClick(form().txtBOX(4)->widget(), Qt::Key_5);
    QVERIFY(
        !form().mnuFILE(FileItem::Save)->isEnabled());  // states change only when the menu opens
    openMenu(MainMenu::File);
    QVERIFY(form().mnuFILE(FileItem::Save)->isEnabled());
    // The typed 5 has set the changed flag, so the same keys now run Save, and exactly once.
    QTest::keyClick(form().txtBOX(4)->widget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(mFixture->fileCommands(), QList<int>{FileItem::Save});
    for (FileItem::Index item :
         {FileItem::New, FileItem::Open, FileItem::SaveAs, FileItem::Print, FileItem::Exit}) {
        QVERIFY(form().mnuFILE(item)->isEnabled());
    }
}

void EditingTest::paste_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    // The number is read up to the unit and written in its shortest form, so the trailing zero
    // goes: 12.50 mm becomes 12.5.
    QTest::newRow("number with a unit") << 4 << ""
                                        << "12.50 mm"
                                        << "12.5";
    QTest::newRow("no number gives 0") << 4 << ""
                                       << "abc"
                                       << "0";
    // A leading blank is skipped and the exponent is worked out: -7.25 × 10 = -72.5. The minus
    // passes although it could not be typed.
    QTest::newRow("negative") << 6 << ""
                              << " -7.25e1"
                              << "-72.5";
    QTest::newRow("over the selection") << 6 << "100"
                                        << "130"
                                        << "130";
    // Reading stops at the first control character, before the 5, so there is no number and the
    // result is 0. The literal is split because \x takes all hex digits that follow and would draw
    // the 5 into the escape.
    QTest::newRow("control characters") << 9 << ""
                                        << "\x01\x02"
                                           "5"
                                        << "0";
    QTest::newRow("description unchanged") << 1 << ""
                                           << "abc 1.2.3\nline"
                                           << "abc 1.2.3\nline";
    QTest::newRow("description keeps markup as text") << 1 << ""
                                                      << "<b>x</b>&amp;"
                                                      << "<b>x</b>&amp;";
}

void EditingTest::paste() {
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    form().setInputText(index, before);
    mFixture->focusInput(index);
    if (index == 1) {
        form().txtBOX(1)->setSelStart(0);
    }
    QApplication::clipboard()->setText(clipboard);
    // Cleared after the box is filled, so that the flag at the end comes from the paste.
    form().setChanged(false);
    openMenu(MainMenu::Edit);
    QTest::keyClick(form().txtBOX(index)->widget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form().inputText(index), after);
    QVERIFY(form().changed());
}

void EditingTest::ownPasteNeverBringsInAFieldSeparator_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    // The text is refused as a whole; dropping just the comma would have given 1215.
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
    form().setInputText(6, QStringLiteral("12"));
    mFixture->focusInput(6);
    auto* edit = static_cast<QLineEdit*>(form().txtBOX(6)->widget());
    // Ends the selection made by focus and puts the cursor behind 12, so accepted text is
    // appended, as in 1234, and does not replace the 12.
    edit->setCursorPosition(2);
    QApplication::clipboard()->setText(clipboard);
    edit->paste();
    QCOMPARE(form().inputText(6), after);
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
    // The name the message must contain: both ways of pasting have to report the failure under the
    // same procedure.
    QFETCH(QString, procedure);
    QFETCH(QString, after);
    mFixture->typeWorkedExample();
    form().setInputText(6, QStringLiteral("130"));
    mFixture->focusInput(6);
    // Taken after 130 is in place, so the comparison at the end covers the failed paste alone.
    const QString results = mFixture->results();
    QApplication::clipboard()->setText(QStringLiteral("1e99999"));
    // Queued before the paste, because the box asks its question while the paste is still running.
    mFixture->boxes().answer(MsgBox::Ignore);
    if (editMenu) {
        openMenu(MainMenu::Edit);
        form().mnuEDIT(EditItem::Paste)->trigger();
    } else {
        QTest::keyClick(form().txtBOX(6)->widget(), Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    const QString text = mFixture->boxes().boxes().first().text;
    QVERIFY2(text.contains(QStringLiteral("Overflow")) && text.contains(procedure),
             qPrintable(text));
    QCOMPARE(form().inputText(6), after);
    QCOMPARE(mFixture->results(), results);  // the failed pass left every result as it was
}

// A shortcut follows the state its item would have now, not the one an earlier opening of the
// menu left: Cut, enabled in an input, does nothing on a result box, whose text stays.
void EditingTest::cutOnAResultBoxCopiesOnly() {
    form().setInputText(4, QStringLiteral("19.5"));
    mFixture->focusInput(4);
    openMenu(MainMenu::Edit);  // Cut enabled by the selection in the input
    QVERIFY(form().mnuEDIT(EditItem::Cut)->isEnabled());
    mFixture->focusResult(6);
    const QString rim = form().resultText(6);
    // A marker: if Cut ran on the result box, it would overwrite this text with the selected
    // result.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(form().txtVALUE(6)->widget(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(form().resultText(6), rim);
    // The menu was not opened again; the shortcut itself has brought the state of the item up to
    // date.
    QVERIFY(!form().mnuEDIT(EditItem::Cut)->isEnabled());
    // Copy is what the menu offers there.
    QTest::keyClick(form().txtVALUE(6)->widget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), rim);
}

void EditingTest::menuShortcutsComeFirst() {
    form().setInputText(4, QStringLiteral("19.5"));
    mFixture->focusInput(4);
    QWidget* box = form().txtBOX(4)->widget();
    // Ctrl+A is Save As.
    form().txtBOX(4)->setSelStart(0);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(mFixture->fileCommands(), QList<int>{FileItem::SaveAs});
    // A line edit left to itself would take Ctrl+A as Select All, so an empty selection shows that
    // the key never got that far.
    QCOMPARE(form().txtBOX(4)->SelLength(), 0);
    // Before the Edit menu was opened, Del is the box's own key.
    QTest::keyClick(box, Qt::Key_Delete);
    // The cursor stands at 0 with nothing selected, so Del removes the 1 of 19.5. The next two
    // presses take the 9 through the menu item and then the period through the box.
    QCOMPARE(form().inputText(4), QStringLiteral("9.5"));
    // With a selection Delete is enabled, so Del runs it; with none it is the box's key again,
    // whatever an earlier opening of the menu left.
    form().txtBOX(4)->setSelLength(1);
    openMenu(MainMenu::Edit);
    QVERIFY(form().mnuEDIT(EditItem::Delete)->isEnabled());
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(form().inputText(4), QStringLiteral(".5"));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(form().inputText(4), QStringLiteral("5"));
    // Delete was enabled at the last opening; the key press without a selection has disabled it
    // without the menu being shown.
    QVERIFY(!form().mnuEDIT(EditItem::Delete)->isEnabled());
}

void EditingTest::selectAllAndUndo() {
    form().setInputText(1, QStringLiteral("first line\nsecond line\n"));
    mFixture->focusInput(1);
    openMenu(MainMenu::Edit);
    form().mnuEDIT(EditItem::SelectAll)->trigger();
    QCOMPARE(form().txtBOX(1)->SelText(), form().inputText(1));
    // The line break at the end of the text counts too, so Select All must not stop at the last
    // visible character.
    QCOMPARE(form().txtBOX(1)->SelLength(), form().inputText(1).size());

    mFixture->typeInto(6, QStringLiteral("130"));
    openMenu(MainMenu::Edit);
    QVERIFY(form().mnuEDIT(EditItem::Undo)->isEnabled());
    markResult();
    QTest::keyClick(form().txtBOX(6)->widget(), Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back all three typed digits, not just the last, and the emptied input is
    // calculated again like any other edit.
    QCOMPARE(form().inputText(6), QString());
    QVERIFY(recalculated());
}

// Supplies main() with a QApplication, which the widgets and the clipboard need, and runs the
// private slots in the order of their declaration.
QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
