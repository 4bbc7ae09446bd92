/*
 * Sends key events straight to the widgets inside a bare window and compares the resulting text
 * and the number of signals. The paste tests differ in one point: whether anything is connected to
 * the Paste signal. With no connection the box cleans and inserts the text itself; with one it
 * hands over the raw text and inserts nothing.
 */
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

// Lets the modifiers be used as a column type in the test data and be fetched from it.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// The text box and the list on their own, without the window: what reaches them by keys and
// pastes, and the signals they raise.
class TextBoxRoutesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pasteWithoutReceiver_data();
    void pasteWithoutReceiver();
    void pasteGoesToTheReceiver();
    void accessKeysNeverType_data();
    void accessKeysNeverType();
    void listSignalsEachPick();

private:
    // Made anew for each row and the parent of the box or list under test, which the tests hold by
    // plain pointer and do not delete.
    std::unique_ptr<QWidget> mWindow;
};

void TextBoxRoutesTest::init() {
    mWindow = std::make_unique<QWidget>();
    // The clipboard outlives a test, so text from an earlier row is removed first.
    QApplication::clipboard()->clear();
}

void TextBoxRoutesTest::cleanup() {
    mWindow.reset();
}

void TextBoxRoutesTest::pasteWithoutReceiver_data() {
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    // The tab and the control character go and the CR LF pair becomes one line feed, which leaves
    // four characters, within the limit of five.
    QTest::newRow("several lines keep line breaks") << true << "a\tb\r\nc\x01"
                                                    << "ab\nc";
    QTest::newRow("one line drops line breaks") << false << "1\n2x"
                                                << "12x";
    QTest::newRow("one line keeps to its limit") << false << "123456789"
                                                 << "12345";
}

void TextBoxRoutesTest::pasteWithoutReceiver() {
    QFETCH(bool, lines);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    TextBox* box =
        lines ? TextBox::createMultiLine(mWindow.get(), 5) : TextBox::createLine(mWindow.get(), 5);
    // Only Change is watched here. A spy on Paste would count as a receiver and switch off the
    // box's own insertion.
    QSignalSpy changes(box, &TextBox::Change);
    mWindow->show();
    box->widget()->setFocus();
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(box->widget(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->Text(), after);
    // One paste is one change, however many characters were put in or dropped.
    QCOMPARE(changes.count(), 1);
}

void TextBoxRoutesTest::pasteGoesToTheReceiver() {
    TextBox* box = TextBox::createLine(mWindow.get(), 12);
    // The spy's connection is what makes this box one with a receiver.
    QSignalSpy pastes(box, &TextBox::Paste);
    mWindow->show();
    box->widget()->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("12\n34"));
    QTest::keyClick(box->widget(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box->widget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pastes.count(), 2);
    // The receiver gets the clipboard text as it is, line break included, though the box has a
    // single line.
    QCOMPARE(pastes.at(0).at(0).toString(), QStringLiteral("12\n34"));
    QCOMPARE(box->Text(), QString());  // the receiver put nothing in
    box->setLocked(true);
    // A locked box does not even announce the paste, so the count stays at two.
    QTest::keyClick(box->widget(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(pastes.count(), 2);
}

void TextBoxRoutesTest::accessKeysNeverType_data() {
    QTest::addColumn<bool>("lines");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::newRow("one line, Alt") << false << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("one line, Meta") << false << Qt::KeyboardModifiers(Qt::MetaModifier) << "";
    QTest::newRow("lines, Alt+Shift")
        << true << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "";
    // AltGr, which some systems report as Ctrl+Alt, is needed to type characters on many
    // keyboards, so these two rows must let the "q" through.
    QTest::newRow("one line, AltGr")
        << false << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "q";
    QTest::newRow("lines, Ctrl+Alt")
        << true << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << "q";
}

void TextBoxRoutesTest::accessKeysNeverType() {
    QFETCH(bool, lines);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    TextBox* box =
        lines ? TextBox::createMultiLine(mWindow.get(), 5) : TextBox::createLine(mWindow.get(), 5);
    mWindow->show();
    box->widget()->setFocus();
    // The text is passed explicitly, so the event carries a "q" under each set of modifiers and it
    // is up to the box to refuse it.
    QTest::sendKeyEvent(QTest::Click, box->widget(), Qt::Key_Q, QStringLiteral("q"), modifiers);
    QCOMPARE(box->Text(), after);
}

void TextBoxRoutesTest::listSignalsEachPick() {
    auto* list = new ListBox(mWindow.get());
    list->AddItem(QStringLiteral("one"), 1);
    list->AddItem(QStringLiteral("two"), 2);
    QSignalSpy clicks(list, &ListBox::Click);
    list->setListIndex(1);
    list->setListIndex(1);  // the program setting it, also to the same position
    // Setting the position from code signals too, even when it does not change: two calls, two
    // clicks.
    QCOMPARE(clicks.count(), 2);
    mWindow->show();
    list->widget()->setFocus();
    // Moves from position 1 to 0 and must signal once, just as a pick made by code does.
    QTest::keyClick(list->widget(), Qt::Key_Up);
    QCOMPARE(list->ListIndex(), 0);
    QCOMPARE(clicks.count(), 3);
}

QTEST_MAIN(TextBoxRoutesTest)
#include "TextBoxRoutesTest.moc"
