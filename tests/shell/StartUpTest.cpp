/*
 * Runs the program's real start-up and checks what a user sees of it, what is stored on closing,
 * and that the menu bar keeps its usual icon. A ShellFixture comes first in each test, since it
 * supplies the environment and records the end of the run; modMain::Main then builds its own
 * window, separate from the fixture's. A watcher on the application's events writes down the order
 * of start-up steps as texts, which are compared as one list.
 */
#include "platform/MousePointer.h"
#include "platform/TextBox.h"
#include "shell/HelpWindow.h"
#include "shell/Main.h"
#include "shell/MainWindowSteps.h"
#include "shell/StartUpStyle.h"
#include "shell/WindowSettings.h"
#include "shell/frmSPLASH.h"
#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

namespace {

// Writes down, in order, what a user would see of the start-up: the two windows appearing,
// being disabled and enabled, the splash going away, and the first results on screen.
class StartUpWatcher : public QObject {
public:
    // One entry per observed step, in the order in which the events arrived.
    QStringList seen;

    // A filter on the application object sees the events of all widgets before they are delivered,
    // so windows that Main has yet to create are covered too.
    StartUpWatcher() { qApp->installEventFilter(this); }
    ~StartUpWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (auto* splash = qobject_cast<frmSPLASH*>(watched)) {
            if (type == QEvent::Show) {
                seen << QStringLiteral("splash shown");
                // Reset with each show, so only the first paint after it is recorded; how many
                // repaints follow depends on the desktop.
                mSplashPainted = false;
                connect(splash, &QObject::destroyed, this,
                        [this] { seen << QStringLiteral("splash gone"); });
            } else if (type == QEvent::EnabledChange) {
                // Qt changes the state before it sends EnabledChange, so isEnabled already gives
                // the new value.
                seen << (splash->isEnabled() ? QStringLiteral("splash enabled")
                                             : QStringLiteral("splash disabled"));
            } else if (type == QEvent::Paint && !mSplashPainted) {
                mSplashPainted = true;
                seen << QStringLiteral("splash painted");
            }
        } else if (auto* form = qobject_cast<frmLacewright*>(watched)) {
            if (type == QEvent::Show) {
                seen << QStringLiteral("window shown");
            } else if (type == QEvent::EnabledChange) {
                seen << (form->isEnabled() ? QStringLiteral("window enabled")
                                           : QStringLiteral("window disabled"));
                // The window is disabled before it is shown, which is early enough to connect
                // before the first results are written.
                watchResults(form);
            }
        }
        // Returning false lets the event go on to its receiver; true would swallow it and change
        // the start-up being watched.
        return false;
    }

private:
    void watchResults(frmLacewright* form) {
        auto* result = qobject_cast<QLineEdit*>(form->txtVALUE(0)->widget());
        // The window changes its enabled state twice, off and on again. Without the flag, the
        // second change would add another connection and each later result would be noted twice.
        if (result != nullptr && !mWatching) {
            mWatching = true;
            connect(result, &QLineEdit::textChanged, this, [this] {
                // The pointer is read while the text changes, which proves that the hourglass was
                // up during the recalculation and not just before it.
                seen << QStringLiteral("results, pointer %1").arg(MousePointer::Get());
            });
        }
    }
    bool mWatching = false;
    bool mSplashPainted = false;
};

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpOrder();
    void closingAfterStartUpStoresTheWheel();
    void menuBarExtensionKeepsTheStylesIcon();
};

void StartUpTest::startUpOrder() {
    ShellFixture shell;  // the environment, and the end of the run recorded
    const QString path = shell.writeWheel(QStringLiteral("a.lwd"), QStringLiteral("Wheel A"));
    // Created after the fixture and before Main, so the list begins with the first step of Main.
    StartUpWatcher watcher;
    const std::unique_ptr<frmLacewright> form = modMain::Main(path);
    QVERIFY(form != nullptr);
    // The results are written once, by the recalculation after the window was shown; the
    // recalculations while the wheel was read into the hidden window only set the status.
    QCOMPARE(watcher.seen,
             QStringList({QStringLiteral("splash shown"), QStringLiteral("splash painted"),
                          QStringLiteral("window disabled"), QStringLiteral("window shown"),
                          QStringLiteral("splash disabled"),
                          QStringLiteral("results, pointer %1").arg(MousePointer::ArrowHourglass),
                          QStringLiteral("splash gone"), QStringLiteral("window enabled")}));
    // The hourglass noted with the results must be gone by the time Main returns.
    QCOMPARE(MousePointer::Get(), int(MousePointer::Default));
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Lacewright - [a.lwd]"));
    QVERIFY(!form->resultText(0).isEmpty());
    QVERIFY(!form->statusIsError());
    QCOMPARE(AppHelp::HelpFile(), AppHelp::DefaultHelpFile());
    // The keyboard goes to the first control of the window, the description.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // No widget has the focus while the application has no active window, hence the wait before
    // this check.
    QCOMPARE(QApplication::focusWidget(), form->txtBOX(1)->widget());
}

void StartUpTest::closingAfterStartUpStoresTheWheel() {
    ShellFixture shell;
    const QString path = shell.writeWheel(QStringLiteral("b.lwd"), QStringLiteral("Wheel B"));
    const std::unique_ptr<frmLacewright> form = modMain::Main(path);
    QVERIFY(form != nullptr);
    // Closing runs the unload step before close returns, so the end of the run and the stored file
    // name can be checked directly.
    form->close();
    QVERIFY(shell.runEnded());
    QCOMPARE(shell.stored(WindowSettings::kLastFile), path);
}

void StartUpTest::menuBarExtensionKeepsTheStylesIcon() {
    ShellFixture shell;
    const std::unique_ptr<frmLacewright> form = modMain::Main(QString());
    QVERIFY(form != nullptr);
    QStyle* style = QApplication::style();
    // Installing again after start-up must leave the same style object in place, as the next
    // comparison shows.
    StartUpStyle::Install();
    QCOMPARE(QApplication::style(), style);
    // The button the window never shows still has the desktop style's icon when drawn.
    auto* button =
        form->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(button != nullptr);
    QVERIFY(!button->isVisible());
    // A fresh Fusion style serves as the reference for the icons. They are compared as drawn
    // images of a fixed size, since QIcon has no comparison of its own.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->icon().pixmap(QSize(16, 16)).toImage(),
             expected.pixmap(QSize(16, 16)).toImage());
    // Every other icon comes from the style as before.
    QCOMPARE(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(32, 32)).toImage(),
             plain->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(32, 32)).toImage());
    // Closed while the fixture still exists, so the end of the run goes to its hook.
    form->close();
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
