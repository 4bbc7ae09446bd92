#include "platform/CommonDialog.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/HelpWindow.h"
#include "shell/frmSPLASH.h"
#include "tests/shell/ShellFixture.h"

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
    QCOMPARE(help.request.has_value(), command != 0);
    if (command != 0) {
        QCOMPARE(help.request->file, QStringLiteral(LW_HELP_SOURCE));
        QCOMPARE(help.request->command, command);
        if (command == 1) {
            QCOMPARE(help.request->context, context);
        }
    }
}

void HelpMenuTest::f1OpensTopicOfFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("command");
    QTest::addColumn<long>("context");
    QTest::newRow("a result") << "result 0" << 1 << 3L;
    QTest::newRow("a spoke list") << "list 1" << 1 << 5L;
    QTest::newRow("a spoke tension") << "input 9" << 1 << 5L;
    QTest::newRow("a hub measurement") << "input 2" << 1 << 6L;
    QTest::newRow("a rim measurement, by two diameters") << "input 7" << 1 << 8L;
    QTest::newRow("the description: contents") << "input 1" << 3 << 0L;
}

void HelpMenuTest::f1OpensTopicOfFocusedControl() {
    QFETCH(QString, control);
    QFETCH(int, command);
    QFETCH(long, context);
    ShellFixture shell;
    shell.loadAndShow();
    frmLacewright& form = shell.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const int number = control.section(QLatin1Char(' '), 1).toInt();
    QWidget* widget = control.startsWith(QLatin1String("result")) ? form.txtVALUE(number)->widget()
                      : control.startsWith(QLatin1String("list"))
                          ? static_cast<QWidget*>(form.cboBOX(number)->widget())
                          : form.txtBOX(number)->widget();
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const int page = form.vsiLacewright()->indexOf(w);
        if (page >= 0) {
            form.vsiLacewright()->setCurrentIndex(page);
        }
    }
    widget->setFocus(Qt::TabFocusReason);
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
    QTimer::singleShot(0, &form, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* about = qobject_cast<frmSPLASH*>(modal);
        checked = about != nullptr && about->isVisible() && !about->picture().isNull() &&
                  about->isModal() && about->lblABOUT(0)->text() == QStringLiteral("Lacewright");
        if (about != nullptr) {
            QTest::mouseClick(about->lblABOUT(3), Qt::LeftButton);
        } else if (modal != nullptr) {
            modal->close();
        }
    });
    form.mnuHELP_Click(HelpItem::About);
    QVERIFY(checked);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
