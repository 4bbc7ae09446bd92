/*
 * Tests the version check for a loaded component: the running version must reach the required
 * minimum, and reporting an older one must show a single message and then end the program.
 */
#include "shell/OldComponent.h"

#include "platform/IndexTab.h"
#include "platform/MessageBox.h"
#include "platform/SystemServices.h"
#include "tests/support/TestSupport.h"

#include <QTest>

class OldComponentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runningVersionPasses();
    void messageThenEnd();
};

void OldComponentTest::runningVersionPasses() {
    QVERIFY(IndexTab::Version() >= modMain::kMinimumComponentVersion);
}

void OldComponentTest::messageThenEnd() {
    TestSupport::Environment environment;
    TestSupport::ScriptedMessageBoxes boxes;
    // The reply is queued before the call because the report shows its box, and needs an answer,
    // before it ends the program.
    boxes.answer(MsgBox::OK);
    // The end of the program arrives here as an exception, so the checks below still run.
    QVERIFY_THROWS_EXCEPTION(SystemServices::ProgramEnded,
                             modMain::ReportOldComponent(QStringLiteral("The Widget Library")));
    QVERIFY(environment.programEnded());
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].style, 16);
    QCOMPARE(boxes.boxes()[0].caption, QStringLiteral("Lacewright"));
    QCOMPARE(boxes.boxes()[0].text,
             QStringLiteral("The Widget Library, currently loaded is an earlier version than that "
                            "specified during the design of this program. Please re-install "
                            "Lacewright (this will not affect you currrent settings), Reboot "
                            "Windows, and Try Again."));
}

QTEST_MAIN(OldComponentTest)
#include "OldComponentTest.moc"
