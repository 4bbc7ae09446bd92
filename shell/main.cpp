#include "shell/Main.h"
#include "shell/CommandLine.h"
#include "shell/HeadlessRun.h"
#include "shell/SessionEnd.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

// With LACEWRIGHT_QUIT_WHEN_SHOWN set in the environment the program writes "shown" to its
// standard output as soon as the main window has been painted enabled, and ends without
// writing any setting: start-up can then be timed from the outside.
class QuitWhenShown : public QObject {
public:
    explicit QuitWhenShown(QWidget* window) : QObject(window), mWindow(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == mWindow && mWindow->isEnabled() &&
            !mQuitting) {
            mQuitting = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            // exit() rather than quit(): quit() would close the window and so run the unload step.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* mWindow;
    bool mQuitting = false;
};

void print(const QString& text, std::FILE* stream) {
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The command line is read before any application object: help, version and a misuse need
    // no display, and the commands without a window get one that draws off screen.
    const CommandLine::Request request = CommandLine::Parse(arguments);
    using Action = CommandLine::Request::Action;
    switch (request.action) {
        case Action::Help: {
            // The help's usage line names the program as it was called.
            const QCoreApplication core(argc, argv);
            print(CommandLine::Parse(arguments).text, stdout);
            return 0;
        }
        case Action::Version:
            print(request.text, stdout);
            return 0;
        case Action::Misuse:
            print(request.text, stderr);
            return CommandLine::kMisuseExitCode;
        case Action::Headless: {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            return HeadlessRun::Run(request, stdout, stderr);
        }
        case Action::Window:
            break;
    }

    QApplication app(argc, argv);
    modMain::InstallTranslations(QLocale());
    // The run ends with the main window's unload step, not when the last window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<frmLacewright> form = modMain::Main(request.windowCommandLine);
    // A start-up left before the window could be shown leaves nothing to work with.
    if (!form || !form->isVisible()) {
        return 0;
    }
    modMain::AskBeforeSessionEnds(*form);
    if (qEnvironmentVariableIsSet("LACEWRIGHT_QUIT_WHEN_SHOWN")) {
        app.installEventFilter(new QuitWhenShown(form.get()));
    }
    return QApplication::exec();
}
