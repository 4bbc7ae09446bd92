/*
 * Shows the HTML help file in a single window of its own. Request is the way in: it makes the
 * window when there is none, turns the command and number into an anchor name and has showTopic
 * load the file at that anchor. The pointer behind instance() is shared state: Request sets it and
 * the destructor clears it, so a window the user has closed is simply made anew by the next
 * request.
 */
#include "shell/HelpWindow.h"

#include "fileaccess/FileAccess.h"
#include "platform/CommonDialog.h"
#include "platform/SystemServices.h"
#include "platform/Twips.h"

#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

namespace AppHelp {
namespace {
QString& helpFile() {
    // Built on the first call, so it can be used at any point of start-up; the path is empty until
    // SetHelpFile has run.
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

// Leaves a window's height of space after the last topic, so that every topic, the last ones
// too, can be scrolled up to the top of the window when it is opened.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    // The base class scrolls to the anchor before the new document has its bottom margin, so a
    // topic near the end may stop short of the top. Once the margin is added the scroll is
    // repeated. A jump within the same document finds the margin in place, and the first scroll is
    // enough.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type);
        if (makeRoomAfterLastTopic() && !name.fragment().isEmpty()) {
            scrollToAnchor(name.fragment());
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        makeRoomAfterLastTopic();
    }

private:
    // True when the space had to change.
    bool makeRoomAfterLastTopic() {
        QTextFrame* root = document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        const qreal room = viewport()->height();
        // The margin equals the viewport height: at 600 pixels the last line can move up by 600.
        // An equal margin is left alone, as setting the format would lay the document out again.
        if (format.bottomMargin() == room) {
            return false;
        }
        format.setBottomMargin(room);
        root->setFrameFormat(format);
        return true;
    }
};
}  // namespace

HelpWindow::HelpWindow() : mBrowser(new HelpBrowser(this)) {
    // Closing destroys the window instead of hiding it, so it has to be created with new.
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
    // mFile is read at the click, so the button follows the file of the latest request.
    connect(contents, &QPushButton::clicked, this,
            [this] { showTopic(mFile, QStringLiteral("contents")); });
    connect(back, &QPushButton::clicked, mBrowser, &QTextBrowser::backward);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    resize(Twips::toPixelsX(7200), Twips::toPixelsY(8640));
}

HelpWindow::~HelpWindow() {
    // Without this, the next request would use a destroyed window.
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
                // Deleted directly, because close() would leave the deletion to the event loop,
                // which may be about to end.
                delete instance();
            }
            return;
        case Contents:
        case Topic:
            if (instance() == nullptr) {
                instance() = new HelpWindow;
            }
            // Topic 13 becomes the anchor "13"; the contents have a named anchor and ignore the
            // number.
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
        // The path is escaped because it is inserted into HTML, where a character such as & or <
        // would be read as markup.
        mBrowser->setHtml(tr("<p>The help file <b>%1</b> cannot be found. Please "
                             "re-install Lacewright.</p>")
                              .arg(file.toHtmlEscaped()));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    mBrowser->setSource(url);
}
