/*
 * Sends synthetic Qt events to the boxes, lists, buttons and menu bar of one form and compares
 * what they leave behind: text, selection, focus, the changed flag and whether the results were
 * recalculated. A table function supplies rows, and the test of the same name sets a starting
 * state, clears the changed flag where the setup may have raised it, sends the input and checks
 * the outcome. The paste tests share paste(), which turns a route into the matching events and
 * hands drops on to drop(). All tests reach the form through a fixture that init() builds anew for
 * each row and cleanup() takes down, so no row inherits text or flags from another form.
 */
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "tests/document/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// QTest keeps table values in a QVariant, so both Qt types must be known to the meta-type system
// before addColumn() and QFETCH can carry them.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// Every way text, keys and the mouse reach a box or a list keeps the box's rules: keys with
// every modifier, input methods, each paste and drop route, the mouse wheel, the menu bar and
// the shortcuts.
class EntryRoutesTest : public QObject {
    Q_OBJECT

public:
    enum class Route { ShiftInsert, CtrlV, MiddleClick, ContextMenu, Drop };
    // Makes Route usable as a table column and lets QMetaEnum turn its values into names, from
    // which the paste tests build their row names.
    Q_ENUM(Route)

private Q_SLOTS:
    // QTest calls init() and cleanup() around each row of a table, not just once per test
    // function.
    void init();
    void cleanup();

    void keysWithModifiers_data();
    void keysWithModifiers();
    void altKeysNeverSearchAList_data();
    void altKeysNeverSearchAList();
    void decimalComma_data();
    void decimalComma();
    void inputMethodText_data();
    void inputMethodText();
    void pasteRoutes_data();
    void pasteRoutes();
    void resultBoxTakesNoPaste_data();
    void resultBoxTakesNoPaste();
    void dropCopiesBetweenBoxes();
    void wheelTurnsOnlyAFocusedList_data();
    void wheelTurnsOnlyAFocusedList();
    void menuBarDoesNotLeaveTheBox_data();
    void menuBarDoesNotLeaveTheBox();
    void leavingTheMenuBarForAnotherBoxLeavesTheBox();
    void shortcutsBeforeTheEditMenuWasOpened_data();
    void shortcutsBeforeTheEditMenuWasOpened();
    void saveShortcutFollowsTheChangedFlag();
    void modeAccessKeysFromAnyPage_data();
    void modeAccessKeysFromAnyPage();
    void enterAndSpaceClickAFocusedButton_data();
    void enterAndSpaceClickAFocusedButton();

private:
    frmLacewright& form() { return mFixture->form(); }
    // The Qt widget behind an input box. The description (index 1) and the numeric boxes may be of
    // different widget classes, so callers get a plain QWidget and paste() finds out the class
    // itself.
    QWidget* box(int index) { return form().txtBOX(index)->widget(); }
    void markResult() { mFixture->markResult(); }
    bool recalculated() { return mFixture->recalculated(); }
    // Holds QVERIFY checks, which on failure return from this helper and not from the test that
    // called it. A caller that goes on to compare results has to ask QTest::currentTestFailed()
    // first.
    void paste(Route route, QWidget* target, const QString& text);
    Qt::DropAction drop(QWidget* surface, const QString& text);

    // Owns the window under test. It is set from init() to cleanup(), and form(), box(),
    // markResult() and recalculated() dereference it without a check, so they may be used only in
    // between.
    std::unique_ptr<WindowFixture> mFixture;
};

void EntryRoutesTest::init() {
    mFixture = std::make_unique<WindowFixture>();
    mFixture->recordFileCommands();
    // The clipboard belongs to the application and outlives the fixture. Without this, text copied
    // in an earlier row could satisfy a clipboard check in a later one.
    QApplication::clipboard()->clear();
}

void EntryRoutesTest::cleanup() {
    // Both checks run before the reset because pending() needs the fixture alive. They make a row
    // fail that leaves a box pending or a popup open, which would otherwise disturb the next row.
    QCOMPARE(mFixture->boxes().pending(), 0);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    mFixture.reset();
}

void EntryRoutesTest::keysWithModifiers_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");
    // QTest compares the type of a value with the type of its column. A bare Qt::AltModifier is a
    // single enum value and not Qt::KeyboardModifiers, hence these typed constants here and the
    // explicit conversions in other tables.
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers meta = Qt::MetaModifier;
    const Qt::KeyboardModifiers altGr = Qt::GroupSwitchModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    // The description keeps the caret at its end, the numeric box has all of "1.5" selected.
    QTest::newRow("description Alt+A") << 1 << "x" << Qt::Key_A << "a" << alt << "x";
    QTest::newRow("description Alt+2") << 1 << "x" << Qt::Key_2 << "2" << alt << "x";
    QTest::newRow("description Alt+Shift+Q")
        << 1 << "x" << Qt::Key_Q << "Q" << (alt | Qt::ShiftModifier) << "x";
    QTest::newRow("description Meta+X") << 1 << "x" << Qt::Key_X << "x" << meta << "x";
    QTest::newRow("numeric Alt+period") << 6 << "1.5" << Qt::Key_Period << "." << alt << "1.5";
    QTest::newRow("numeric Alt+minus") << 6 << "1.5" << Qt::Key_Minus << "-" << alt << "1.5";
    // The digit is one the box would accept: typed plainly over the selected "1.5" it would leave
    // "4". The unchanged text therefore shows that the modifier was refused, not the character.
    QTest::newRow("numeric Alt+digit") << 6 << "1.5" << Qt::Key_4 << "4" << alt << "1.5";
    QTest::newRow("numeric Meta+digit") << 6 << "1.5" << Qt::Key_4 << "4" << meta << "1.5";
    // AltGr types the third character of a key: that is typing, and the key rules apply.
    QTest::newRow("description AltGr+Q") << 1 << "x" << Qt::Key_Q << "@" << altGr << "x@";
    // Windows reports AltGr as Ctrl and Alt together, so this pair has to type although Alt alone
    // must not.
    QTest::newRow("description Ctrl+Alt+E") << 1 << "x" << Qt::Key_E << "€" << ctrlAlt << "x€";
    QTest::newRow("numeric AltGr+Q") << 6 << "1.5" << Qt::Key_Q << "@" << altGr << "1.5";
    // The digit replaces the whole selection, so "1.5" becomes "2" and not "1.52". In the row
    // before, "@" is no numeric key and the selection has to survive it.
    QTest::newRow("numeric AltGr digit") << 6 << "1.5" << Qt::Key_2 << "2" << altGr << "2";
    // Ctrl+I would type a tab into the description.
    QTest::newRow("description Ctrl+I")
        << 1 << "x" << Qt::Key_I << "\t" << Qt::KeyboardModifiers(Qt::ControlModifier) << "x";
}

void EntryRoutesTest::keysWithModifiers() {
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    form().setInputText(index, before);
    mFixture->focusInput(index);
    // Puts the caret behind the text, so that a typed character is appended: "x" and "@" give
    // "x@". The numeric box keeps the selection that focusing gave it.
    if (index == 1) {
        form().txtBOX(1)->setSelStart(static_cast<int>(before.size()));
    }
    // Cleared after the setup, so that the flag checked below can come only from the key itself.
    form().setChanged(false);
    // Remembered because a key with Alt could also work as an access key and switch one of these
    // two flags.
    const bool hub = form().pHub();
    const bool rim = form().pRim();
    // sendKeyEvent() takes the text apart from the key, so a row can pair Key_Q with "@".
    // keyClick() would derive the text from the key and could not imitate AltGr.
    QTest::sendKeyEvent(QTest::Click, box(index), key, text, modifiers);
    QCOMPARE(form().inputText(index), after);
    QCOMPARE(form().changed(), after != before);
    QCOMPARE(form().pHub(), hub);
    QCOMPARE(form().pRim(), rim);
    QCOMPARE(QApplication::focusWidget(), box(index));
}

void EntryRoutesTest::altKeysNeverSearchAList_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Expected list index. 2 is the entry the list starts on, so rows with 2 mean that the key was
    // ignored, while 4 and 0 are the entries found by the two plain digits.
    QTest::addColumn<int>("after");
    // Spoke count stands at "32 spokes"; "4" would find "40 spokes", "2" finds "24 spokes".
    QTest::newRow("Alt+4") << Qt::Key_4 << "4" << Qt::KeyboardModifiers(Qt::AltModifier) << 2;
    QTest::newRow("Meta+4") << Qt::Key_4 << "4" << Qt::KeyboardModifiers(Qt::MetaModifier) << 2;
    QTest::newRow("plain 4 searches") << Qt::Key_4 << "4" << Qt::KeyboardModifiers() << 4;
    QTest::newRow("plain 2 searches") << Qt::Key_2 << "2" << Qt::KeyboardModifiers() << 0;
}

void EntryRoutesTest::altKeysNeverSearchAList() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, after);
    QComboBox* list = form().cboBOX(1)->widget();
    mFixture->focus(list);
    // Set right before the key, so that recalculated() answers for this key alone. The changed
    // flag is not cleared here: the rows that expect 2 count on a new form starting unchanged.
    markResult();
    QTest::sendKeyEvent(QTest::Click, list, key, text, modifiers);
    QCOMPARE(form().listIndex(1), after);
    QCOMPARE(form().changed(), after != 2);
    QCOMPARE(recalculated(), after != 2);
}

void EntryRoutesTest::decimalComma_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");
    // The key code and the text vary independently in the rows below, because what has to count is
    // the decimal key being pressed, whichever of the two characters it reports.
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // A German keypad's decimal key sends a comma, reported as either key.
    QTest::newRow("keypad comma") << 9 << Qt::Key_Comma << "," << keypad << "110.5";
    QTest::newRow("keypad period sending a comma")
        << 9 << Qt::Key_Period << "," << keypad << "110.5";
    QTest::newRow("keypad period") << 9 << Qt::Key_Period << "." << keypad << "110.5";
    QTest::newRow("comma key") << 10 << Qt::Key_Comma << "," << Qt::KeyboardModifiers() << "110.5";
    QTest::newRow("description keeps its comma")
        << 1 << Qt::Key_Comma << "," << Qt::KeyboardModifiers() << "110,5";
}

void EntryRoutesTest::decimalComma() {
    QFETCH(int, index);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    // Fills in a complete set of inputs first, so that results() has a calculation to show and
    // reacts when the box under test changes.
    mFixture->typeWorkedExample();
    mFixture->typeInto(index, QStringLiteral("110"));
    QTest::sendKeyEvent(QTest::Click, box(index), key, text, modifiers);
    QTest::keyClicks(box(index), QStringLiteral("5"));
    QCOMPARE(form().inputText(index), after);
    // For the description the comparison of its text is the whole test. What follows treats the
    // text as a number that enters the calculation.
    if (index == 1) {
        return;
    }
    // The wheel is the one of 110.5 typed with the period, not of 1105.
    const QString results = mFixture->results();
    // Proves that results() depends on this box at all. If 1105 gave the same results as 110.5,
    // the comparison after it would hold even for a lost decimal separator.
    form().setInputText(index, QStringLiteral("1105"));
    QVERIFY(mFixture->results() != results);
    form().setInputText(index, QStringLiteral("110.5"));
    QCOMPARE(mFixture->results(), results);
    // A second decimal key is refused like a second period.
    QTest::sendKeyEvent(QTest::Click, box(index), key, text, modifiers);
    QCOMPARE(form().inputText(index), QStringLiteral("110.5"));
}

void EntryRoutesTest::inputMethodText_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    // The committed text is filtered character by character: the comma becomes a period, "x" and
    // the minus are dropped, and "1,5x-" ends as "1.5".
    QTest::newRow("numeric takes the keys it would take typed") << 6 << "1,5x-"
                                                                << "1.5";
    QTest::newRow("numeric refuses a line break") << 6 << "12\n34"
                                                  << "1234";
    QTest::newRow("numeric takes one period") << 6 << "1.2.3"
                                              << "1.23";
    // Thirteen digits come in and the first twelve stay, so a text that is too long is cut at the
    // limit and not refused as a whole.
    QTest::newRow("numeric keeps to its limit") << 6 << "1234567890123"
                                                << "123456789012";
    QTest::newRow("description takes every character") << 1 << "ab -1,2"
                                                       << "ab -1,2";
    QTest::newRow("description drops control characters") << 1 << "a\tb\x01"
                                                          << "ab";
}

void EntryRoutesTest::inputMethodText() {
    QFETCH(int, index);
    QFETCH(QString, commit);
    QFETCH(QString, after);
    mFixture->focusInput(index);
    // An input method delivers its text in one event without key presses, so filters that sit in
    // key handling alone would never see it. There is no preedit text here, just the commit.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(box(index), &event);
    QCOMPARE(form().inputText(index), after);
}

void EntryRoutesTest::paste(Route route, QWidget* target, const QString& text) {
    auto* plain = qobject_cast<QPlainTextEdit*>(target);
    // A QPlainTextEdit is a scroll area: mouse, context menu and drag events arrive at its
    // viewport, while keys go to the edit itself. Key routes therefore use target and the others
    // surface.
    QWidget* surface = plain != nullptr ? plain->viewport() : target;
    switch (route) {
        case Route::ShiftInsert:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Route::CtrlV:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        case Route::MiddleClick:
            // The middle button pastes the selection, a buffer separate from the clipboard.
            // Callers must skip this route where the platform does not support it.
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
            break;
        case Route::ContextMenu: {
            QApplication::clipboard()->setText(text);
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                    surface->mapToGlobal(QPoint(4, 4)));
            // The popup is looked up after sendEvent() has returned, so this route needs a context
            // menu that is shown without blocking. One run with exec() would hold the test here.
            QApplication::sendEvent(surface, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QAction* pasteItem = nullptr;
            for (QAction* action : menu->actions()) {
                // The ampersand marks the access key and can stand anywhere in the text, so it is
                // removed first. Comparing just the start allows for a shortcut appended to the
                // item text. text() returns a copy, so the action keeps its label.
                if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste"))) {
                    pasteItem = action;
                }
            }
            QVERIFY(pasteItem != nullptr);
            pasteItem->trigger();
            // trigger() runs the action but does not close the menu. Left open, it would fail the
            // popup check in cleanup().
            menu->close();
            break;
        }
        case Route::Drop:
            drop(surface, text);
            break;
    }
}

// Drags a text over a control and drops it there; the action the drop took.
Qt::DropAction EntryRoutesTest::drop(QWidget* surface, const QString& text) {
    // Can live on the stack because sendEvent() handles an event before it returns, so the data
    // outlasts all three events that point to it.
    QMimeData data;
    data.setText(text);
    const QPointF at(4, 4);
    // Copy and move are both on offer, so the returned action shows which of them the target
    // settled on.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // Enter, move and drop follow in the order of a real drag, in which a target decides on the
    // first two whether it takes the data at all.
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QDropEvent dropped(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &dropped);
    // An event that was not accepted may still carry a proposed action, so dropAction() counts
    // only after acceptance. A refusal is reported as IgnoreAction.
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

void EntryRoutesTest::pasteRoutes_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // before and after may stay plain C strings, since QTest stores a const char* as the QString
    // that the column asks for.
    struct Case {
        const char* name;
        int index;
        const char* before;
        QString text;
        const char* after;
    };
    // In the numeric boxes a paste is read as one number from its start, unlike input method text,
    // which is filtered by character: "12\n34" gives "12" here but "1234" there. "12.50 mm"
    // becomes "12.5" and "-7.25e1" becomes "-72.5". Text that does not begin with a number gives
    // "0", and a number too long for the box leaves the old text.
    const Case cases[] = {
        {"line break", 9, "", QStringLiteral("12\n34"), "12"},
        {"letters and minus", 9, "", QStringLiteral("abc-9"), "0"},
        {"unit", 4, "", QStringLiteral("12.50 mm"), "12.5"},
        {"negative", 4, "", QStringLiteral("-7.25e1"), "-72.5"},
        {"exponent in plain form", 4, "", QStringLiteral("1e5"), "100000"},
        {"small in plain form", 4, "", QStringLiteral("0.00001"), "0.00001"},
        {"huge exponent does not fit", 4, "7", QStringLiteral("1e300"), "7"},
        {"comma and quote", 8, "", QStringLiteral("\"6,5\""), "0"},
        {"description keeps lines, drops other controls", 1, "",
         QStringLiteral("a\tb\r\nc\x01\x1b"), "ab\nc"},
    };
    // Crosses five routes with nine cases into 45 rows, named like "CtrlV: unit", so that all
    // routes are held to the same expected text.
    for (Route route :
         {Route::ShiftInsert, Route::CtrlV, Route::MiddleClick, Route::ContextMenu, Route::Drop}) {
        const char* routeName = QMetaEnum::fromType<Route>().valueToKey(static_cast<int>(route));
        for (const Case& c : cases) {
            QTest::addRow("%s: %s", routeName, c.name)
                << route << c.index << c.before << c.text << c.after;
        }
    }
}

void EntryRoutesTest::pasteRoutes() {
    QFETCH(Route, route);
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, after);
    if (route == Route::MiddleClick && !QApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection to paste with the middle button");
    }
    form().setInputText(index, before);
    mFixture->focusInput(index);
    // A drop and the middle button place the caret where the mouse is; the other routes
    // replace the selection, so keep a text that is already there in front of it.
    form().txtBOX(index)->setSelStart(static_cast<int>(before.size()));
    form().setChanged(false);
    paste(route, box(index), text);
    // A failed check inside paste() has merely left that helper. Without this return the
    // comparisons below would run on a box that never received the text.
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(form().inputText(index), after);
    // For "huge exponent does not fit" the text stays "7", so the refused paste must not mark the
    // document either.
    QCOMPARE(form().changed(), after != before);
}

void EntryRoutesTest::resultBoxTakesNoPaste_data() {
    QTest::addColumn<Route>("route");
    // ContextMenu is not among the routes, because paste() fails the test when the menu offers no
    // Paste item.
    for (Route route : {Route::ShiftInsert, Route::CtrlV, Route::MiddleClick, Route::Drop}) {
        QTest::newRow(QMetaEnum::fromType<Route>().valueToKey(static_cast<int>(route))) << route;
    }
}

// A result box can be selected and copied, never written; a paste key leaves its selection alone.
void EntryRoutesTest::resultBoxTakesNoPaste() {
    QFETCH(Route, route);
    if (route == Route::MiddleClick && !QApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no selection to paste with the middle button");
    }
    mFixture->typeWorkedExample();
    mFixture->focusResult(6);
    const QString rim = form().resultText(6);
    // Typing the example has marked the document as changed, so the flag must be reset before the
    // paste for the last check to mean anything.
    form().setChanged(false);
    paste(route, form().txtVALUE(6)->widget(), QStringLiteral("5"));
    QCOMPARE(form().resultText(6), rim);
    // The middle click and the drop act at a mouse position and may move the caret, so the
    // selection is compared for the two key routes alone. There the whole text has to be selected
    // still, as it was on focusing.
    if (route == Route::ShiftInsert || route == Route::CtrlV) {
        QCOMPARE(form().txtVALUE(6)->SelText(), rim);
    }
    QVERIFY(!form().changed());
}

// Text dragged from one numeric box to another is copied as its number: the box it came from
// keeps it.
void EntryRoutesTest::dropCopiesBetweenBoxes() {
    form().setInputText(4, QStringLiteral("17.5"));
    mFixture->focusInput(4);
    // drop() offers a move as well, and after a move a Qt text control deletes the dragged text
    // from its source. The answer CopyAction is what lets the first box keep its number. The unit
    // is stripped as in a paste.
    QCOMPARE(drop(box(5), QStringLiteral("17.5 mm")), Qt::CopyAction);
    QCOMPARE(form().inputText(5), QStringLiteral("17.5"));
    QCOMPARE(form().inputText(4), QStringLiteral("17.5"));
    // A result box takes no drop.
    const QString rim = form().resultText(6);
    QCOMPARE(drop(form().txtVALUE(6)->widget(), QStringLiteral("9")), Qt::IgnoreAction);
    QCOMPARE(form().resultText(6), rim);
}

void EntryRoutesTest::wheelTurnsOnlyAFocusedList_data() {
    QTest::addColumn<bool>("focused");
    QTest::newRow("without the focus") << false;
    QTest::newRow("with the focus") << true;
}

void EntryRoutesTest::wheelTurnsOnlyAFocusedList() {
    QFETCH(bool, focused);
    QComboBox* list = form().cboBOX(1)->widget();
    // Without the focus on the list, a numeric box gets it, so the focus has a definite place in
    // both rows.
    mFixture->focus(focused ? static_cast<QWidget*>(list) : box(9));
    form().setChanged(false);
    markResult();
    // An angle delta of -120 is one notch towards the user. Two of them take the focused list from
    // entry 2 over 3 to 4.
    for (int notch = 0; notch < 2; ++notch) {
        const QPointF at(list->width() / 2.0, list->height() / 2.0);
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent straight to the list, whatever has the focus, so it is up to the list to ignore the
        // wheel while it is not focused.
        QApplication::sendEvent(list, &wheel);
    }
    QCOMPARE(form().listIndex(1), focused ? 4 : 2);
    QCOMPARE(form().changed(), focused);
    QCOMPARE(recalculated(), focused);
}

void EntryRoutesTest::menuBarDoesNotLeaveTheBox_data() {
    // Selects the branch in the test. "access key" and "alt" have their own, while "mouse" and
    // "file" share the last one, which tells them apart by "file".
    QTest::addColumn<QString>("way");
    QTest::newRow("Alt+E, then C") << "access key";
    QTest::newRow("Alt alone, then E and C") << "alt";
    QTest::newRow("by mouse, Escape twice, then Ctrl+C") << "mouse";
    QTest::newRow("Alt+F, Escape twice, then Ctrl+C") << "file";
}

// Opening a menu is not leaving the box: the box is not reformatted, the document not marked,
// and the Edit commands act on the user's selection.
void EntryRoutesTest::menuBarDoesNotLeaveTheBox() {
    QFETCH(QString, way);
    // Leaving this box would turn "123" into "123.0", as the next test shows. The text still being
    // "123" at the end is thus the proof that the box was never left.
    form().setInputText(6, QStringLiteral("123"));
    mFixture->focusInput(6);
    // Positions count from 0, so start 1 and length 1 select the "2" in the middle. A command that
    // worked on the whole text would put "123" on the clipboard instead.
    form().txtBOX(6)->setSelStart(1);
    form().txtBOX(6)->setSelLength(1);
    form().setChanged(false);
    QMenuBar* bar = form().menuBar();
    QMenu* edit = form().mnuMAIN(MainMenu::Edit);
    if (way == QLatin1String("access key")) {
        QTest::keyClick(box(6), Qt::Key_E, Qt::AltModifier);
        // Menus and focus may change only once the event loop runs, so the QTRY checks wait for
        // each stage before the next key is sent to it.
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_C);
    } else if (way == QLatin1String("alt")) {
        QTest::keyClick(box(6), Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), bar);
        QTest::keyClick(bar, Qt::Key_E);
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, Qt::Key_C);
    } else {
        QMenu* opened = edit;
        if (way == QLatin1String("file")) {
            opened = form().mnuMAIN(MainMenu::File);
            QTest::keyClick(box(6), Qt::Key_F, Qt::AltModifier);
        } else {
            const QRect title = bar->actionGeometry(edit->menuAction());
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
        }
        QTRY_VERIFY(opened->isVisible());
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!opened->isVisible());
        // Closing the menu may leave the menu bar with the focus, and then a second Escape has to
        // release it. If the focus is already back in the box, that key must not be sent.
        if (QApplication::focusWidget() == bar) {
            QTest::keyClick(bar, Qt::Key_Escape);
        }
        QTRY_COMPARE(QApplication::focusWidget(), box(6));
        QTest::keyClick(box(6), Qt::Key_C, Qt::ControlModifier);
    }
    QTRY_VERIFY(!edit->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box(6));
    // init() emptied the clipboard, so the "2" can come only from the copy made in this row.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2"));
    QCOMPARE(form().inputText(6), QStringLiteral("123"));
    QCOMPARE(form().txtBOX(6)->SelText(), QStringLiteral("2"));
    QVERIFY(!form().changed());
}

// Going from the menu bar straight to another box leaves the first one after all.
void EntryRoutesTest::leavingTheMenuBarForAnotherBoxLeavesTheBox() {
    form().setInputText(6, QStringLiteral("123"));
    mFixture->focusInput(6);
    QTest::keyClick(box(6), Qt::Key_Alt);
    QTRY_COMPARE(QApplication::focusWidget(), form().menuBar());
    QTest::mouseClick(box(5), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), box(5));
    // Passing through the menu bar puts off the reformatting; it has to be made up for when the
    // focus lands in another box.
    QCOMPARE(form().inputText(6), QStringLiteral("123.0"));
    QCOMPARE(form().txtBOX(5)->SelLength(), 0);
}

void EntryRoutesTest::shortcutsBeforeTheEditMenuWasOpened_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");  // in txtBOX(4), all selected
    QTest::addColumn<QString>("after");
    // Expected clipboard afterwards. The test puts "7.25 mm" there first, so rows that copy
    // nothing expect to find it again.
    QTest::addColumn<QString>("clipboard");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+C") << Qt::Key_C << ctrl << "19.5"
                            << "19.5"
                            << "19.5";
    QTest::newRow("Ctrl+X") << Qt::Key_X << ctrl << "19.5"
                            << ""
                            << "19.5";
    // The pasted "7.25 mm" replaces the selected "19.5" and is reduced to its number, while the
    // clipboard keeps the unit.
    QTest::newRow("Ctrl+V") << Qt::Key_V << ctrl << "19.5"
                            << "7.25"
                            << "7.25 mm";
    QTest::newRow("Del") << Qt::Key_Delete << Qt::KeyboardModifiers() << "19.5"
                         << ""
                         << "7.25 mm";
    // An empty starting text tells the test to type "31" first. One undo has to take back both
    // characters.
    QTest::newRow("Ctrl+Z") << Qt::Key_Z << ctrl << ""
                            << ""
                            << "7.25 mm";
}

void EntryRoutesTest::shortcutsBeforeTheEditMenuWasOpened() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    QApplication::clipboard()->setText(QStringLiteral("7.25 mm"));
    if (text.isEmpty()) {
        mFixture->typeInto(4, QStringLiteral("31"));  // something to undo
    } else {
        form().setInputText(4, text);
        mFixture->focusInput(4);
    }
    // The window is new in each row and no menu has been opened in it, so the shortcut has to work
    // without anything that opening the Edit menu would set up.
    QTest::keyClick(box(4), key, modifiers);
    QCOMPARE(form().inputText(4), after);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

// Ctrl+S saves exactly when Save would be enabled were the File menu opened now.
void EntryRoutesTest::saveShortcutFollowsTheChangedFlag() {
    mFixture->focusInput(4);
    QTest::keyClick(box(4), Qt::Key_S, Qt::ControlModifier);
    // Nothing has been changed yet, so the shortcut must not issue a command. The digit typed next
    // is what makes Save available.
    QCOMPARE(mFixture->fileCommands(), QList<int>());
    QTest::keyClicks(box(4), QStringLiteral("5"));
    QTest::keyClick(box(4), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(mFixture->fileCommands(), QList<int>{FileItem::Save});
    // Also from a list.
    mFixture->focus(form().cboBOX(2)->widget());
    QTest::keyClick(form().cboBOX(2)->widget(), Qt::Key_S, Qt::ControlModifier);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator of macro arguments. The single-element list above needs none.
    QCOMPARE(mFixture->fileCommands(), (QList<int>{FileItem::Save, FileItem::Save}));
}

void EntryRoutesTest::modeAccessKeysFromAnyPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("hub");
    QTest::newRow("Alt+R from the spoke page") << 0 << Qt::Key_R << true;
    QTest::newRow("Alt+R from the rim page") << 2 << Qt::Key_R << true;
    QTest::newRow("Alt+R on the hub page") << 1 << Qt::Key_R << true;
    QTest::newRow("Alt+I from the spoke page") << 0 << Qt::Key_I << false;
    QTest::newRow("Alt+I from the hub page") << 1 << Qt::Key_I << false;
    QTest::newRow("Alt+I on the rim page") << 2 << Qt::Key_I << false;
}

void EntryRoutesTest::modeAccessKeysFromAnyPage() {
    QFETCH(int, page);
    QFETCH(Qt::Key, key);
    QFETCH(bool, hub);
    // One input box for each page, indexed by page number, so that the key is pressed from a box
    // on the page the row names.
    const int inputOnPage[] = {9, 4, 7};
    const int input = inputOnPage[page];
    // Left unformatted on purpose: "12" turning into "12.0" shows that the box was left, and "12"
    // staying shows that it kept the focus.
    form().setInputText(input, QStringLiteral("12"));
    mFixture->focusInput(input);
    form().setChanged(false);
    QPushButton* button = hub ? form().cmdHUB() : form().cmdRIM();
    const bool before = hub ? form().pHub() : form().pRim();
    const int buttonPage = hub ? 1 : 2;
    QTest::keyClick(box(input), key, Qt::AltModifier);
    // An access key may click the button with a delay, so the toggle is waited for. For Alt+R from
    // the rim page, the hub flag flips, the page goes from 2 to 1 and box 7 becomes "12.0".
    QTRY_COMPARE(hub ? form().pHub() : form().pRim(), !before);
    QCOMPARE(form().vsiLacewright()->currentIndex(), buttonPage);
    QVERIFY(form().changed());
    if (page == buttonPage) {
        // On its own page the button is clicked and the focus stays where it is.
        QCOMPARE(QApplication::focusWidget(), box(input));
        QCOMPARE(form().inputText(input), QStringLiteral("12"));
    } else {
        // From another page the focus moves to the button, as a Tab onto it would.
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(form().inputText(input), QStringLiteral("12.0"));
    }
    // Once more, now on the button's page, goes back.
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    // The second press went to whatever had the focus, the box or the button depending on the
    // branch above, and has to flip the flag back from either.
    QTRY_COMPARE(hub ? form().pHub() : form().pRim(), before);
}

void EntryRoutesTest::enterAndSpaceClickAFocusedButton_data() {
    QTest::addColumn<bool>("hub");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("hub, Return") << true << Qt::Key_Return;
    QTest::newRow("hub, keypad Enter") << true << Qt::Key_Enter;
    QTest::newRow("hub, Space") << true << Qt::Key_Space;
    QTest::newRow("rim, Return") << false << Qt::Key_Return;
    QTest::newRow("rim, Space") << false << Qt::Key_Space;
}

void EntryRoutesTest::enterAndSpaceClickAFocusedButton() {
    QFETCH(bool, hub);
    QFETCH(Qt::Key, key);
    QPushButton* button = hub ? form().cmdHUB() : form().cmdRIM();
    mFixture->focus(button);
    const bool before = hub ? form().pHub() : form().pRim();
    // The keypad's Enter arrives with the keypad modifier, so it is sent the same way here. Return
    // and Space come without one.
    QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // One key click must flip the flag exactly once. A button that reacted to both press and
    // release would be back at the old value and fail here.
    QCOMPARE(hub ? form().pHub() : form().pRim(), !before);
    QCOMPARE(QApplication::focusWidget(), button);
}

// Supplies main() with an application object for the widgets. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(EntryRoutesTest)
#include "EntryRoutesTest.moc"
