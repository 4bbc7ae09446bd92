#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: a wheel file for the window, or the commands that work on wheel
// files without a window or a display.
namespace CommandLine {

struct Request {
    enum class Action {
        Window,    // start the window; `windowCommandLine` is the wheel to open
        Headless,  // results and reports of `wheels`, no window shown
        Help,      // print `text` and end
        Version,   // print `text` and end
        Misuse,    // print `text` on the error stream and end with exit code 2
    };
    Action action = Action::Window;
    QString text;
    // The positional arguments joined by blanks, as the window has always taken its command
    // line (a path with blanks given unquoted still opens).
    QString windowCommandLine;

    QStringList wheels;
    bool results = false;
    bool json = false;
    QString pdf;  // a file for one wheel, or a folder for several
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::optional<short> decimals;
    double rimOffset = 0;
};

// The arguments as the program got them, the program's name first. Reads no file.
Request Parse(const QStringList& arguments);

// The exit code of a run that printed usage help or a misuse message.
inline constexpr int kMisuseExitCode = 2;

}  // namespace CommandLine
