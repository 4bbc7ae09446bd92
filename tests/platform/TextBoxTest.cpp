// The description box's text as the user sees it, and pastes cut to its room.
#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

class TextBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textReadsAsShown_data();
    void textReadsAsShown();
    void pastedTextReadsAsShown();
    void pasteCutAtACharacterBoundary_data();
    void pasteCutAtACharacterBoundary();
};

void TextBoxTest::textReadsAsShown_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("no-break spaces at the ends") << QStringLiteral("\u00A0front\u00A0wheel\u00A0");
    QTest::newRow("line separator") << QStringLiteral("front\u2028wheel");
    QTest::newRow("line feeds") << QStringLiteral("front\n\nwheel\n");
    QTest::newRow("tabs and blanks") << QStringLiteral("\t front \t");
    QTest::newRow("beyond the first plane") << QStringLiteral("wheel \U0001F6B2");
}

// What the program puts in the box reads back character for character, and so does what the
// box holds after a save and an open: the box's own text set again.
void TextBoxTest::textReadsAsShown() {
    QFETCH(QString, text);
    QWidget parent;
    TextBox* box = TextBox::createMultiLine(&parent, 16192);
    box->setText(text);
    QCOMPARE(box->Text(), text);
    box->setText(QString());
    box->setText(text);
    QCOMPARE(box->Text(), text);
}

void TextBoxTest::pastedTextReadsAsShown() {
    QWidget parent;
    TextBox* box = TextBox::createMultiLine(&parent, 16192);
    auto* edit = qobject_cast<QPlainTextEdit*>(box->widget());
    QVERIFY(edit != nullptr);
    const QString pasted = QStringLiteral("\u00A0Order\u2028DT\u00A0Comp\u00A0");
    QApplication::clipboard()->setText(pasted);
    edit->paste();
    QCOMPARE(box->Text(), pasted);
}

void TextBoxTest::pasteCutAtACharacterBoundary_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("kept");
    const QString bicycle = QStringLiteral("\U0001F6B2");
    QTest::newRow("room ends inside a pair") << 2 << QStringLiteral("a");
    QTest::newRow("room ends after a pair") << 3 << QStringLiteral("a") + bicycle;
    QTest::newRow("room for one half only") << 1 << QStringLiteral("a");
}

// A paste at the limit never keeps half of a character, which would be saved as "?".
void TextBoxTest::pasteCutAtACharacterBoundary() {
    QFETCH(int, room);
    QFETCH(QString, kept);
    QWidget parent;
    const int limit = 10;
    TextBox* box = TextBox::createMultiLine(&parent, limit);
    const QString before(limit - room, QLatin1Char('x'));
    box->setText(before);
    auto* edit = qobject_cast<QPlainTextEdit*>(box->widget());
    QVERIFY(edit != nullptr);
    edit->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("a\U0001F6B2b"));
    edit->paste();
    QCOMPARE(box->Text(), before + kept);
    box->setText(before);
    edit->moveCursor(QTextCursor::End);
    box->setSelText(QStringLiteral("a\U0001F6B2b"));
    QCOMPARE(box->Text(), before + kept);
}

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
