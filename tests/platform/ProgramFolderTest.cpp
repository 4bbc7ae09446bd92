// Where the program keeps new wheels and its error log: beside a build or portable copy, and
// in the user's documents and state folders once it is installed among the user's programs.
#include "platform/SystemServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// All rows share one temporary folder, so what an earlier row laid out is still there for the
// next. A new row needs a program folder whose surroundings from earlier rows do not change its
// case.
class ProgramFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void foldersOfTheLayout_data();
    void foldersOfTheLayout();

private:
    QTemporaryDir mDir;
    // The environment belongs to the whole process, so the values found by init() are put back by
    // cleanup() after each row.
    QByteArray mSavedHome;
    QByteArray mSavedConfig;
    QByteArray mSavedState;
};

void ProgramFolderTest::init() {
    mSavedHome = qgetenv("HOME");
    mSavedConfig = qgetenv("XDG_CONFIG_HOME");
    mSavedState = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", QFile::encodeName(mDir.path() + "/home"));
    // The desktop's user-dirs.dirs file, which may name another documents folder, is looked up
    // here; pointing it at the temporary home keeps the user's own setting out of the results.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mDir.path() + "/home/.config"));
}

void ProgramFolderTest::cleanup() {
    qputenv("HOME", mSavedHome);
    qputenv("XDG_CONFIG_HOME", mSavedConfig);
    // A null value means the variable was not set at all. Writing it back would leave it set but
    // empty, so it is removed instead.
    if (mSavedState.isNull()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", mSavedState);
    }
}

void ProgramFolderTest::foldersOfTheLayout_data() {
    QTest::addColumn<QString>("exeFolder");  // below the temporary folder
    QTest::addColumn<QString>("helpFile");   // the help file laid out with it
    QTest::addColumn<QString>("stateHome");  // $XDG_STATE_HOME, empty for unset
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("logFolder");
    QTest::newRow("build folder") << "build"
                                  << "build/lacewrig.html" << QString() << "build"
                                  << "build";
    // A folder called bin is not enough to count as installed: with the help file beside the
    // program, both folders stay there.
    QTest::newRow("portable copy in a bin folder without share")
        << "copy/bin"
        << "copy/bin/lacewrig.html" << QString() << "copy/bin"
        << "copy/bin";
    QTest::newRow("installed below ~/.local")
        << "home/.local/bin"
        << "home/.local/share/lacewright/lacewrig.html" << QString() << "home/Documents/Lacewright"
        << "home/.local/state/lacewright";
    // The "@" is replaced by the temporary folder, which makes this path absolute, so the log goes
    // to state/lacewright below it.
    QTest::newRow("installed, state folder set") << "prefix/bin"
                                                 << "prefix/share/lacewright/lacewrig.html"
                                                 << "@/state"
                                                 << "home/Documents/Lacewright"
                                                 << "state/lacewright";
    // Without the "@" the value stays relative; it must be passed over in favour of .local/state
    // in the home folder.
    QTest::newRow("installed, relative state folder not used")
        << "prefix/bin"
        << "prefix/share/lacewright/lacewrig.html"
        << "state"
        << "home/Documents/Lacewright"
        << "home/.local/state/lacewright";
}

void ProgramFolderTest::foldersOfTheLayout() {
    QFETCH(QString, exeFolder);
    QFETCH(QString, helpFile);
    QFETCH(QString, stateHome);
    QFETCH(QString, programFolder);
    QFETCH(QString, logFolder);
    const QString top = mDir.path();
    QVERIFY(QDir().mkpath(top + "/" + exeFolder));
    QVERIFY(QDir().mkpath(QFileInfo(top + "/" + helpFile).absolutePath()));
    QFile help(top + "/" + helpFile);
    // The file is left empty, so only its place can tell the layouts apart.
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    if (stateHome.isEmpty()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.replace("@", top)));
    }
    const QString exe = top + "/" + exeFolder;
    // These two calls must come before the folder checks below, as they are what creates the
    // folders.
    QCOMPARE(SystemServices::ProgramFolderOf(exe), top + "/" + programFolder);
    QCOMPARE(SystemServices::LogFolderOf(exe), top + "/" + logFolder);
    // Made on first use, so that the dialogs can start there and the log be written.
    QVERIFY(QFileInfo(top + "/" + programFolder).isDir());
    QVERIFY(QFileInfo(top + "/" + logFolder).isDir());
}

QTEST_MAIN(ProgramFolderTest)
#include "ProgramFolderTest.moc"
