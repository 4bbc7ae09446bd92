/*
 * Replaces the program's contacts with its surroundings while a test runs: message boxes, folder,
 * settings store, clock and program ending. Both classes install callbacks in the constructor and
 * take them out in the destructor. The callbacks point at the object, so it must outlive the code
 * that calls them.
 */
#include "tests/support/TestSupport.h"

#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/MousePointer.h"
#include "platform/SettingsStore.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace TestSupport {

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    MsgBox::setResponder([this](const QString& text, int style, const QString& caption) {
        // Recorded before an answer is looked for, so an unexpected box also appears in boxes().
        mBoxes.append({text, style, caption});
        if (!mAnswers.isEmpty()) {
            return mAnswers.takeFirst();
        }
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + text), __FILE__,
                     __LINE__);
        return MsgBox::UnattendedAnswer(style);
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    MsgBox::setResponder({});
}

void ScriptedMessageBoxes::answer(int code) {
    mAnswers.append(code);
}

void ScriptedMessageBoxes::answer(std::initializer_list<int> codes) {
    for (int code : codes) {
        mAnswers.append(code);
    }
}

void ScriptedMessageBoxes::clear() {
    mAnswers.clear();
    mBoxes.clear();
}

Environment::Environment() : mNow(QDate(1996, 9, 5), QTime(1, 18, 59)) {
    QDir(mDir.path()).mkpath(QStringLiteral("program"));
    SystemServices::setProgramFolder(programFolder());
    SettingsStore::setStoreFile(settingsFile());
    // Reads mNow at each call, so setNow takes effect at once.
    SystemServices::setClock([this] { return mNow; });
    // Only a flag is set: the process goes on and the test can check what the ending left.
    SystemServices::setEndProgramHook([this] { mEnded = true; });
    MousePointer::Set(MousePointer::Default);
}

Environment::~Environment() {
    SystemServices::setProgramFolder({});
    SettingsStore::setStoreFile({});
    SystemServices::setClock({});
    SystemServices::setEndProgramHook({});
    // The constructor does not set this hook or the three after it; they are cleared in case a
    // test did, so that the next one starts without them.
    SystemServices::setSystemInfo({});
    SystemServices::setNetworkPathTest({});
    CommonDialog::setHook({});
    CommonDialog::setHelpViewer({});
    MousePointer::Set(MousePointer::Default);
}

QString Environment::programFolder() const {
    return QDir::toNativeSeparators(mDir.path() + QStringLiteral("/program"));
}

QString Environment::path(const QString& fileName) const {
    return programFolder() + QDir::separator() + fileName;
}

QString Environment::settingsFile() const {
    return mDir.path() + QStringLiteral("/settings.ini");
}

void Environment::setNow(const QDateTime& when) {
    mNow = when;
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray Environment::readFile(const QString& fileName) const {
    QFile file(path(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void Environment::writeFile(const QString& fileName, const QByteArray& bytes) const {
    QFile file(path(fileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

}  // namespace TestSupport
