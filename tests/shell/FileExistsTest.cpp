/*
 * Checks how modMain::FileExists answers for local files and for files on a network, and how
 * MountPointOf finds the file system of a path. Local cases use real files in a test environment,
 * while network cases install FakeNetwork in place of the functions that find a mount point, give
 * the state of a path and tell whether a root is on a network. A test enters states in the fake,
 * calls FileExists, then reads the answer and the counters. The back-off after a lost connection
 * outlives a call and even a test, so it is cleared before each test.
 */
#include "shell/FileExists.h"

#include "platform/SystemServices.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTest>

namespace {

// A network file system mounted at /net/shop (and a second at /net/home) whose answers the test
// decides; every question it is asked is counted.
struct FakeNetwork {
    // A path that is not entered here counts as Missing, so the tests enter the state of the mount
    // root as well as that of the file.
    QHash<QString, modMain::PathState> states;
    int networkQuestions = 0;
    // Counts just the questions about paths under /net/; lookups of local files leave it as it is.
    int statQuestions = 0;

    // The functions installed here hold the address of this object, so it has to stay where it was
    // made for as long as they are installed.
    FakeNetwork() {
        modMain::setFileSystemProbe({[](const QString& path) {
                                         for (const QString& root : {QStringLiteral("/net/shop"),
                                                                     QStringLiteral("/net/home")}) {
                                             // The added separator keeps /net/shopping/a.lwd from
                                             // being taken for a file on /net/shop. The bare root
                                             // /net/shop does not match either and gets "/" as its
                                             // mount point.
                                             if (path.startsWith(root + QLatin1Char('/'))) {
                                                 return root;
                                             }
                                         }
                                         return QStringLiteral("/");
                                     },
                                     [this](const QString& path) {
                                         // Local paths are looked up on the real disk, so one test
                                         // can mix invented network files with files it has
                                         // written.
                                         if (!path.startsWith(QLatin1String("/net/"))) {
                                             return QFileInfo(path).isFile()
                                                        ? modMain::PathState::RegularFile
                                                        : modMain::PathState::Missing;
                                         }
                                         ++statQuestions;
                                         return states.value(path, modMain::PathState::Missing);
                                     }});
        SystemServices::setNetworkPathTest([this](const QString& root) {
            ++networkQuestions;
            return root.startsWith(QLatin1String("/net/"));
        });
    }
    ~FakeNetwork() {
        // Takes out the functions that point to this object; left in place, they would be called
        // with a dead address by the next test.
        modMain::setFileSystemProbe({});
        SystemServices::setNetworkPathTest({});
    }
};

// A fixed start for the clock, so that the back-off can be measured to the millisecond without
// waiting.
const QDateTime kStart(QDate(1996, 9, 5), QTime(1, 18, 59));

}  // namespace

class FileExistsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // QTest pairs this function with localPaths() by the suffix _data and runs the test once for
    // each row added here.
    void localPaths_data();
    void localPaths();
    void refusedTexts_data();
    void refusedTexts();
    void relativePathFromCurrentFolder();
    void reachableNetworkFile();
    void backOffAfterLostConnection_data();
    void backOffAfterLostConnection();
    void backOffIsPerFileSystem();
    void failureOfReachableNetworkHasNoBackOff();
    void mountPoints_data();
    void mountPoints();
};

// QTest calls this before each test and before each row. Without it, the lost connection of one
// row would still hold back /net/shop in the next.
void FileExistsTest::init() {
    modMain::resetFileExistsBackOff();
}

void FileExistsTest::localPaths_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("expected");
    QTest::newRow("existing file") << "wheel.lwd" << true;
    QTest::newRow("missing file") << "other.lwd" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a folder with its separator") << "folder/" << false;
    // Uses a file as if it were a folder. The system reports this differently from a plain missing
    // name, but the answer must be false all the same.
    QTest::newRow("file inside a file") << "wheel.lwd/x.lwd" << false;
    QTest::newRow("name with blanks") << "my wheel.lwd" << true;
}

void FileExistsTest::localPaths() {
    QFETCH(QString, relative);
    QFETCH(bool, expected);
    TestSupport::Environment environment;
    environment.writeFile(QStringLiteral("wheel.lwd"), "x");
    environment.writeFile(QStringLiteral("my wheel.lwd"), "x");
    QDir(environment.programFolder()).mkdir(QStringLiteral("folder"));
    QCOMPARE(modMain::FileExists(environment.programFolder() + QLatin1Char('/') + relative),
             expected);
}

void FileExistsTest::refusedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << "   ";
    QTest::newRow("quoted existing path") << "\"%1\"";
    QTest::newRow("single-quoted existing path") << "'%1'";
}

void FileExistsTest::refusedTexts() {
    QFETCH(QString, text);
    TestSupport::Environment environment;
    environment.writeFile(QStringLiteral("wheel.lwd"), "x");
    const QString path = environment.path(QStringLiteral("wheel.lwd"));
    QVERIFY(modMain::FileExists(path));
    // Rows with %1 get the full path put between their quotes, so the file named inside does
    // exist, as the check before has shown. The quotes alone must make the answer false. The other
    // rows are passed as they are, because arg() warns when there is no place marker.
    QVERIFY(!modMain::FileExists(text.contains(QLatin1String("%1")) ? text.arg(path) : text));
}

void FileExistsTest::relativePathFromCurrentFolder() {
    TestSupport::Environment environment;
    environment.writeFile(QStringLiteral("wheel.lwd"), "x");
    const QString before = QDir::currentPath();
    QDir::setCurrent(environment.programFolder());
    const bool found = modMain::FileExists(QStringLiteral("wheel.lwd"));
    const bool missing = modMain::FileExists(QStringLiteral("nothing.lwd"));
    // The current folder belongs to the whole process. It is set back before the checks, since a
    // failing QVERIFY returns at once and would leave the later tests in the wrong folder.
    QDir::setCurrent(before);
    QVERIFY(found);
    QVERIFY(!missing);
}

// FileExists asks for two states on a network, that of the mount root and that of the file, so the
// first two calls make 4 questions.
void FileExistsTest::reachableNetworkFile() {
    TestSupport::Environment environment;
    FakeNetwork network;
    network.states.insert(QStringLiteral("/net/shop"), modMain::PathState::Folder);
    network.states.insert(QStringLiteral("/net/shop/a.lwd"), modMain::PathState::RegularFile);
    QVERIFY(modMain::FileExists(QStringLiteral("/net/shop/a.lwd")));
    QVERIFY(!modMain::FileExists(QStringLiteral("/net/shop/b.lwd")));
    // A missing file on a reachable network is no failure: the next test asks again at once.
    QCOMPARE(network.statQuestions, 4);
    QVERIFY(modMain::FileExists(QStringLiteral("/net/shop/a.lwd")));
}

// The back-off lasts 5000 ms with its end included: a call at 5000 is still refused without a
// question, and one at 5001 asks again.
void FileExistsTest::backOffAfterLostConnection_data() {
    QTest::addColumn<int>("laterMs");
    QTest::addColumn<bool>("asksAgain");
    QTest::newRow("at once") << 0 << false;
    QTest::newRow("after 5 seconds exactly") << 5000 << false;
    QTest::newRow("just after 5 seconds") << 5001 << true;
    QTest::newRow("a minute later") << 60000 << true;
}

void FileExistsTest::backOffAfterLostConnection() {
    QFETCH(int, laterMs);
    QFETCH(bool, asksAgain);
    TestSupport::Environment environment;
    // The clock is set before the first call, so the failure is recorded at kStart and laterMs
    // counts from there.
    environment.setNow(kStart);
    FakeNetwork network;
    // It is the failed mount root that starts the back-off, not the state of the file.
    network.states.insert(QStringLiteral("/net/shop"), modMain::PathState::Failed);
    QVERIFY(!modMain::FileExists(QStringLiteral("/net/shop/a.lwd")));
    QCOMPARE(network.networkQuestions, 1);

    // The connection is back, but within the back-off nothing is asked.
    network.states.insert(QStringLiteral("/net/shop"), modMain::PathState::Folder);
    network.states.insert(QStringLiteral("/net/shop/a.lwd"), modMain::PathState::RegularFile);
    environment.setNow(kStart.addMSecs(laterMs));
    const int statsBefore = network.statQuestions;
    // The file exists by now, so false can only come from the back-off and true only from a new
    // question.
    QCOMPARE(modMain::FileExists(QStringLiteral("/net/shop/a.lwd")), asksAgain);
    // During the back-off not even the question whether the root is on a network is repeated, so
    // the count stays at 1.
    QCOMPARE(network.networkQuestions, asksAgain ? 2 : 1);
    QCOMPARE(network.statQuestions > statsBefore, asksAgain);
}

// The failure of /net/shop is remembered for that mount root alone. The calls for /net/home and
// for the local disk follow directly and must still be answered.
void FileExistsTest::backOffIsPerFileSystem() {
    TestSupport::Environment environment;
    FakeNetwork network;
    network.states.insert(QStringLiteral("/net/shop"), modMain::PathState::Failed);
    network.states.insert(QStringLiteral("/net/home"), modMain::PathState::Folder);
    network.states.insert(QStringLiteral("/net/home/a.lwd"), modMain::PathState::RegularFile);
    environment.writeFile(QStringLiteral("local.lwd"), "x");
    QVERIFY(!modMain::FileExists(QStringLiteral("/net/shop/a.lwd")));
    QVERIFY(modMain::FileExists(QStringLiteral("/net/home/a.lwd")));
    QVERIFY(modMain::FileExists(environment.path(QStringLiteral("local.lwd"))));
}

// Here the file fails while its mount root answers as a folder. That is no lost connection, so the
// second call has to ask again and find the file.
void FileExistsTest::failureOfReachableNetworkHasNoBackOff() {
    TestSupport::Environment environment;
    FakeNetwork network;
    network.states.insert(QStringLiteral("/net/shop"), modMain::PathState::Folder);
    network.states.insert(QStringLiteral("/net/shop/a.lwd"), modMain::PathState::Failed);
    QVERIFY(!modMain::FileExists(QStringLiteral("/net/shop/a.lwd")));
    network.states.insert(QStringLiteral("/net/shop/a.lwd"), modMain::PathState::RegularFile);
    QVERIFY(modMain::FileExists(QStringLiteral("/net/shop/a.lwd")));
}

void FileExistsTest::mountPoints_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("root") << "/etc/passwd"
                          << "/";
    QTest::newRow("mounted folder") << "/mnt/shop/wheel.lwd"
                                    << "/mnt/shop";
    QTest::newRow("longest mount wins") << "/mnt/shop/sub/wheel.lwd"
                                        << "/mnt/shop/sub";
    // /mnt/shopping begins with the letters of /mnt/shop, but no separator follows them, so just
    // "/" is left as a match.
    QTest::newRow("prefix of a name is not its mount") << "/mnt/shopping/x.lwd"
                                                       << "/";
    QTest::newRow("escaped blank") << "/media/my disk/a.lwd"
                                   << "/media/my disk";
}

// The table has the layout of mountinfo in the Linux proc file system, where the fifth field is
// the mount point. For /mnt/shop/sub/wheel.lwd the entries "/", "/mnt/shop" and "/mnt/shop/sub"
// all fit, and the longest is expected.
void FileExistsTest::mountPoints() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // The doubled backslash puts the four characters \040 in the table, the octal code by which
    // mountinfo writes a blank inside a name.
    const QByteArray table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 22 0:44 / /mnt/shop rw shared:20 - nfs4 server:/shop rw\n"
        "41 40 0:45 / /mnt/shop/sub rw shared:21 - cifs //server/sub rw\n"
        "42 22 8:17 / /media/my\\040disk rw shared:22 - vfat /dev/sdb1 rw\n";
    QCOMPARE(modMain::MountPointOf(path, table), expected);
}

// The class is declared in a source file, so the moc output has to be included here, after the
// class.
QTEST_MAIN(FileExistsTest)
#include "FileExistsTest.moc"
