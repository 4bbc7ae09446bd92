/*
 * Runs CommonDialog with real QFileDialog windows and checks the names, folders and filters it
 * works with and the error it raises on cancel. setAction returns when the dialog is done, so each
 * test first gives whenDialogShows a function, which a timer calls from the dialog's own event
 * loop to type, look or reject. These functions use the test's local variables by reference, which
 * works because the test is still inside setAction when they run.
 */
#include "platform/CommonDialog.h"
#include "platform/RuntimeError.h"
#include "tests/support/TestSupport.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Acts on the file dialog once it is up, as a user would: the hook sees the real dialog.
void whenDialogShows(const std::function<void(QFileDialog&)>& act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        // Other modal windows are passed over, and the timer keeps looking until a file dialog is
        // the active one.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before act, which may run events itself and would otherwise be called a
            // second time. The timer is still emitting its signal here, so it is deleted later and
            // not at once.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

void typeAndAccept(QFileDialog& dialog, const QString& typed) {
    // This is the object name of the name box in Qt's own file dialog. A native dialog of the
    // platform would not have it.
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameBox != nullptr);
    // The dialog can open with a name already filled in, and the typed text would be added to it.
    nameBox->clear();
    QTest::keyClicks(nameBox, typed);
    QTest::keyClick(nameBox, Qt::Key_Return);
}

// Pairs of a label and a pattern, separated by bars. FilterIndex counts the pairs from 1, so 1 is
// the wheel files and 2 is all files.
const QString kFilter = QStringLiteral("Lacewright Files (*.lwd)|*.lwd|All Files (*.*)|*.*|");

}  // namespace

class CommonDialogFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedNameExtension_data();
    void typedNameExtension();
    void saveStartsWithTheCurrentPath();
    void cancelRaisesTheCancelError();
    void allFilesShowsFilesWithoutADot();
    void overwriteAskedInPlainText_data();
    // Kept last: it leaves a front.lwd in the folder where typedNameExtension saves under that
    // name, and an existing file would bring up the overwrite question there.
    void overwriteAskedInPlainText();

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
    // The extension added comes from the chosen filter, and this one has none to give, so the name
    // stays as typed.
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
    QDir(mEnvironment.programFolder()).mkpath(QStringLiteral("wheels"));
    const QString current = mEnvironment.path(QStringLiteral("wheels/rear.lwd"));
    CommonDialog dialog;
    dialog.Filter = kFilter;
    dialog.FileName = QDir::toNativeSeparators(current);
    // Not the folder that FileName points to, which is its subfolder wheels. This shows that the
    // folder in FileName goes before InitDir.
    dialog.InitDir = mEnvironment.programFolder();
    dialog.FilterIndex = 1;
    QString shownName;
    QString shownFolder;
    whenDialogShows([&](QFileDialog& shown) {
        shownName = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        shownFolder = shown.directory().absolutePath();
        // Accepting the suggested name unchanged must give back the same path. The folder was made
        // but not the file, so there is nothing to overwrite.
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

// "All Files (*.*)" lists every file, also one without a dot in its name.
void CommonDialogFileTest::allFilesShowsFilesWithoutADot() {
    const QString folder = mEnvironment.programFolder() + QStringLiteral("/listed");
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : {QStringLiteral("README"), QStringLiteral("front.lwd")}) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    CommonDialog dialog;
    dialog.Filter = kFilter;
    dialog.InitDir = folder;
    dialog.FilterIndex = 2;
    QStringList listed;
    QString filterShown;
    whenDialogShows([&](QFileDialog& shown) {
        filterShown = shown.selectedNameFilter();
        auto* model = shown.findChild<QFileSystemModel*>();
        QDeadlineTimer deadline(5000);
        // QFileSystemModel reads a folder in the background and its rows arrive while events are
        // run, hence the loop. After five seconds it gives up, and the comparison below fails
        // where the test would otherwise hang.
        while (model != nullptr && model->rowCount(model->index(folder)) < 2 &&
               !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (model != nullptr) {
            const QModelIndex parent = model->index(folder);
            for (int row = 0; row < model->rowCount(parent); ++row) {
                listed << model->fileName(model->index(row, 0, parent));
            }
        }
        shown.reject();
    });
    try {
        dialog.setAction(1);
    } catch (const RuntimeError&) {
        // Cancelling is all this dialog is for.
    }
    // Makes the result independent of the order in the model. Capitals sort before small letters,
    // so README comes first.
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("README"), QStringLiteral("front.lwd")}));
    // In Qt a pattern of *.* asks for a dot in the name, which would hide README, so the dialog
    // has to be given * alone.
    QCOMPARE(filterShown, QStringLiteral("All Files (*)"));
}

void CommonDialogFileTest::overwriteAskedInPlainText_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("markup in the name") << QStringLiteral("<u>front<br>wheel.lwd");
    QTest::newRow("plain name") << QStringLiteral("front.lwd");
}

// Save As onto an existing file asks in the toolkit's words, the name as plain text; No goes
// back to the dialog, Yes takes the file.
void CommonDialogFileTest::overwriteAskedInPlainText() {
    QFETCH(QString, name);
    TestSupport::ScriptedMessageBoxes boxes;
    QFile existing(mEnvironment.path(name));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    CommonDialog dialog;
    dialog.CancelError = true;
    dialog.DialogTitle = QStringLiteral("Save File As");
    dialog.Filter = kFilter;
    dialog.Flags = 2054;
    dialog.InitDir = mEnvironment.programFolder();
    dialog.FilterIndex = 1;
    // The answers are used in this order: No brings the dialog back, and Yes then takes the file.
    boxes.answer(MsgBox::No);
    boxes.answer(MsgBox::Yes);
    int shown = 0;
    whenDialogShows([&](QFileDialog& first) {
        ++shown;
        // Set up before the first name is typed. Return leads to the question and on to the second
        // dialog within the same setAction call, so the test gets no later chance.
        whenDialogShows([&](QFileDialog& second) {
            ++shown;
            typeAndAccept(second, name);
        });
        typeAndAccept(first, name);
    });
    dialog.setAction(2);
    QCOMPARE(shown, 2);
    QCOMPARE(dialog.FileName, mEnvironment.path(name));
    QCOMPARE(boxes.boxes().size(), 2);
    const TestSupport::Box& box = boxes.boxes().first();
    // In the row with markup the name has to be here character for character, as it was typed.
    QCOMPARE(box.text, name + QStringLiteral(" already exists.\nDo you want to replace it?"));
    // With the second button as the default, Return alone answers No and leaves the file as it is.
    QCOMPARE(box.style, MsgBox::YesNo | MsgBox::Exclamation | MsgBox::DefaultButton2);
    QCOMPARE(box.caption, QStringLiteral("Save File As"));
}

QTEST_MAIN(CommonDialogFileTest)
#include "CommonDialogFileTest.moc"
