// The floors for the start-up benchmark: a bare Qt window that shows itself, paints once, says
// "shown" on its standard output and ends, timed the same way as the program. With --text the
// window shows one line in the program's 8-point Arial: the floor for any window with text,
// which must first read the font database and load a font.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

template <class Window>
class QuitOnPaint : public Window {
protected:
    bool event(QEvent* event) override {
        const bool handled = Window::event(event);
        if (event->type() == QEvent::Paint && !mQuitting) {
            mQuitting = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return handled;
    }

private:
    bool mQuitting = false;
};

int show(QWidget& window) {
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(605, 330);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        QuitOnPaint<QLabel> window;
        window.setFont(QFont(QStringLiteral("Arial"), 8));
        window.setText(QStringLiteral("Spoke length:"));
        return show(window);
    }
    QuitOnPaint<QWidget> window;
    return show(window);
}
