#pragma once

#include <QByteArray>
#include <QString>

// The new contents of an ordinary file, put in place whole or not at all.
//
// Opening prepares the new file beside the old one, under a short name of its own, so that
// every name that can be opened can be saved. Closing writes it, syncs it to the disk, puts it
// in place of the old file (keeping the old file's permissions) and syncs the folder, so that a
// power cut leaves the old file or the new one. Until then, and on any failure, the old file is
// untouched and nothing new stays behind.
//
// In a folder where no file may be made but the old file may be written, the old file is
// written in place: the room for the new contents is reserved first, so that a full disk or a
// size limit is found before any old byte changes.
class FileReplacement {
public:
    // Throws RuntimeError with the classic file-error number when the file cannot be replaced.
    explicit FileReplacement(const QString& fullPath);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(const QByteArray& bytes) { mPending += bytes; }
    // Puts the new contents in place; throws RuntimeError, leaving the old file as it was.
    void commit();

private:
    void commitNewFile();
    void commitInPlace();
    void discard() noexcept;

    int mFolder = -1;
    bool mFolderSyncable = false;
    int mNew = -1;           // the new file, while it is prepared
    QByteArray mNewName;     // its name in the folder, once it has one
    int mOld = -1;           // the old file, when it is written in place
    QByteArray mName;        // the file's name in the folder
    bool mExisting = false;  // an old file is there
    unsigned mMode = 0;      // the old file's permissions, or those of a new file
    QByteArray mPending;
};
