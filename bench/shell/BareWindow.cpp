// The floors for the start-up benchmark: bare Qt windows that show themselves, paint once, say
// "shown" on their standard output and end, timed the same way as the program.
//   (none)       an empty window: the toolkit's own start.
//   --text       one line in the program's 8-point Arial: any window with text must first read
//                the font database and load a font.
//   --fonts      one line in each of the five faces the program shows (the desktop's font and
//                Arial regular, bold, italic and bold italic).
//   --widgets    about a hundred simple widgets (labels, boxes, lists, buttons, frames) in the
//                same five faces: a window of the program's size and kind.
//   --line-edit  a line edit with the keyboard, that stays open until it is ended: the floor of
//                the keystroke benchmark.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

template <class Window>
class QuitOnPaint : public Window {
public:
    bool stayOpen = false;

protected:
    bool event(QEvent* event) override {
        const bool handled = Window::event(event);
        if (event->type() == QEvent::Paint && !mShown) {
            mShown = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            if (!stayOpen) {
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return handled;
    }

private:
    bool mShown = false;
};

int show(QWidget& window) {
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(605, 330);
    window.show();
    return QApplication::exec();
}

// The five faces, the desktop's first.
std::array<QFont, 5> faces() {
    std::array<QFont, 5> fonts{
        QApplication::font(), QFont(QStringLiteral("Arial"), 8), QFont(QStringLiteral("Arial"), 8),
        QFont(QStringLiteral("Arial"), 11), QFont(QStringLiteral("Arial"), 27)};
    fonts[2].setItalic(true);
    fonts[3].setBold(true);
    fonts[4].setBold(true);
    fonts[4].setItalic(true);
    return fonts;
}

void addFaces(QWidget& window) {
    auto* layout = new QGridLayout(&window);
    int row = 0;
    for (const QFont& font : faces()) {
        auto* label = new QLabel(QStringLiteral("Spoke length:"), &window);
        label->setFont(font);
        layout->addWidget(label, row++, 0);
    }
}

// Four frames of six rows (a caption, an input, a result, and a list or a button) and two
// labels: 102 widgets.
void addWidgets(QWidget& window) {
    const std::array<QFont, 5> fonts = faces();
    auto* layout = new QGridLayout(&window);
    for (int frame = 0; frame < 4; ++frame) {
        auto* box = new QGroupBox(QStringLiteral("Hub"), &window);
        box->setFont(fonts[3]);
        auto* grid = new QGridLayout(box);
        for (int row = 0; row < 6; ++row) {
            auto* caption = new QLabel(QStringLiteral("Flange diameter:"), box);
            caption->setFont(fonts[1]);
            auto* input = new QLineEdit(QStringLiteral("38.00"), box);
            input->setFont(fonts[1]);
            auto* result = new QLineEdit(QStringLiteral("291.4"), box);
            result->setReadOnly(true);
            result->setFont(fonts[row % 2 == 0 ? 2 : 1]);
            grid->addWidget(caption, row, 0);
            grid->addWidget(input, row, 1);
            grid->addWidget(result, row, 2);
            if (row % 2 == 0) {
                auto* list = new QComboBox(box);
                list->addItems({QStringLiteral("2.0 mm (14 gauge)"), QStringLiteral("1.8 mm")});
                list->setFont(fonts[1]);
                grid->addWidget(list, row, 3);
            } else {
                grid->addWidget(new QPushButton(QStringLiteral("Front"), box), row, 3);
            }
        }
        layout->addWidget(box, frame / 2, frame % 2);
    }
    auto* title = new QLabel(QStringLiteral("Bramblecog"), &window);
    title->setFont(fonts[4]);
    layout->addWidget(title, 2, 0);
    auto* status = new QLabel(QStringLiteral("Ready"), &window);
    status->setFont(fonts[0]);
    layout->addWidget(status, 2, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "--text") == 0) {
        QuitOnPaint<QLabel> window;
        window.setFont(QFont(QStringLiteral("Arial"), 8));
        window.setText(QStringLiteral("Spoke length:"));
        return show(window);
    }
    if (std::strcmp(mode, "--line-edit") == 0) {
        QuitOnPaint<QWidget> window;
        window.stayOpen = true;
        auto* edit = new QLineEdit(QStringLiteral("38.00"), &window);
        edit->setFont(QFont(QStringLiteral("Arial"), 8));
        edit->setGeometry(10, 10, 100, 20);
        edit->setFocus();
        return show(window);
    }
    QuitOnPaint<QWidget> window;
    if (std::strcmp(mode, "--fonts") == 0) {
        addFaces(window);
    } else if (std::strcmp(mode, "--widgets") == 0) {
        addWidgets(window);
    }
    return show(window);
}
