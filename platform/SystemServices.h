#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

// Small services of the operating system, each replaceable in tests.
namespace SystemServices {

// Ending the program at once: no close query, no unload step, no settings written.
[[noreturn]] void EndProgram();
// Tests replace the ending; EndProgram then throws ProgramEnded after calling the hook.
struct ProgramEnded {};
void setEndProgramHook(std::function<void()> hook);

// The current local date and time.
QDateTime Now();
void setClock(std::function<QDateTime()> clock);

// The folder the program keeps its files in (new wheels, the dialogs' start), without a
// trailing separator. A program run from its build folder or a portable copy keeps them in
// the executable's folder when it can be written to, else in the user's data folder; an
// installed program (the executable in a "bin" folder beside "share/lacewright" with the help
// file) in "Lacewright" below the user's documents folder, made on first use.
QString ProgramFolder();
void setProgramFolder(const QString& folder);  // empty restores the real one
// The folder of the error log: the program folder, except for an installed program, which
// keeps it in the user's state folder ($XDG_STATE_HOME/lacewright, by default
// ~/.local/state/lacewright), made on first use.
QString LogFolder();
// The same for a program whose executable lies in exeFolder.
bool IsInstalledLayout(const QString& exeFolder);
QString ProgramFolderOf(const QString& exeFolder);
QString LogFolderOf(const QString& exeFolder);

// The folder the read-only data (help file) is read from.
QString DataFolder();

// The processor facts a 32-bit Windows program would be told on this machine.
struct SystemInfo {
    std::int32_t processorArchitecture = 0;
    std::int32_t processorType = 0;
    std::int32_t numberOfProcessors = 1;
    std::int32_t pageSize = 4096;
};
SystemInfo GetSystemInfo();
void setSystemInfo(std::function<SystemInfo()> query);

// True when the path lies on a network file system (NFS, SMB/CIFS, sshfs ...).
bool IsNetworkPath(const QString& path);
void setNetworkPathTest(std::function<bool(const QString&)> test);

}  // namespace SystemServices
