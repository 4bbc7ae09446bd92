#pragma once

#include <QString>

#include <functional>

namespace modMain {

// True when sPath names an existing regular file. Never raises: every failure answers false.
// After a failed access to a network file system that did not answer, every test on that file
// system answers false at once for the next 5 seconds, so that a lost connection does not make
// the program wait again and again.
bool FileExists(const QString& sPath);

// What FileExists asks of the file systems; tests replace it with a fake network file system.
enum class PathState { RegularFile, Folder, Other, Missing, Failed };
struct FileSystemProbe {
    // The root (mount point) of the file system that holds an absolute path. Must not touch
    // the file system itself.
    std::function<QString(const QString& absolutePath)> rootOf;
    // What the path is, or Failed when the file system does not answer.
    std::function<PathState(const QString& absolutePath)> stat;
};
void setFileSystemProbe(FileSystemProbe probe);  // empty members restore the real ones
// Forgets every recorded failure (the state of a fresh start).
void resetFileExistsBackOff();

// The mount point in a mountinfo table (the format of /proc/self/mountinfo) that holds the path.
QString MountPointOf(const QString& absolutePath, const QByteArray& mountInfo);

}  // namespace modMain
