/*
 * Runs CommonDialog against the real Qt file dialog and checks the path, extension, start folder
 * and cancel error it hands back. setAction blocks while the dialog is up, so a test arms
 * whenDialogShows first; its timer then fires inside the dialog's own event loop and types, reads
 * or rejects there. The checks on FileName come after setAction has returned.
 */
#include "platform/CommonDialog.h"
#include "platform/RuntimeError.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Acts on the file dialog once it is up, as a user would: the hook sees the real dialog.
void whenDialogShows(const std::function<void(QFileDialog&)>& act) {
    // The timer outlives this call, so the lambda below holds its own copy of act; a reference to
    // the caller's temporary would dangle by the first tick.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // The timer stops before act runs, because act can let events through and a second
            // tick would act on the dialog again. It is deleted later since it is still emitting
            // its signal here.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

void typeAndAccept(QFileDialog& dialog, const QString& typed) {
    // This is the object name Qt gives the name box of its own widget dialog; a native platform
    // dialog has no such child.
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameBox != nullptr);
    nameBox->clear();
    QTest::keyClicks(nameBox, typed);
    QTest::keyClick(nameBox, Qt::Key_Return);
}

// FilterIndex counts the pairs of description and pattern from 1: here 1 is *.lwd and 2 is *.*.
const QString kFilter = QStringLiteral("Lacewright Files (*.lwd)|*.lwd|All Files (*.*)|*.*|");

}  // namespace

class CommonDialogFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedNameExtension_data();
    void typedNameExtension();
    void saveStartsWithTheCurrentPath();
    void cancelRaisesTheCancelError();

private:
    TestSupport::Environment mEnvironment;
};

void CommonDialogFileTest::typedNameExtension_data() {
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("wheel filter adds .lwd") << 1 << "front"
                                            << "front.lwd";
    QTest::newRow("own extension kept") << 1 << "front.txt"
                                        << "front.txt";
    QTest::newRow("all files adds nothing") << 2 << "front"
                                            << "front";
}

void CommonDialogFileTest::typedNameExtension() {
    QFETCH(int, filterIndex);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    CommonDialog dialog;
    dialog.CancelError = true;
    dialog.Filter = kFilter;
    dialog.Flags = 2054;
    dialog.InitDir = mEnvironment.programFolder();
    dialog.FilterIndex = filterIndex;
    whenDialogShows([&](QFileDialog& shown) { typeAndAccept(shown, typed); });
    dialog.setAction(2);
    QCOMPARE(dialog.FileName, mEnvironment.path(chosen));
}

void CommonDialogFileTest::saveStartsWithTheCurrentPath() {
    // The folder must exist for the dialog to open in it. It lies below InitDir, so the check on
    // shownFolder proves that the folder of FileName wins over InitDir.
    QDir(mEnvironment.programFolder()).mkpath(QStringLiteral("wheels"));
    const QString current = mEnvironment.path(QStringLiteral("wheels/rear.lwd"));
    CommonDialog dialog;
    dialog.Filter = kFilter;
    dialog.FileName = QDir::toNativeSeparators(current);
    dialog.InitDir = mEnvironment.programFolder();
    dialog.FilterIndex = 1;
    QString shownName;
    QString shownFolder;
    whenDialogShows([&](QFileDialog& shown) {
        shownName = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        shownFolder = shown.directory().absolutePath();
        typeAndAccept(shown, shownName);
    });
    dialog.setAction(2);
    QCOMPARE(shownName, QStringLiteral("rear.lwd"));
    QCOMPARE(shownFolder, QFileInfo(current).absolutePath());
    QCOMPARE(dialog.FileName, QDir::toNativeSeparators(current));
}

void CommonDialogFileTest::cancelRaisesTheCancelError() {
    CommonDialog dialog;
    dialog.CancelError = true;
    dialog.Filter = kFilter;
    dialog.FileName = QStringLiteral("*.lwd");
    dialog.InitDir = mEnvironment.programFolder();
    whenDialogShows([](QFileDialog& shown) { shown.reject(); });
    try {
        dialog.setAction(1);
        QFAIL("a cancelled dialog raised nothing");
    } catch (const RuntimeError& error) {
        QCOMPARE(error.number(), RuntimeErrors::DialogCancelled);
    }
}

QTEST_MAIN(CommonDialogFileTest)
#include "CommonDialogFileTest.moc"
