/*
 * Checks which help request leaves the main window for a Help menu entry or for F1, and that the
 * about box is modal. A ShellFixture loads and shows the window, then LastRequest takes the place
 * of the help viewer and keeps what CommonDialog hands over, so no help window is needed. The
 * about box blocks its caller, so that test looks at it from a timer.
 */
#include "platform/CommonDialog.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/HelpWindow.h"
#include "shell/frmSPLASH.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoadedWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

struct Request {
    QString file;
    int command = 0;
    long context = 0;
};

// Keeps the latest request only. The empty optional tells "nothing was asked" apart from a request
// whose values are all zero.
struct LastRequest {
    std::optional<Request> request;
    LastRequest() {
        CommonDialog::setHelpViewer([this](const QString& file, int command, long context) {
            request = Request{file, command, context};
        });
    }
};

}  // namespace

class HelpMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuEntries_data();
    void menuEntries();
    void f1OpensTopicOfFocusedControl_data();
    void f1OpensTopicOfFocusedControl();
    void aboutBoxIsModal();
};

void HelpMenuTest::menuEntries_data() {
    // The values in the rows must have exactly the column types, or QTest stops the test; hence
    // the int(...) casts and the L of 0L.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("command");  // 0: no request
    QTest::addColumn<long>("context");
    QTest::newRow("Contents") << int(HelpItem::Contents) << 3 << 0L;
    QTest::newRow("Support") << int(HelpItem::Support) << 1 << 13L;
    QTest::newRow("the separator") << int(HelpItem::AboutSeparator) << 0 << 0L;
}

void HelpMenuTest::menuEntries() {
    QFETCH(int, index);
    QFETCH(int, command);
    QFETCH(long, context);
    ShellFixture shell;
    shell.loadAndShow();
    LastRequest help;
    shell.form().mnuHELP_Click(index);
    // For the separator this demands that no request came. For the other rows it also guards the
    // reads of help.request that follow.
    QCOMPARE(help.request.has_value(), command != 0);
    if (command != 0) {
        QCOMPARE(help.request->file, QStringLiteral(LW_HELP_SOURCE));
        QCOMPARE(help.request->command, command);
        // The context number matters just for command 1, which opens one topic; command 3 opens
        // the contents.
        if (command == 1) {
            QCOMPARE(help.request->context, context);
        }
    }
}

void HelpMenuTest::f1OpensTopicOfFocusedControl_data() {
    QTest::addColumn<LoadedWindow::Control>("control");
    QTest::addColumn<int>("command");
    QTest::addColumn<long>("context");
    QTest::newRow("a result") << LoadedWindow::Control(Result::SpokeLengthLeft) << 1 << 3L;
    QTest::newRow("a spoke list") << LoadedWindow::Control(List::SpokeCount) << 1 << 5L;
    QTest::newRow("a spoke tension") << LoadedWindow::Control(Input::SpokeTensionLeft) << 1 << 5L;
    QTest::newRow("a hub measurement")
        << LoadedWindow::Control(Input::FlangeDiameterLeft) << 1 << 6L;
    QTest::newRow("a rim measurement, by two diameters")
        << LoadedWindow::Control(Input::RimMeasurement1) << 1 << 8L;
    // The description has no topic of its own, so F1 falls back to the contents instead of doing
    // nothing.
    QTest::newRow("the description: contents")
        << LoadedWindow::Control(Input::Description) << 3 << 0L;
}

void HelpMenuTest::f1OpensTopicOfFocusedControl() {
    QFETCH(LoadedWindow::Control, control);
    QFETCH(int, command);
    QFETCH(long, context);
    ShellFixture shell;
    shell.loadAndShow();
    frmLacewright& form = shell.form();
    form.activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active, so the test has
    // to wait before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* widget = LoadedWindow::WidgetOf(form, control);
    LoadedWindow::Focus(form, widget);
    // The topic depends on the focused control; this tells a focus that was not taken from a wrong
    // topic.
    QCOMPARE(QApplication::focusWidget(), widget);
    LastRequest help;
    QTest::keyClick(widget, Qt::Key_F1);
    QVERIFY(help.request.has_value());
    QCOMPARE(help.request->command, command);
    if (command == 1) {
        QCOMPARE(help.request->context, context);
    }
}

void HelpMenuTest::aboutBoxIsModal() {
    ShellFixture shell;
    shell.loadAndShow();
    frmLacewright& form = shell.form();
    bool checked = false;
    // The menu call below does not return while the box is open, so the look at the box is queued
    // first and runs in the event loop of the box.
    QTimer::singleShot(0, &form, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* about = qobject_cast<frmSPLASH*>(modal);
        // Taken before the click, since the box may be gone after it. The null check stands first
        // because the cast gives null for any other window.
        checked = about != nullptr && about->isVisible() && !about->picture().isNull() &&
                  about->isModal() &&
                  about->lblABOUT(AboutLabel::Title)->text() == QStringLiteral("Lacewright");
        if (about != nullptr) {
            QTest::mouseClick(about->lblABOUT(AboutLabel::Copyright), Qt::LeftButton);
        } else if (modal != nullptr) {
            // Closes a modal window of another kind, so that the menu call returns and the test
            // fails instead of hanging.
            modal->close();
        }
    });
    form.mnuHELP_Click(HelpItem::About);
    QVERIFY(checked);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
