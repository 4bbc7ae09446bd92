#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The application-wide help file, set once at start.
namespace AppHelp {
void SetHelpFile(const QString& path);
QString HelpFile();
// Where the help file is: the folder of the program's read-only data + "lacewrig.html".
QString DefaultHelpFile();
}  // namespace AppHelp

// The program's own help viewer: the HTML help file, one anchor per topic ("contents" and the
// context numbers). There is at most one; the quit command closes it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    enum Command : int { Topic = 1, Quit = 2, Contents = 3 };

    // A help request as the common dialog hands it on.
    static void Request(const QString& file, int command, long context);
    // Registers Request as the common dialog's help viewer.
    static void Register();
    // The open help window, or nullptr.
    static HelpWindow* Instance();

    QString currentFile() const { return mFile; }
    QString currentTopic() const;  // the anchor shown
    QTextBrowser* browser() const { return mBrowser; }

private:
    HelpWindow();
    ~HelpWindow() override;
    void showTopic(const QString& file, const QString& anchor);

    QTextBrowser* mBrowser;
    QString mFile;
};
