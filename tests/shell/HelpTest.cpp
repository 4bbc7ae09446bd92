#include "shell/HelpWindow.h"
#include "tests/shell/ShellTests.h"

#include "platform/CommonDialog.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace {
const QString kHelpFile = QStringLiteral(LW_HELP_SOURCE);
}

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
    QCOMPARE(html.count(QStringLiteral("<a name=\"%1\"></a>").arg(anchor)), 1);
    if (anchor != QLatin1String("contents")) {
        QVERIFY2(html.contains(QStringLiteral("href=\"#%1\"").arg(anchor)),
                 "the contents link to every topic");
    }
}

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
    QVERIFY(HelpWindow::Instance() == nullptr);
}

void HelpTest::missingHelpFileSaysSo() {
    TestSupport::Environment environment;
    const QString missing = environment.path(QStringLiteral("lacewrig.html"));
    HelpWindow::Request(missing, HelpWindow::Contents, 0);
    QVERIFY(HelpWindow::Instance() != nullptr);
    QVERIFY(HelpWindow::Instance()->browser()->toPlainText().contains(
        QStringLiteral("cannot be found")));
}
