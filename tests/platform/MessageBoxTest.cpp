/*
 * Opens real modal boxes and works them from inside, since the call that shows a box does not
 * return until it is answered. A helper queues a zero-delay callback, which runs in the box's own
 * event loop, notes what is on screen, tries one way out and, if that fails, clicks a button so
 * that the call can return. The table of styles and the check of button order both go through this
 * helper. The answers for an unattended run are compared directly, with no box.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>

// The real message box of the toolkit, for every style the adapter offers: the buttons in
// their classic order, the default button, the icon, and what Escape and the title bar's close
// button answer (nothing, for a box that offers no way out but its buttons).
class MessageBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void buttonOrderOnEveryDesktop_data();
    void buttonOrderOnEveryDesktop();
    void unattendedAnswer_data();
    void unattendedAnswer();

private:
    // Filled in while the box is up and read after it has closed. The button list is appended to,
    // so each box needs a fresh one.
    struct Seen {
        bool shown = false;
        QStringList buttons;  // left to right, without access-key marks
        QString defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        QString text;
        bool stayed = false;  // still up after the way out was tried
    };
    // Shows a box, tries the way out ("Escape", "close", "Enter") and, when the box stays up,
    // clicks its last button.
    static int show(int style, const QString& way, Seen& seen);
};

namespace {

// Button texts carry "&" before the access key, and a style may add or move it; "&Yes" and "Yes"
// thus compare equal.
QString plain(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// A desktop whose button rows follow another layout.
class LayoutStyle : public QProxyStyle {
public:
    // The proxy style takes ownership of the Fusion style made here. The layout is held as an int
    // because that is what styleHint returns.
    LayoutStyle(int layout)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), mLayout(layout) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // Only the question about the button row is answered here; all other hints go on to
        // Fusion, so the rows differ in nothing but the layout.
        if (hint == SH_DialogButtonLayout) {
            return mLayout;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    int mLayout;
};

}  // namespace

int MessageBoxTest::show(int style, const QString& way, Seen& seen) {
    // Must be queued before the box is shown, because that call blocks. The record can be captured
    // by reference as it belongs to the caller, who is still waiting when this runs.
    QTimer::singleShot(0, [&seen, way] {
        // With no message box up, the record keeps shown at false, and answers() fails on that
        // before it looks at anything else.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.shown = true;
        QList<QAbstractButton*> buttons = box->buttons();
        // The order of the list need not be the order on screen, so the buttons are sorted by
        // their left edge. Positions are mapped to the box because a button's own x counts from
        // its direct parent.
        std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
        });
        for (QAbstractButton* button : buttons) {
            seen.buttons << plain(button->text());
        }
        if (box->defaultButton() != nullptr) {
            seen.defaultButton = plain(box->defaultButton()->text());
        }
        seen.icon = box->icon();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        if (way == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (way == QLatin1String("close")) {
            box->close();
        } else {
            QTest::keyClick(box, Qt::Key_Return);
        }
        // The key click and close() take effect before they return, so visibility already tells
        // whether the way out worked, although the call that showed the box has not returned yet.
        seen.stayed = box->isVisible();
        // Without this click a box that ignores Escape would stay up and the test would hang.
        // After the sort the last button is the rightmost one.
        if (seen.stayed && !buttons.isEmpty()) {
            buttons.last()->click();
        }
    });
    // The text holds a line break and markup on purpose: answers() expects both back unchanged.
    return MsgBox::Show(QStringLiteral("Line one\r\n<b>two</b>"), style, QStringLiteral("Caption"));
}

void MessageBoxTest::answers_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("escapeAnswer");  // 0: Escape and the close button do nothing
    QTest::addColumn<int>("enterAnswer");
    struct Style {
        const char* name;
        int style;
        QStringList buttons;
        const char* defaultButton;
        QMessageBox::Icon icon;
        int escapeAnswer;
        int enterAnswer;
    };
    using namespace MsgBox;
    // Each style combines a button set with an optional icon and default button. Where there is no
    // Cancel the rows differ: OK alone still answers OK to Escape, while Yes/No and
    // Abort/Retry/Ignore answer nothing. A default button beyond the end of the set falls back to
    // the first.
    const Style styles[] = {
        {"error box",
         AbortRetryIgnore | Critical,
         {"Abort", "Retry", "Ignore"},
         "Abort",
         QMessageBox::Critical,
         0,
         Abort},
        {"OK only", OKOnly | Exclamation, {"OK"}, "OK", QMessageBox::Warning, OK, OK},
        {"OK, Cancel",
         OKCancel | Information,
         {"OK", "Cancel"},
         "OK",
         QMessageBox::Information,
         Cancel,
         OK},
        {"Yes, No, Cancel",
         YesNoCancel | Question,
         {"Yes", "No", "Cancel"},
         "Yes",
         QMessageBox::Question,
         Cancel,
         Yes},
        {"Yes, No, Cancel, second default",
         YesNoCancel | DefaultButton2,
         {"Yes", "No", "Cancel"},
         "No",
         QMessageBox::NoIcon,
         Cancel,
         No},
        {"Yes, No", YesNo | Question, {"Yes", "No"}, "Yes", QMessageBox::Question, 0, Yes},
        {"Yes, No, third default beyond the buttons",
         YesNo | DefaultButton3,
         {"Yes", "No"},
         "Yes",
         QMessageBox::NoIcon,
         0,
         Yes},
        {"Retry, Cancel",
         RetryCancel | Critical | DefaultButton2,
         {"Retry", "Cancel"},
         "Cancel",
         QMessageBox::Critical,
         Cancel,
         Cancel},
    };
    // A value must have exactly the type of its column, so the icon is passed as an int.
    for (const Style& s : styles) {
        QTest::newRow(s.name) << s.style << s.buttons << s.defaultButton << int(s.icon)
                              << s.escapeAnswer << s.enterAnswer;
    }
}

void MessageBoxTest::answers() {
    QFETCH(int, style);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(int, icon);
    QFETCH(int, escapeAnswer);
    QFETCH(int, enterAnswer);
    // Indexed by the button set, the low three bits of the style; the mask drops the icon and
    // default-button bits. For the error box the index is 2, which gives Ignore, its rightmost
    // button.
    const QList<int> lastAnswer = {MsgBox::OK,     MsgBox::Cancel, MsgBox::Ignore,
                                   MsgBox::Cancel, MsgBox::No,     MsgBox::Cancel};
    // Each row shows three boxes, one per way out, each with its own record.
    for (const QString& way :
         {QStringLiteral("Escape"), QStringLiteral("close"), QStringLiteral("Enter")}) {
        Seen seen;
        const int answer = show(style, way, seen);
        QVERIFY2(seen.shown, qPrintable(way));
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultButton, defaultButton);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.caption, QStringLiteral("Caption"));
        QCOMPARE(seen.text, QStringLiteral("Line one\r\n<b>two</b>"));
        // Enter presses the default button, so it closes even the boxes that Escape cannot.
        if (way == QLatin1String("Enter")) {
            QCOMPARE(seen.stayed, false);
            QCOMPARE(answer, enterAnswer);
        } else if (escapeAnswer == 0) {
            // The box stayed up; its last button then answered.
            QVERIFY2(seen.stayed, qPrintable(way));
            QCOMPARE(answer, lastAnswer.at(style & 7));
        } else {
            QVERIFY2(!seen.stayed, qPrintable(way));
            QCOMPARE(answer, escapeAnswer);
        }
    }
}

void MessageBoxTest::buttonOrderOnEveryDesktop_data() {
    QTest::addColumn<int>("layout");
    QTest::newRow("Windows") << int(QDialogButtonBox::WinLayout);
    QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
    QTest::newRow("GNOME") << int(QDialogButtonBox::GnomeLayout);
    QTest::newRow("macOS") << int(QDialogButtonBox::MacLayout);
    QTest::newRow("Android") << int(QDialogButtonBox::AndroidLayout);
}

void MessageBoxTest::buttonOrderOnEveryDesktop() {
    QFETCH(int, layout);
    // Setting a new application style deletes the old one, so its name is kept, not a pointer, and
    // the style is made anew afterwards.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new LayoutStyle(layout));
    Seen error;
    Seen question;
    (void)show(MsgBox::AbortRetryIgnore | MsgBox::Critical, QStringLiteral("Enter"), error);
    (void)show(MsgBox::YesNoCancel, QStringLiteral("Enter"), question);
    // Put back before the comparisons: a failed QCOMPARE leaves the function at once, and later
    // tests would then run with the changed layout.
    QApplication::setStyle(QStyleFactory::create(before));
    QCOMPARE(error.buttons, (QStringList{"Abort", "Retry", "Ignore"}));
    QCOMPARE(question.buttons, (QStringList{"Yes", "No", "Cancel"}));
}

// With nobody to ask, the answer must be one the box offers, and for a run-time error the one
// that lets the step in hand end; the icon and default-button bits must not change it.
void MessageBoxTest::unattendedAnswer_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    // In these rows a set that has Cancel answers Cancel, OK alone can only answer OK, and the
    // error box answers Ignore.
    QTest::newRow("OK alone") << int(MsgBox::OKOnly | MsgBox::Exclamation) << int(MsgBox::OK);
    QTest::newRow("OK and Cancel") << int(MsgBox::OKCancel) << int(MsgBox::Cancel);
    QTest::newRow("run-time error")
        << int(MsgBox::AbortRetryIgnore | MsgBox::Critical | MsgBox::DefaultButton3)
        << int(MsgBox::Ignore);
    QTest::newRow("Yes, No and Cancel")
        << int(MsgBox::YesNoCancel | MsgBox::Question) << int(MsgBox::Cancel);
    QTest::newRow("Retry and Cancel") << int(MsgBox::RetryCancel) << int(MsgBox::Cancel);
}

void MessageBoxTest::unattendedAnswer() {
    QFETCH(int, style);
    QFETCH(int, answer);
    QCOMPARE(MsgBox::UnattendedAnswer(style), answer);
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
