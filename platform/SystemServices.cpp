/*
 * Supplies the time, the program's folders, processor facts and a network path test, and ends the
 * process. Substitutes live in function-local statics: a public function asks its substitute first
 * and turns to the real system when that is empty. ProgramFolder and LogFolder honour the folder
 * override and otherwise pass the executable's folder to their Of variants, which do not look at
 * the override. DataFolder has no substitute and searches near the executable.
 */
#include "platform/SystemServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/statfs.h>
#include <unistd.h>
#endif

namespace SystemServices {
namespace {

std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<QDateTime()>& clock() {
    static std::function<QDateTime()> c;
    return c;
}
QString& folderOverride() {
    static QString folder;
    return folder;
}
std::function<SystemInfo()>& infoQuery() {
    static std::function<SystemInfo()> q;
    return q;
}
std::function<bool(const QString&)>& networkTest() {
    static std::function<bool(const QString&)> t;
    return t;
}

QString withoutTrailingSeparator(QString folder) {
    // The size test keeps the root: "/a//" becomes "/a", but "/" stays "/".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) {
        folder.chop(1);
    }
    return QDir::toNativeSeparators(folder);
}

}  // namespace

void setEndProgramHook(std::function<void()> hook) {
    endHook() = std::move(hook);
}

void EndProgram() {
    if (endHook()) {
        endHook()();
        // The function is declared noreturn, so it must not go back to its caller when the hook
        // returns.
        throw ProgramEnded{};
    }
    // _Exit runs no destructors or exit handlers and need not flush C streams, so buffered output
    // is written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

QDateTime Now() {
    return clock() ? clock()() : QDateTime::currentDateTime();
}
void setClock(std::function<QDateTime()> c) {
    clock() = std::move(c);
}

void setProgramFolder(const QString& folder) {
    folderOverride() = folder;
}

bool IsInstalledLayout(const QString& exeFolder) {
    const QFileInfo folder(exeFolder);
    // Both signs are required: a folder that merely happens to be called "bin" does not count as
    // installed without the help file beside it.
    return folder.fileName() == QLatin1String("bin") &&
           QFileInfo::exists(exeFolder + QStringLiteral("/../share/lacewright/lacewrig.html"));
}

QString ProgramFolderOf(const QString& exeFolder) {
    if (IsInstalledLayout(exeFolder)) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/Lacewright");
        QDir().mkpath(documents);
        return withoutTrailingSeparator(documents);
    }
    // Reached only when not installed: a portable copy on a read-only medium falls through to the
    // user's data folder.
    if (QFileInfo(exeFolder).isWritable()) {
        return withoutTrailingSeparator(exeFolder);
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return withoutTrailingSeparator(data);
}

QString ProgramFolder() {
    if (!folderOverride().isEmpty()) {
        return withoutTrailingSeparator(folderOverride());
    }
    return ProgramFolderOf(QCoreApplication::applicationDirPath());
}

QString LogFolderOf(const QString& exeFolder) {
    if (!IsInstalledLayout(exeFolder)) {
        // Without an installed layout the log shares the program folder, including its fallback
        // for a read-only executable folder.
        return ProgramFolderOf(exeFolder);
    }
    // The base folder of the state files, as the freedesktop base directories define it: a
    // relative $XDG_STATE_HOME is not used.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    const QString folder = state + QStringLiteral("/lacewright");
    QDir().mkpath(folder);
    return withoutTrailingSeparator(folder);
}

QString LogFolder() {
    if (!folderOverride().isEmpty()) {
        return withoutTrailingSeparator(folderOverride());
    }
    return LogFolderOf(QCoreApplication::applicationDirPath());
}

QString DataFolder() {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    // The order decides: a help file beside the executable wins over the installed one, and
    // "resources" comes last.
    const QStringList candidates = {exeFolder, exeFolder + QStringLiteral("/../share/lacewright"),
                                    exeFolder + QStringLiteral("/resources")};
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/lacewrig.html"))) {
            // cleanPath folds the "..", so /usr/bin/../share/lacewright is returned as
            // /usr/share/lacewright.
            return withoutTrailingSeparator(QDir::cleanPath(candidate));
        }
    }
    return withoutTrailingSeparator(exeFolder);
}

void setSystemInfo(std::function<SystemInfo()> q) {
    infoQuery() = std::move(q);
}

SystemInfo GetSystemInfo() {
    if (infoQuery()) {
        return infoQuery()();
    }
    SystemInfo info;
    // x86 and x86-64 both report as an Intel Pentium-class machine to a 32-bit program.
    info.processorArchitecture = 0;
    info.processorType = 586;
    info.numberOfProcessors = static_cast<std::int32_t>(std::thread::hardware_concurrency());
    // hardware_concurrency returns 0 when the count is unknown; callers get at least 1.
    if (info.numberOfProcessors < 1) {
        info.numberOfProcessors = 1;
    }
#ifdef Q_OS_UNIX
    info.pageSize = static_cast<std::int32_t>(sysconf(_SC_PAGESIZE));
#endif
    return info;
}

void setNetworkPathTest(std::function<bool(const QString&)> t) {
    networkTest() = std::move(t);
}

bool IsNetworkPath(const QString& path) {
    if (networkTest()) {
        return networkTest()(path);
    }
#ifdef Q_OS_LINUX
    // Walk up to the nearest existing folder and ask which file system holds it.
    QFileInfo info(path);
    QString probe = info.absoluteFilePath();
    // statfs fails on a path that does not exist, as with a file about to be saved. For
    // /mnt/a/new/x.txt with only /mnt/a present, the probe moves to /mnt/a/new and then stops at
    // /mnt/a.
    while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).path();
        // The root is its own parent, so without this test the loop could not end there.
        if (parent == probe) {
            break;
        }
        probe = parent;
    }
    struct statfs fs {};
    // When the file system cannot be queried, the path counts as local.
    if (statfs(QFile::encodeName(probe).constData(), &fs) != 0) {
        return false;
    }
    constexpr unsigned long kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42,
                            kFuse = 0x65735546, kCoda = 0x73757245, kAfs = 0x5346414F,
                            kNcp = 0x564C, k9p = 0x01021997;
    // The type of f_type differs between platforms and can be signed; the cast lets constants with
    // the top bit of 32 set compare equal there too.
    const auto type = static_cast<unsigned long>(fs.f_type);
    return type == kNfs || type == kSmb || type == kCifs || type == kSmb2 || type == kFuse ||
           type == kCoda || type == kAfs || type == kNcp || type == k9p;
#else
    // Outside Linux only a substitute test can answer true.
    Q_UNUSED(path);
    return false;
#endif
}

}  // namespace SystemServices
