#include "shell/OldComponent.h"
#include "tests/shell/ShellTests.h"

#include "platform/MessageBox.h"
#include "platform/SystemServices.h"
#include "tests/support/TestSupport.h"

#include <QTest>

void OldComponentTest::versionNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("Qt 6.4.2") << "6.4.2" << 604;
    QTest::newRow("Qt 5.0.0 is the least accepted") << "5.0.0" << 500;
    QTest::newRow("Qt 4.99") << "4.99" << 499;
    QTest::newRow("two-digit minor") << "6.10.1" << 610;
    QTest::newRow("not a version") << "six" << 0;
}

void OldComponentTest::versionNumbers() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(modMain::ComponentVersion(text), expected);
}

void OldComponentTest::runningVersionPasses() {
    QVERIFY(modMain::ComponentVersion() >= modMain::kMinimumComponentVersion);
}

void OldComponentTest::messageThenEnd() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    boxes.answer(MsgBox::OK);
    QVERIFY_THROWS_EXCEPTION(SystemServices::ProgramEnded,
                             modMain::ReportOldComponent(QStringLiteral("The Part")));
    QVERIFY(environment.programEnded());
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].style, 16);
    QCOMPARE(boxes.boxes()[0].caption, QStringLiteral("Lacewright"));
    QCOMPARE(boxes.boxes()[0].text,
             QStringLiteral("The Part, currently loaded is an earlier version than that "
                            "specified during the design of this program. Please re-install "
                            "Lacewright (this will not affect you currrent settings), Reboot "
                            "Windows, and Try Again."));
}
