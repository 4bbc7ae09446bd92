#include "shell/HelpWindow.h"

#include "files/FileAccess.h"
#include "platform/CommonDialog.h"
#include "platform/SystemServices.h"
#include "platform/Twips.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace AppHelp {
namespace {
QString& helpFile() {
    static QString path;
    return path;
}
}  // namespace

void SetHelpFile(const QString& path) {
    helpFile() = path;
}
QString HelpFile() {
    return helpFile();
}

QString DefaultHelpFile() {
    return modUtility::StripBackslash(SystemServices::DataFolder()) + modUtility::Separator() +
           QStringLiteral("lacewrig.html");
}

}  // namespace AppHelp

namespace {
HelpWindow*& instance() {
    static HelpWindow* window = nullptr;
    return window;
}
}  // namespace

HelpWindow::HelpWindow() : mBrowser(new QTextBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Lacewright Help"));
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(mBrowser);
    mBrowser->setOpenExternalLinks(true);
    connect(contents, &QPushButton::clicked, this,
            [this] { showTopic(mFile, QStringLiteral("contents")); });
    connect(back, &QPushButton::clicked, mBrowser, &QTextBrowser::backward);
    resize(Twips::toPixelsX(7200), Twips::toPixelsY(8640));
}

HelpWindow::~HelpWindow() {
    instance() = nullptr;
}

HelpWindow* HelpWindow::Instance() {
    return instance();
}

void HelpWindow::Register() {
    CommonDialog::setHelpViewer(&HelpWindow::Request);
}

QString HelpWindow::currentTopic() const {
    return mBrowser->source().fragment();
}

void HelpWindow::Request(const QString& file, int command, long context) {
    switch (command) {
        case Quit:
            if (instance() != nullptr) {
                delete instance();
            }
            return;
        case Contents:
        case Topic:
            if (instance() == nullptr) {
                instance() = new HelpWindow;
            }
            instance()->showTopic(
                file, command == Contents ? QStringLiteral("contents") : QString::number(context));
            instance()->show();
            instance()->raise();
            instance()->activateWindow();
            return;
        default:
            return;
    }
}

void HelpWindow::showTopic(const QString& file, const QString& anchor) {
    mFile = file;
    if (!QFileInfo(file).isFile()) {
        mBrowser->setHtml(tr("<p>The help file <b>%1</b> cannot be found. Please "
                             "re-install Lacewright.</p>")
                              .arg(file.toHtmlEscaped()));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    mBrowser->setSource(url);
}
