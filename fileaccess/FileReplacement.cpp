#include "fileaccess/FileReplacement.h"

#include "fileaccess/FileAccess.h"
#include "platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void raiseSystemError(int systemError) {
    const short number = modUtility::FileErrorNumber(systemError);
    throw RuntimeError(number, RuntimeErrors::standardDescription(number));
}

[[noreturn]] void raiseNumber(short number) {
    throw RuntimeError(number, RuntimeErrors::standardDescription(number));
}

void closeQuietly(int& fd) noexcept {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// A short name that no file of ours is likely to have: a dot, "lw", eight hex digits, ".tmp".
QByteArray freshName() {
    return ".lw" +
           QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0') +
           ".tmp";
}

bool isOurName(const char* name) {
    const QByteArray text(name);
    if (text.size() != 15 || !text.startsWith(".lw") || !text.endsWith(".tmp")) {
        return false;
    }
    for (qsizetype i = 3; i < 11; ++i) {
        const char c = text.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// A program killed in the moment between naming its new file and putting it in place leaves
// that file behind. Each new file is locked while it is written, so that a file of ours that
// nobody holds locked is such a leftover, and it goes.
void removeLeftovers(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (!isOurName(entry->d_name)) {
            continue;
        }
        const int fd =
            ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folder, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(entries);
}

void writeAllAt(int fd, const QByteArray& bytes, off_t offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done,
                                         static_cast<size_t>(bytes.size() - done), offset + done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            raiseSystemError(errno);
        }
        if (written == 0) {
            raiseNumber(RuntimeErrors::DiskFull);
        }
        done += written;
    }
}

unsigned currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Files are written where a link points, as an editor would, and the link stays.
QString resolvedPath(const QString& fullPath) {
    const QFileInfo info(fullPath);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty()) {
            return target;
        }
    }
    return fullPath;
}

}  // namespace

FileReplacement::FileReplacement(const QString& fullPath) {
    const QString path = resolvedPath(fullPath);
    const QFileInfo info(path);
    mName = QFile::encodeName(info.fileName());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    mFolder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    mFolderSyncable = mFolder >= 0;
    if (mFolder < 0 && errno == EACCES) {
        mFolder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (mFolder < 0) {
        raiseSystemError(errno);
    }
    struct stat old {};
    if (::fstatat(mFolder, mName.constData(), &old, 0) == 0) {
        if (!S_ISREG(old.st_mode)) {
            discard();
            raiseNumber(RuntimeErrors::PathFileAccessError);
        }
        // A file the user may not write is not replaced either, even where the folder would
        // let a new file take its place.
        if (::faccessat(mFolder, mName.constData(), W_OK, AT_EACCESS) != 0) {
            const int systemError = errno;
            discard();
            raiseSystemError(systemError);
        }
        mExisting = true;
        mMode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        const int systemError = errno;
        discard();
        raiseSystemError(systemError);
    } else {
        mMode = 0666 & ~currentUmask();
    }
    // An unnamed file first: a program killed now leaves nothing behind.
    // It is given its name through /proc, so without /proc it is made with a name at once.
    int systemError = ENOENT;
    if (::access("/proc/self/fd", F_OK) == 0) {
        mNew = ::openat(mFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        systemError = errno;
    }
    if (mNew < 0 && systemError != EACCES && systemError != EPERM && systemError != EROFS &&
        systemError != ENOSPC && systemError != EDQUOT) {
        for (int attempt = 0; attempt < 100 && mNew < 0; ++attempt) {
            mNewName = freshName();
            mNew = ::openat(mFolder, mNewName.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC,
                            0600);
            systemError = errno;
            if (mNew < 0 && systemError != EEXIST) {
                break;
            }
        }
        if (mNew < 0) {
            mNewName.clear();
        }
    }
    if (mNew >= 0) {
        ::flock(mNew, LOCK_EX);
        removeLeftovers(mFolder);
        return;
    }
    if (mExisting && (systemError == EACCES || systemError == EPERM)) {
        mOld = ::openat(mFolder, mName.constData(), O_WRONLY | O_CLOEXEC);
        if (mOld >= 0) {
            return;
        }
        systemError = errno;
    }
    discard();
    raiseSystemError(systemError);
}

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::discard() noexcept {
    if (!mNewName.isEmpty() && mFolder >= 0) {
        ::unlinkat(mFolder, mNewName.constData(), 0);
        mNewName.clear();
    }
    closeQuietly(mNew);
    closeQuietly(mOld);
    closeQuietly(mFolder);
}

void FileReplacement::commit() {
    try {
        if (mNew >= 0) {
            commitNewFile();
        } else if (mOld >= 0) {
            commitInPlace();
        } else {
            raiseNumber(RuntimeErrors::PathFileAccessError);
        }
    } catch (...) {
        discard();
        throw;
    }
    discard();
}

void FileReplacement::commitNewFile() {
    writeAllAt(mNew, mPending, 0);
    if (::fchmod(mNew, mMode) != 0 || ::fsync(mNew) != 0) {
        raiseSystemError(errno);
    }
    if (mNewName.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(mNew);
        for (int attempt = 0; attempt < 100 && mNewName.isEmpty(); ++attempt) {
            const QByteArray name = freshName();
            if (::linkat(AT_FDCWD, self.constData(), mFolder, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                mNewName = name;
            } else if (errno != EEXIST) {
                raiseSystemError(errno);
            }
        }
        if (mNewName.isEmpty()) {
            raiseNumber(RuntimeErrors::PathFileAccessError);
        }
    }
    if (::renameat(mFolder, mNewName.constData(), mFolder, mName.constData()) != 0) {
        raiseSystemError(errno);
    }
    mNewName.clear();
    // The new name in the folder survives a power cut only once the folder is on the disk too;
    // a file system that cannot sync a folder has nothing more to do.
    if (mFolderSyncable) {
        ::fsync(mFolder);
    }
}

// The old file written in place. Its bytes change only once the room for the new contents is
// there; a program killed while the new bytes are written can still leave the new contents
// followed by the end of the old, or the new bytes only partly over the old.
void FileReplacement::commitInPlace() {
    struct stat old {};
    if (::fstat(mOld, &old) != 0) {
        raiseSystemError(errno);
    }
    const off_t newSize = mPending.size();
    if (newSize > old.st_size) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(newSize) > limit.rlim_cur) {
            raiseNumber(RuntimeErrors::DiskFull);
        }
        if (::fallocate(mOld, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0) {
            if (errno != EOPNOTSUPP && errno != ENOSYS) {
                raiseSystemError(errno);
            }
            // No reservation on this file system: the room is written out after the old end.
            writeAllAt(mOld, QByteArray(newSize - old.st_size, '\0'), old.st_size);
            if (::fsync(mOld) != 0) {
                raiseSystemError(errno);
            }
        }
    }
    writeAllAt(mOld, mPending, 0);
    if (newSize < old.st_size && ::ftruncate(mOld, newSize) != 0) {
        raiseSystemError(errno);
    }
    if (::fsync(mOld) != 0) {
        raiseSystemError(errno);
    }
}
