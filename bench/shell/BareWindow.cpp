// The floor for the start-up benchmark: a bare Qt window that shows itself, paints once, says
// "shown" on its standard output and ends, timed the same way as the program.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class QuitOnPaint : public QWidget {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint && !mQuitting) {
            mQuitting = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QWidget::event(event);
    }

private:
    bool mQuitting = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitOnPaint window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(605, 330);
    window.show();
    return QApplication::exec();
}
