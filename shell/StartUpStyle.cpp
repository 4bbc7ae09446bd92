#include "shell/StartUpStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <functional>

namespace {

// An icon that asks its source for the real icon the first time anything about it is wanted.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> source) : mSource(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("LacewrightDeferred"); }

private:
    const QIcon& icon() {
        if (mSource) {
            mIcon = mSource();
            mSource = nullptr;
        }
        return mIcon;
    }

    std::function<QIcon()> mSource;
    QIcon mIcon;
};

class Style : public QProxyStyle {
public:
    explicit Style(const QString& key) : QProxyStyle(key) {
        setObjectName(QStringLiteral("LacewrightStartUpStyle"));
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        // Asked of the style the button was made with, as long as that style is there.
        const QPointer<QStyle> base(baseStyle());
        return QIcon(new DeferredIconEngine(
            [base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
    }
};

}  // namespace

namespace StartUpStyle {

void Install() {
    if (QApplication::style()->objectName() == QLatin1String("LacewrightStartUpStyle")) {
        return;
    }
    // The desktop's style as the toolkit chose it, including one asked for on the command line.
    QApplication::setStyle(new Style(QApplication::style()->name()));
}

}  // namespace StartUpStyle
