/*
 * Checks the help file and the window that shows it: that topics have anchors and links, that
 * requests reach the right topic and scroll it to the top, and that the window closes on request
 * or by key. Most tests call HelpWindow::Request directly and look at the result through
 * HelpWindow::Instance(), while one goes through CommonDialog. That instance is shared by the
 * tests, so cleanup() closes it after each of them.
 */
#include "shell/HelpWindow.h"

#include "platform/CommonDialog.h"
#include "tests/support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

namespace {
const QString kHelpFile = QStringLiteral(LW_HELP_SOURCE);

// The block of every anchor in the document shown, by anchor name, in the order of the file.
QList<std::pair<QString, QTextBlock>> anchorBlocks(const QTextDocument& document) {
    // One stretch of text can carry several anchor names, and each gives its own pair. The blocks
    // are handles into the document and hold only as long as it lives.
    QList<std::pair<QString, QTextBlock>> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString& name : fragment.fragment().charFormat().anchorNames()) {
                anchors.append({name, block});
            }
        }
    }
    return anchors;
}
}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void helpFileHasEveryTopic_data();
    void helpFileHasEveryTopic();
    void requestsOpenTopics_data();
    void requestsOpenTopics();
    void oneWindowForEveryRequest();
    void quitClosesWindow();
    void missingHelpFileSaysSo();
    void everyTopicScrollsToTheTop_data();
    void everyTopicScrollsToTheTop();
    void keysCloseWindow_data();
    void keysCloseWindow();
};

// QTest runs this after each test and row, also after a failed one, so no row starts with the
// window, size or scroll position of the row before.
void HelpTest::cleanup() {
    HelpWindow::Request(kHelpFile, HelpWindow::Quit, 0);
}

void HelpTest::helpFileHasEveryTopic_data() {
    QTest::addColumn<QString>("anchor");
    for (const char* anchor : {"contents", "3", "5", "6", "7", "8", "figures", "13"}) {
        QTest::newRow(anchor) << QString::fromLatin1(anchor);
    }
}

void HelpTest::helpFileHasEveryTopic() {
    QFETCH(QString, anchor);
    QFile file(kHelpFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The quotes belong to the pattern, so anchor 3 is not counted again in name="13". A count of
    // 1 rules out a missing anchor as well as a doubled one, which would leave the target of a
    // link unclear.
    QCOMPARE(html.count(QStringLiteral("<a name=\"%1\"></a>").arg(anchor)), 1);
    // The contents are where the links start, so no link to them is required.
    if (anchor != QLatin1String("contents")) {
        QVERIFY2(html.contains(QStringLiteral("href=\"#%1\"").arg(anchor)),
                 "the contents link to every topic");
    }
}

// A topic opened by command 1 is named by its context number in decimal, so 13 gives "13"; command
// 3 gives "contents".
void HelpTest::requestsOpenTopics_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<long>("context");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::newRow("contents") << 3 << 0L << "contents"
                              << "Lacewright Help";
    QTest::newRow("support") << 1 << 13L << "13"
                             << "Support";
    QTest::newRow("calculations") << 1 << 3L << "3"
                                  << "The Calculations";
    QTest::newRow("rim by circumference") << 1 << 7L << "7"
                                          << "circumference";
}

void HelpTest::requestsOpenTopics() {
    QFETCH(int, command);
    QFETCH(long, context);
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    TestSupport::Environment environment;
    // These rows take the way of the menu, through the fields of CommonDialog and ShowHelp, where
    // the other tests call HelpWindow::Request themselves.
    HelpWindow::Register();
    CommonDialog dialog;
    dialog.HelpFile = kHelpFile;
    dialog.HelpCommand = command;
    dialog.HelpContext = context;
    dialog.ShowHelp();
    HelpWindow* window = HelpWindow::Instance();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->currentTopic(), topic);
    QVERIFY(window->browser()->toPlainText().contains(heading));
}

// The second request must reuse the open window and change its topic, so the pointer stays the
// same while the topic becomes "13".
void HelpTest::oneWindowForEveryRequest() {
    TestSupport::Environment environment;
    HelpWindow::Request(kHelpFile, HelpWindow::Contents, 0);
    HelpWindow* first = HelpWindow::Instance();
    HelpWindow::Request(kHelpFile, HelpWindow::Topic, 13);
    QCOMPARE(HelpWindow::Instance(), first);
    QCOMPARE(first->currentTopic(), QStringLiteral("13"));
}

void HelpTest::quitClosesWindow() {
    TestSupport::Environment environment;
    HelpWindow::Request(kHelpFile, HelpWindow::Quit, 0);  // nothing open: nothing happens
    QVERIFY(HelpWindow::Instance() == nullptr);
    HelpWindow::Request(kHelpFile, HelpWindow::Contents, 0);
    QVERIFY(HelpWindow::Instance() != nullptr);
    HelpWindow::Request(kHelpFile, HelpWindow::Quit, 0);
    // Checked straight after Quit, with no turn of the event loop between: Instance() has to be
    // null at once.
    QVERIFY(HelpWindow::Instance() == nullptr);
}

// A missing file still opens the window, and the message stands in its text.
void HelpTest::missingHelpFileSaysSo() {
    TestSupport::Environment environment;
    const QString missing = environment.path(QStringLiteral("lacewrig.html"));
    HelpWindow::Request(missing, HelpWindow::Contents, 0);
    QVERIFY(HelpWindow::Instance() != nullptr);
    QVERIFY(HelpWindow::Instance()->browser()->toPlainText().contains(
        QStringLiteral("cannot be found")));
}

void HelpTest::everyTopicScrollsToTheTop_data() {
    QTest::addColumn<int>("height");
    // Height 0 leaves the window at its own size.
    QTest::newRow("window as opened") << 0;
    QTest::newRow("short window") << 240;
    QTest::newRow("tall window") << 1400;
}

// Whichever topic is asked for, its heading is the first line of the window, also for the last
// topics of the file, below which there is less than a window's height of text.
void HelpTest::everyTopicScrollsToTheTop() {
    QFETCH(int, height);
    TestSupport::Environment environment;
    HelpWindow::Request(kHelpFile, HelpWindow::Contents, 0);
    HelpWindow* window = HelpWindow::Instance();
    QVERIFY(window != nullptr);
    if (height > 0) {
        window->resize(window->width(), height);
    }
    // The scroll positions below depend on the laid-out size, which is settled only when the
    // window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser* browser = window->browser();
    // The names come from the document itself, so a topic added to the file is tested here without
    // a change.
    const auto anchors = anchorBlocks(*browser->document());
    // Without a lower bound, a document in which no anchor is found would skip the loop and pass.
    QVERIFY2(anchors.size() >= 7, "the contents and the six topics have their anchors");
    for (const auto& [name, block] : anchors) {
        // Starts each topic from the top of the text, so that a position left by the topic before
        // cannot pass for a new scroll.
        browser->verticalScrollBar()->setValue(0);
        bool numbered = false;
        // numbered becomes false for names such as "figures", which no context number can ask for.
        const long context = name.toLong(&numbered);
        if (name == QLatin1String("contents")) {
            HelpWindow::Request(kHelpFile, HelpWindow::Contents, 0);
        } else if (numbered) {
            HelpWindow::Request(kHelpFile, HelpWindow::Topic, context);
        } else {
            // A topic without a context number is reached by its link in the contents.
            browser->setSource(browser->source().resolved(QUrl(QLatin1Char('#') + name)));
        }
        QCOMPARE(window->currentTopic(), name);
        // A point just inside the upper left corner of the view; the block found there is the
        // first one showing.
        const QTextBlock top = browser->cursorForPosition(QPoint(4, 2)).block();
        QVERIFY2(
            top == block,
            qPrintable(
                QStringLiteral("topic %1 begins at the top, not \"%2\"").arg(name, top.text())));
        const qreal blockTop =
            browser->document()->documentLayout()->blockBoundingRect(block).top();
        // The check before finds the text nearest to the point, so a strip of earlier text could
        // still show. With a block top at 300, a scroll value of 295 would leave 5 pixels of it
        // and fails here.
        QVERIFY2(browser->verticalScrollBar()->value() >= blockTop,
                 qPrintable(QStringLiteral("nothing of the text before topic %1 shows").arg(name)));
    }
}

void HelpTest::keysCloseWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << true;
    QTest::newRow("W alone") << int(Qt::Key_W) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << false;
}

void HelpTest::keysCloseWindow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    TestSupport::Environment environment;
    HelpWindow::Request(kHelpFile, HelpWindow::Topic, 6);
    // A QPointer turns null when the window is deleted, so it can still be asked after the key has
    // closed the window.
    QPointer<HelpWindow> window = HelpWindow::Instance();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->browser()->setFocus();
    // The key goes to the browser inside the window, where the focus is while reading, so the
    // window has to react to keys that its child receives.
    QTest::keyClick(window->browser(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->isVisible(), !closes);
    if (closes) {
        // The window is hidden at once but may be deleted later by the event loop, so this waits
        // for it.
        QTRY_VERIFY(window.isNull());
        QVERIFY(HelpWindow::Instance() == nullptr);
    } else {
        QCOMPARE(HelpWindow::Instance(), window.data());
    }
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
