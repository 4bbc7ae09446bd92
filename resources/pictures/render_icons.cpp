// Writes the desktop icons (lacewright-<size>.png) from the window icon's drawing, so that
// the committed PNG files match the SVG:  lw_render_icons resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "resources/Pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: lw_render_icons <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int size : Pictures::DesktopIconSizes) {
        const QString file = folder.filePath(QStringLiteral("lacewright-%1.png").arg(size));
        if (!Pictures::Render(Pictures::AppIcon, QSize(size, size), 1.0).save(file, "PNG")) {
            err << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
