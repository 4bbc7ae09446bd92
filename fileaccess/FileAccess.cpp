/*
 * Opens, reads, writes and closes files that callers know only by a small number, the key into one
 * shared table. OpenFileChecked checks the name, asks before replacing, picks a number and opens,
 * putting failures to the user and answering 0 when it gives up. Writing, reading and closing look
 * the number up and throw a RuntimeError instead. System error codes pass through FileErrorNumber
 * on the way. A file opened for "Output" gets its new contents only in CloseFile, so a caller must
 * close it for the writing to count.
 */
#include "fileaccess/FileAccess.h"

#include "fileaccess/FileReplacement.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace modUtility {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// File numbers are handed out as the classic run time did: the lowest free one, up to 511.
constexpr short kNoFile = 0;
constexpr short kLastFileNumber = 511;

// What the file systems we run on can hold, in bytes of the encoded name.
constexpr qsizetype kLongestName = 255;
constexpr qsizetype kLongestPath = 4096;

// What the entry may be used for. ReadAll accepts only ReadBytes and writeTo refuses only
// ReadBytes; the three writing values are treated alike there.
enum class Access { ReadBytes, WriteBytes, TextFromStart, TextAtEnd };

// An open entry has either a device or a replacement. writeTo and CloseFile test the replacement
// first and otherwise use the device without a null check, so a new mode must fill one of them.
struct OpenFile {
    std::unique_ptr<QFileDevice> device;
    Access access = Access::ReadBytes;
    // "Output" to an ordinary file: the new contents, put in place when the file is closed.
    std::unique_ptr<FileReplacement> replacement;
};

// The map keeps its keys in ascending order, which nextFreeFileNumber depends on to find the
// lowest gap.
std::map<short, OpenFile>& openFiles() {
    static std::map<short, OpenFile> files;
    return files;
}

// A hook that openAs asks before each opening; a nonzero answer is raised as that error number.
OpenFault& openFault() {
    static OpenFault fault;
    return fault;
}

// The wording a RuntimeError carries to its catcher. The box shown while opening takes its text
// from FileErrorMessage instead, so a new number may need an entry in both.
QString fileErrorDescription(short number) {
    switch (number) {
        case RuntimeErrors::BadFileNameOrNumber:
            return QStringLiteral("Bad file name or number");
        case RuntimeErrors::BadFileMode:
            return QStringLiteral("Bad file mode");
        case RuntimeErrors::DiskFull:
            return QStringLiteral("Disk full");
        case RuntimeErrors::BadFileName:
            return QStringLiteral("Bad file name");
        case RuntimeErrors::TooManyFiles:
            return QStringLiteral("Too many files");
        case RuntimeErrors::DeviceUnavailable:
            return QStringLiteral("Device unavailable");
        case RuntimeErrors::PermissionDenied:
            return QStringLiteral("Permission denied");
        case RuntimeErrors::DiskNotReady:
            return QStringLiteral("Disk not ready");
        case RuntimeErrors::PathFileAccessError:
            return QStringLiteral("Path/File access error");
        case RuntimeErrors::PathNotFound:
            return QStringLiteral("Path not found");
        default:
            return RuntimeErrors::standardDescription(number);
    }
}

[[noreturn]] void raiseFileError(short number) {
    throw RuntimeError(number, fileErrorDescription(number));
}

// When the system left no error code behind, the device's own error kind decides.
short numberForDeviceError(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            return RuntimeErrors::DiskFull;
        case QFileDevice::ReadError:
            return RuntimeErrors::DiskNotReady;
        case QFileDevice::PermissionsError:
            return RuntimeErrors::PermissionDenied;
        default:
            return RuntimeErrors::PathFileAccessError;
    }
}

// The caller sets errno to 0 before the operation and passes its value afterwards. A nonzero code
// therefore stems from the operation, and zero means the device's own error kind has to decide.
[[noreturn]] void raiseDeviceFailure(int systemError, const QFileDevice& device) {
    raiseFileError(systemError != 0 ? FileErrorNumber(systemError)
                                    : numberForDeviceError(device.error()));
}

// Runs one step of the opening; a failure is put to the user, who may have the step run again.
template <typename Step>
bool runStep(const QString& fullPath, Step&& body) {
    // Only an answer of 0 from FileErrorMessage repeats the body, and only DeviceUnavailable
    // offers Retry there; after other errors the step is given up. The body must be fit to run
    // again from its start. For example, a pipe without a reader fails with ENXIO, the user starts
    // the reader, and Retry opens it.
    for (;;) {
        try {
            body();
            return true;
        } catch (const RuntimeError& error) {
            if (FileErrorMessage(static_cast<short>(error.number()), fullPath) != 0) {
                return false;
            }
        }
    }
}

// A name the file system cannot hold is refused before anything is opened: "Output" would
// otherwise only find out when the finished file is put in place.
void checkName(const QString& fullPath) {
    const QString name = FileNameOnly(fullPath);
    // Lengths are counted in encoded bytes, not characters: a name of 200 "é" is 400 bytes in
    // UTF-8 and is refused. A name of exactly 255 bytes passes, while the path must stay below
    // 4096. The name is empty when the path ends in a separator.
    if (name.isEmpty() || fullPath.contains(QChar(u'\0')) ||
        QFile::encodeName(name).size() > kLongestName ||
        QFile::encodeName(fullPath).size() >= kLongestPath) {
        raiseFileError(RuntimeErrors::BadFileNameOrNumber);
    }
}

// Only an ordinary file counts as existing: a folder does not, and neither does a device or a
// pipe, which must never be deleted to be "made anew" nor read to its end.
bool fileExists(const QString& fullPath) {
    // An impossible name raises an error instead of answering false, so the call belongs inside
    // runStep.
    checkName(fullPath);
    return QFileInfo(fullPath).isFile();
}

void removeFile(const QString& fullPath) {
    QFile file(fullPath);
    // Cleared first because a failure need not set errno; a code left by an earlier call would
    // then choose the wrong error number.
    errno = 0;
    if (!file.remove()) {
        raiseDeviceFailure(errno, file);
    }
}

short nextFreeFileNumber() {
    short number = 1;
    // Counts up alongside the sorted keys and stops at the first gap: with 1, 2 and 4 open, number
    // reaches 3, meets 4 and 3 is returned. With 1 to 511 all open it ends at 512 and is refused.
    // The number is not reserved here; openAs does that.
    for (const auto& [used, file] : openFiles()) {
        if (used != number) {
            break;
        }
        ++number;
    }
    if (number > kLastFileNumber) {
        raiseFileError(RuntimeErrors::TooManyFiles);
    }
    return number;
}

// A device, pipe or socket: something that is neither a file nor a folder.
bool isDevice(const QString& fullPath) {
    const QFileInfo info(fullPath);
    return info.exists() && !info.isFile() && !info.isDir();
}

// A device or a pipe is opened without waiting: a pipe that no program reads from is
// unavailable rather than a window that hangs.
std::unique_ptr<QFileDevice> openDeviceWithoutWaiting(const QString& fullPath, int flags,
                                                      QIODevice::OpenMode openMode) {
    // With O_NONBLOCK, opening a pipe for writing while nobody reads it fails at once with ENXIO,
    // which becomes DeviceUnavailable, the one error the user can retry.
    const int fd = ::open(QFile::encodeName(fullPath).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        raiseFileError(FileErrorNumber(errno));
    }
    auto device = std::make_unique<QFile>();
    // After a successful open the QFile owns the descriptor and closes it; until then it belongs
    // to this function, which has to close it on failure.
    if (!device->open(fd, openMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        raiseFileError(RuntimeErrors::PathFileAccessError);
    }
    return device;
}

// "Output" to an ordinary file writes a new file and puts it in place only when the caller
// closes it, so that a failure half way leaves the old file whole.
OpenFile openReplacement(const QString& fullPath) {
    OpenFile file;
    file.access = Access::TextFromStart;
    try {
        file.replacement = std::make_unique<FileReplacement>(fullPath);
    } catch (const RuntimeError& error) {
        // The path is examined only after a failure, to name the cause more exactly: a folder in
        // the file's place, then a missing parent folder, then whatever number the replacement
        // reported. Raising by number also gives the error this file's wording.
        if (QFileInfo(fullPath).isDir()) {
            raiseFileError(RuntimeErrors::PathFileAccessError);
        }
        if (!QFileInfo(QFileInfo(fullPath).absolutePath()).isDir()) {
            raiseFileError(RuntimeErrors::PathNotFound);
        }
        raiseFileError(static_cast<short>(error.number()));
    }
    return file;
}

// Turns the mode text into an access kind and Qt open flags, then opens. The modes are matched
// exactly, and an unknown one is refused before anything is opened. Devices and pipes take the
// path without waiting, ordinary files the plain QFile open, and "Output" to anything but a device
// returns early with a replacement.
OpenFile openDevice(const QString& fullPath, const QString& sMode) {
    OpenFile file;
    QIODevice::OpenMode openMode;
    if (sMode == QLatin1String("Read")) {
        file = {std::make_unique<QFile>(fullPath), Access::ReadBytes, nullptr};
        openMode = QIODevice::ReadOnly;
    } else if (sMode == QLatin1String("Write")) {
        file = {std::make_unique<QFile>(fullPath), Access::WriteBytes, nullptr};
        // Unbuffered hands each write straight to the system, so a full disk shows up at the write
        // that hit it and not first at closing.
        openMode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
    } else if (sMode == QLatin1String("Append") || sMode == QLatin1String("OverWrite")) {
        // Read and write together: nothing is cut off and writing starts at the beginning.
        file = {std::make_unique<QFile>(fullPath), Access::WriteBytes, nullptr};
        openMode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    } else if (sMode == QLatin1String("Output")) {
        if (!isDevice(fullPath)) {
            return openReplacement(fullPath);
        }
        file = {nullptr, Access::TextFromStart, nullptr};
        openMode = QIODevice::WriteOnly;
    } else if (sMode == QLatin1String("Append Acsii")) {
        // A device has no end to add at; it is written as it comes.
        file = {std::make_unique<QFile>(fullPath), Access::TextAtEnd, nullptr};
        openMode = QIODevice::WriteOnly | QIODevice::Unbuffered;
        if (!isDevice(fullPath)) {
            openMode |= QIODevice::Append;
        }
    } else {
        raiseFileError(RuntimeErrors::BadFileMode);
    }
    if (isDevice(fullPath)) {
        // ReadWrite contains both the ReadOnly and the WriteOnly bit, so both are tested: "Append"
        // and "OverWrite" give O_RDWR, "Read" gives O_RDONLY, and the modes that only write give
        // O_WRONLY.
        const int flags = openMode & QIODevice::ReadOnly
                              ? (openMode & QIODevice::WriteOnly ? O_RDWR : O_RDONLY)
                              : O_WRONLY;
        file.device = openDeviceWithoutWaiting(fullPath, flags, openMode);
        return file;
    }
    errno = 0;
    if (!file.device->open(openMode)) {
        // Kept at once, since the QFileInfo lookups below make system calls of their own that can
        // change errno.
        const int systemError = errno;
        if (QFileInfo(fullPath).isDir()) {
            raiseFileError(RuntimeErrors::PathFileAccessError);
        }
        if (!QFileInfo(QFileInfo(fullPath).absolutePath()).isDir()) {
            raiseFileError(RuntimeErrors::PathNotFound);
        }
        raiseDeviceFailure(systemError, *file.device);
    }
    return file;
}

void openAs(short fileNumber, const QString& fullPath, const QString& sMode) {
    // The hook comes before the real opening, so a fault it reports leaves the path unopened.
    if (openFault()) {
        if (const short number = openFault()(fullPath, sMode); number != 0) {
            raiseFileError(number);
        }
    }
    // The entry is made only after openDevice has succeeded. A failed attempt leaves the number
    // free, and a retry in OpenFileChecked can use the same one.
    openFiles().emplace(fileNumber, openDevice(fullPath, sMode));
}

// The reference stays good while other files are opened or closed, but ends when this number's own
// entry is erased.
OpenFile& openFile(short fileNumber) {
    const auto found = openFiles().find(fileNumber);
    if (found == openFiles().end()) {
        raiseFileError(RuntimeErrors::BadFileNameOrNumber);
    }
    return found->second;
}

void writeTo(short fileNumber, const QByteArray& bytes) {
    OpenFile& file = openFile(fileNumber);
    if (file.access == Access::ReadBytes) {
        raiseFileError(RuntimeErrors::BadFileMode);
    }
    if (file.replacement) {
        file.replacement->write(bytes);
        return;
    }
    errno = 0;
    // A short count is a failure as well as -1; errno may then still be 0, and the device's error
    // kind picks the number.
    if (file.device->write(bytes) != bytes.size()) {
        raiseDeviceFailure(errno, *file.device);
    }
}

bool isSeparator(QChar character) {
#ifdef Q_OS_WIN
    return character == u'\\' || character == u'/';
#else
    return character == u'/';
#endif
}

}  // namespace

short FileErrorNumber(int systemError) {
    // ENOENT stands for a missing file as well as a missing folder, so both read as "Path not
    // found". A used-up quota counts as a full disk. The codes under #ifdef are not defined on
    // every system.
    switch (systemError) {
        case ENOENT:
        case ENOTDIR:
            return RuntimeErrors::PathNotFound;
        case ENOSPC:
        case EFBIG:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return RuntimeErrors::DiskFull;
        case ENAMETOOLONG:
        case EINVAL:
            return RuntimeErrors::BadFileNameOrNumber;
        case EILSEQ:
            return RuntimeErrors::BadFileName;
        case ENXIO:
        case ENODEV:
            return RuntimeErrors::DeviceUnavailable;
        case EIO:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return RuntimeErrors::DiskNotReady;
        case EACCES:
        case EPERM:
        case EROFS:
            return RuntimeErrors::PermissionDenied;
        case EMFILE:
        case ENFILE:
            return RuntimeErrors::TooManyFiles;
        default:
            return RuntimeErrors::PathFileAccessError;
    }
}

void setOpenFault(OpenFault fault) {
    // An empty hook switches the check in openAs off again.
    openFault() = std::move(fault);
}

// Answers a number from 1 up, or 0 when the file is missing for "Read", the user declines the
// replacement, or a step is given up. The steps are run separately so that a retry repeats only
// the one that failed and does not ask about replacing again.
short OpenFileChecked(const QString& sPath, const QString& sFile, const QString& sMode) {
    // Stripping first avoids a doubled separator: "data/" and "a.txt" give "data/a.txt", just as
    // "data" does. The root "/" becomes empty and then "/a.txt".
    const QString fullPath = StripBackslash(sPath) + Separator() + sFile;
    bool exists = false;
    if (!runStep(fullPath, [&] { exists = fileExists(fullPath); })) {
        return kNoFile;
    }
    // Only "Write" asks and deletes here; "Output" replaces without a question, so a caller that
    // wants one calls ConfirmReplace itself. Since exists is true for ordinary files only, a
    // device is never deleted.
    if (exists && sMode == QLatin1String("Write")) {
        if (!ConfirmReplace(fullPath)) {
            return kNoFile;
        }
        if (!runStep(fullPath, [&] { removeFile(fullPath); })) {
            return kNoFile;
        }
    }
    // No message is shown in this case. Folders, pipes and devices also count as not existing, so
    // "Read" ends here for them too.
    if (!exists && sMode == QLatin1String("Read")) {
        return kNoFile;
    }
    short fileNumber = kNoFile;
    if (!runStep(fullPath, [&] { fileNumber = nextFreeFileNumber(); })) {
        return kNoFile;
    }
    if (!runStep(fullPath, [&] { openAs(fileNumber, fullPath, sMode); })) {
        return kNoFile;
    }
    return fileNumber;
}

bool ConfirmReplace(const QString& fullPath) {
    const int answer =
        MsgBox::Show(QCoreApplication::translate("FileAccess", "Replace contents of %1?")
                         .arg(fullPath.toLower()),
                     MsgBox::OKCancel | MsgBox::Exclamation,
                     QCoreApplication::translate("FileAccess", "Replace File?"));
    return answer == MsgBox::OK;
}

// Shows the error and turns the answer into a code: 0 to try again, 1 to ignore, 2 to give up, 3
// for a cancelled dialog or another answer. runStep tells only 0 from the rest.
short FileErrorMessage(short iNumber, const QString& sPath) {
    QString text;
    int style = MsgBox::OKOnly | MsgBox::Exclamation;
    switch (iNumber) {
        case RuntimeErrors::BadFileNameOrNumber:
        case RuntimeErrors::BadFileName:
            text = QCoreApplication::translate("FileAccess", "Filename is illegal.");
            break;
        case RuntimeErrors::BadFileMode:
            text = QCoreApplication::translate("FileAccess",
                                               "Can't open your file for that type of access.");
            break;
        case RuntimeErrors::FileAlreadyOpen:
            text = QCoreApplication::translate("FileAccess", "That file is already open : %1")
                       .arg(sPath);
            break;
        case RuntimeErrors::DiskFull:
            text = QCoreApplication::translate("FileAccess", "The disk is full.");
            break;
        case RuntimeErrors::InputPastEndOfFile:
            text = QCoreApplication::translate("FileAccess",
                                               "This file has a nonstandard end-of-file marker,"
                                               "or an attempt was made to read beyond "
                                               "the end-of-file marker.");
            break;
        case RuntimeErrors::DeviceUnavailable:
            text =
                QCoreApplication::translate("FileAccess", "The device appears to be unavailable.");
            // The second button, Cancel, is the default, so pressing Enter gives up and does not
            // retry over and over.
            style = MsgBox::RetryCancel | MsgBox::Exclamation | MsgBox::DefaultButton2;
            break;
        case RuntimeErrors::DiskNotReady:
            text = QCoreApplication::translate("FileAccess", "The disk is not ready.");
            break;
        case RuntimeErrors::PathNotFound:
            text = QCoreApplication::translate("FileAccess", "Path doesn't exist.");
            break;
        case RuntimeErrors::DatabaseAlreadyExists:
            text = QCoreApplication::translate("FileAccess", "Database already exists!");
            break;
        case RuntimeErrors::DialogCancelled:
            // The user cancelled on purpose, so no box is shown.
            return 3;
        default:
            // Numbers without a text of their own, such as PermissionDenied, PathFileAccessError
            // and TooManyFiles, are shown as the bare number.
            text = QCoreApplication::translate("FileAccess", "Error = %1").arg(iNumber);
            break;
    }
    switch (MsgBox::Show(text + kCrLf + sPath, style,
                         QCoreApplication::translate("FileAccess", "File Error"))) {
        case MsgBox::Retry:
            return 0;
        case MsgBox::Ignore:
            return 1;
        case MsgBox::OK:
        case MsgBox::Cancel:
        case MsgBox::Abort:
            return 2;
        default:
            return 3;
    }
}

void PrintLine(short fileNumber, const QByteArray& bytes) {
    // Text and line end go out in one call, so a line is not split between two writes.
    writeTo(fileNumber, bytes + QByteArrayLiteral("\r\n"));
}

void WriteBytes(short fileNumber, const QByteArray& bytes) {
    writeTo(fileNumber, bytes);
}

QByteArray ReadAll(short fileNumber) {
    OpenFile& file = openFile(fileNumber);
    if (file.access != Access::ReadBytes) {
        raiseFileError(RuntimeErrors::BadFileMode);
    }
    errno = 0;
    // Reads from the current position to the end, so a second call on the same number finds
    // nothing more. An empty result is normal for an empty file, which is why error() and not the
    // size tells a failure.
    QByteArray bytes = file.device->readAll();
    if (file.device->error() != QFileDevice::NoError) {
        raiseDeviceFailure(errno, *file.device);
    }
    return bytes;
}

void CloseFile(short fileNumber) {
    const auto found = openFiles().find(fileNumber);
    if (found == openFiles().end()) {
        raiseFileError(RuntimeErrors::BadFileNameOrNumber);
    }
    // Both owners are moved out and the entry is erased before anything can fail. The number is
    // thus free again even when closing raises an error, and the caller must not close it a second
    // time.
    const std::unique_ptr<QFileDevice> device = std::move(found->second.device);
    const std::unique_ptr<FileReplacement> replacement = std::move(found->second.replacement);
    openFiles().erase(found);
    if (replacement) {
        try {
            // This is the step that puts the new contents in the old file's place; until it has
            // run, nothing written under this number shows at the path.
            replacement->commit();
        } catch (const RuntimeError& error) {
            raiseFileError(static_cast<short>(error.number()));
        }
        return;
    }
    errno = 0;
    // Forgets an error that an earlier write has already raised, so that what error() reports
    // below comes from closing, including the last flush of buffered data.
    device->unsetError();
    device->close();
    if (device->error() != QFileDevice::NoError) {
        raiseDeviceFailure(errno, *device);
    }
}

void CloseFileQuietly(short fileNumber) noexcept {
    // Destroying the entry closes its device, but a replacement is dropped without commit(), so an
    // abandoned "Output" is not put in place. An unknown number does nothing.
    openFiles().erase(fileNumber);
}

// Gives what follows the last separator: "x.txt" for "data/x.txt", the whole text when there is
// none, and an empty text for "data/", which checkName then refuses.
QString FileNameOnly(const QString& sPath) {
    for (qsizetype index = sPath.size() - 1; index >= 0; --index) {
        if (isSeparator(sPath.at(index))) {
            return sPath.mid(index + 1);
        }
    }
    return sPath;
}

QString PathOnly(const QString& sPath) {
    // For "data/new/x.txt" the five characters of the name are cut off, leaving "data/new/", and
    // the last separator goes too: "data/new". A bare file name gives an empty path.
    return StripBackslash(sPath.left(sPath.size() - FileNameOnly(sPath).size()));
}

QString StripBackslash(const QString& sSource) {
    qsizetype first = 0;
    qsizetype last = sSource.size();
    while (first < last && sSource.at(first) == u' ') {
        ++first;
    }
    while (last > first && sSource.at(last - 1) == u' ') {
        --last;
    }
    // Removes one separator, along with the spaces around the path: for " /tmp/ " first is 1 and
    // last is 6, so the four characters "/tmp" are returned. Without a separator at the end the
    // source comes back unchanged, spaces included.
    if (last > first && isSeparator(sSource.at(last - 1))) {
        return sSource.mid(first, last - first - 1);
    }
    return sSource;
}

QString TextAfter(const QString& sSource, const QString& sFind) {
    // The first match counts: "a=b=c" with "=" gives "b=c". A missing sFind and one at the very
    // end both give an empty text, so the caller cannot tell them apart.
    const qsizetype found = sSource.indexOf(sFind, 0, Qt::CaseSensitive);
    if (found < 0) {
        return {};
    }
    return sSource.mid(found + sFind.size());
}

QString Separator() {
#ifdef Q_OS_WIN
    return QStringLiteral("\\");
#else
    return QStringLiteral("/");
#endif
}

}  // namespace modUtility
