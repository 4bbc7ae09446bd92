/*
 * Tells whether a path names a regular file, while keeping a dead network mount from stalling one
 * call after another. FileExists finds the root of the file system that holds the path, gives up
 * at once if that root failed recently, and otherwise asks stat. The table of failures lives for
 * the whole process and is shared by all calls. Root lookup and stat go through a replaceable
 * probe.
 */
#include "shell/FileExists.h"

#include "fileaccess/FileAccess.h"
#include "platform/SystemServices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <cerrno>

namespace modMain {
namespace {

// Each of the probe's two functions is optional: rootOf and stat below fall back to the real
// system for one that is not set.
FileSystemProbe& probeOverride() {
    static FileSystemProbe probe;
    return probe;
}

// The moment of the last failed access, per network file system root.
QHash<QString, QDateTime>& lastFailures() {
    static QHash<QString, QDateTime> table;
    return table;
}

// The limit is inclusive: a root that failed exactly 5000 ms ago is still skipped, at 5001 ms it
// is tried again.
constexpr qint64 kBackOffMilliseconds = 5000;

// Mount points in mountinfo escape blanks, tabs, newlines and backslashes as octal.
QString unescapeMountPoint(const QByteArray& field) {
    // Works on bytes and decodes the name once at the end, so multi-byte characters stay whole.
    // `my\040disk` becomes `my disk`, octal 40 being 32, the blank.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

// The added slash keeps `/mnt/a` from claiming `/mnt/ab/x`. The root needs its own case, as it
// would otherwise become `//`.
bool holds(const QString& mountPoint, const QString& path) {
    if (mountPoint == QLatin1String("/")) {
        return path.startsWith(QLatin1Char('/'));
    }
    return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

QString realRootOf(const QString& absolutePath) {
#ifdef Q_OS_LINUX
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (table.open(QIODevice::ReadOnly)) {
        return MountPointOf(absolutePath, table.readAll());
    }
    return QStringLiteral("/");
#else
    return QDir(absolutePath).rootPath();
#endif
}

PathState realStat(const QString& absolutePath) {
    struct stat info {};
    if (::stat(QFile::encodeName(absolutePath).constData(), &info) == 0) {
        if (S_ISREG(info.st_mode)) {
            return PathState::RegularFile;
        }
        return S_ISDIR(info.st_mode) ? PathState::Folder : PathState::Other;
    }
    // Missing is an answer from a working file system; Failed, such as an I/O error, may start the
    // back-off.
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EACCES:
            return PathState::Missing;
        default:
            return PathState::Failed;
    }
}

QString rootOf(const QString& path) {
    return probeOverride().rootOf ? probeOverride().rootOf(path) : realRootOf(path);
}

PathState stat(const QString& path) {
    return probeOverride().stat ? probeOverride().stat(path) : realStat(path);
}

bool isQuoted(const QString& sPath) {
    return sPath.startsWith(QLatin1Char('"')) || sPath.startsWith(QLatin1Char('\''));
}

}  // namespace

void setFileSystemProbe(FileSystemProbe probe) {
    probeOverride() = std::move(probe);
}

void resetFileExistsBackOff() {
    lastFailures().clear();
}

QString MountPointOf(const QString& absolutePath, const QByteArray& mountInfo) {
    QString best = QStringLiteral("/");
    for (const QByteArray& line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5) {
            continue;
        }
        const QString mountPoint = unescapeMountPoint(fields[4]);
        // Mounts nest, so the longest match wins: for `/mnt/nas/w.lwd`, `/mnt/nas` beats `/mnt`.
        if (holds(mountPoint, absolutePath) && mountPoint.size() > best.size()) {
            best = mountPoint;
        }
    }
    return best;
}

bool FileExists(const QString& sPath) {
    if (sPath.trimmed().isEmpty() || modUtility::FileNameOnly(sPath).isEmpty()) {
        return false;
    }
    // A quoted path names no file system (the quotes are part of the text, not of the name).
    if (isQuoted(sPath)) {
        return false;
    }
    // The mount lookup compares text, so the path must be absolute and free of `..` first.
    const QString path = QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
    const QString root = rootOf(path);
    const auto failure = lastFailures().constFind(root);
    if (failure != lastFailures().constEnd() &&
        failure.value().msecsTo(SystemServices::Now()) <= kBackOffMilliseconds) {
        return false;
    }
    const bool network = SystemServices::IsNetworkPath(root);
    bool reachable = false;
    bool failed = false;
    if (network) {
        const PathState rootState = stat(root);
        reachable = rootState == PathState::Folder;
        failed = rootState == PathState::Failed;
    }
    PathState state = PathState::Missing;
    // After a failed root the path itself is not tried, which spares a second wait; state stays
    // Missing and the answer is false.
    if (!failed) {
        state = stat(path);
        failed = state == PathState::Failed;
    }
    // A failure below a root that still answers as a folder is not recorded, so one bad file does
    // not block its neighbours.
    if (failed && network && !reachable) {
        lastFailures().insert(root, SystemServices::Now());
    }
    return state == PathState::RegularFile;
}

}  // namespace modMain
