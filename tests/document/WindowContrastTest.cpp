/*
 * Checks that the texts of the main window stand out from their backgrounds under several colour
 * schemes. Each row sets an application palette, opens a filled window and judges the widgets in
 * two passes: first by the colour pairs in their palettes, then by grabbing the window and
 * counting pixels with each tab page in front. Failures from both passes are gathered in one list,
 * so a single run names each unreadable text. The original palette is put back after each row, and
 * a separate test covers the status line in its error and success colours.
 */
#include "tests/document/WindowFixture.h"

#include "platform/Contrast.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/TextBox.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <optional>

// Every text of the main window against its own background, under light and dark desktop
// schemes: worked out from the widgets' palettes, and measured on the pixels they paint.
class WindowContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyTextReads_data();
    void everyTextReads();
    void statusReadsInBothStates();

private:
    // Taken once the Fusion style is set, and restored by cleanup so that no scheme leaks into the
    // next row.
    QPalette mOriginal;
};

namespace {

// A scheme with every colour set, so that the application takes it whole.
QPalette explicitly(const QPalette& scheme) {
    // A palette records which roles were set on it; copying each colour with setColor marks the
    // role as set even where the source only inherited it.
    QPalette palette;
    for (int group = QPalette::Active; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, scheme.color(g, r));
        }
    }
    return palette;
}

// Setting a role without naming a group writes the active, inactive and disabled colours alike.
QPalette darkScheme() {
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(235, 235, 235);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return palette;
}

// A dark scheme whose selection colour is a pale yellow that its own white text cannot stand on.
QPalette darkWithPaleHighlight() {
    // Only the two selection roles differ from the plain dark scheme, so a failure in this row
    // alone points to the use of the selection colours.
    QPalette palette = darkScheme();
    palette.setColor(QPalette::Highlight, QColor(255, 214, 10));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QString describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text);
}

// Other kinds of widget give an empty text, which the pixel pass takes as a reason to skip them.
QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    return {};
}

// The text colour and the colour behind it, as the widget's palette has them. A label that
// paints no background of its own over a diagram stands on the diagram's paper.
std::optional<std::pair<QColor, QColor>> inkAndGround(const QWidget* widget,
                                                      const QList<QWidget*>& diagramPages) {
    // No value means that the palette cannot settle the matter, and the caller skips the widget.
    // The active group is read whatever the window's state, so the outcome does not depend on
    // focus.
    const QPalette& p = widget->palette();
    const auto pair = [&p](QPalette::ColorRole ink, QPalette::ColorRole ground) {
        return std::make_pair(p.color(QPalette::Active, ink), p.color(QPalette::Active, ground));
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        if (label->autoFillBackground()) {
            return pair(QPalette::WindowText, QPalette::Window);
        }
        // Only a direct child of a diagram page counts; a label nested deeper is left to the pixel
        // pass.
        if (diagramPages.contains(label->parentWidget())) {
            return std::make_pair(p.color(QPalette::Active, QPalette::WindowText), Pictures::Paper);
        }
        // What else a transparent label stands on (a style's tinted panel) is for the pixels
        // to tell.
        return std::nullopt;
    }
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)) {
        return pair(QPalette::Text, QPalette::Base);
    }
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QPushButton*>(widget)) {
        return pair(QPalette::ButtonText, QPalette::Button);
    }
    if (qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QTabBar*>(widget)) {
        return pair(QPalette::WindowText, QPalette::Window);
    }
    return std::nullopt;
}

// Starting at -1 lets the first entry win over nothing. Between equal counts the winner depends on
// the hash's order, and an empty table gives black.
QColor mostCommon(const QHash<QRgb, int>& counts) {
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// Measures a text on the screen: the background is the commonest colour inside the widget,
// the ink the commonest colour that is not the background and goes when the widget is hidden.
// A text that leaves no such pixel cannot be seen at all.
QString measure(QWidget* window, QWidget* widget) {
    // The window is grabbed with and without the widget; whatever differs between the two images
    // was painted by the widget. Showing it again restores the window for the next measurement.
    const QImage shown = window->grab().toImage();
    widget->hide();
    const QImage hidden = window->grab().toImage();
    widget->show();
    const bool framed =
        qobject_cast<QLineEdit*>(widget) != nullptr && static_cast<QLineEdit*>(widget)->hasFrame();
    // A frame disappears with its widget too and would be counted as ink, so framed edits lose
    // three pixels on each side. A 40 by 20 edit is measured on 34 by 14.
    const int inset = framed ? 3 : 1;
    // The position is mapped to the window because the images show the whole window. Clipping to
    // the image keeps the pixel reads below in range.
    const QRect area = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())
                           .adjusted(inset, inset, -inset, -inset)
                           .intersected(shown.rect());
    QHash<QRgb, int> grounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++grounds[shown.pixel(x, y)];
        }
    }
    const QColor ground = mostCommon(grounds);
    QHash<QRgb, int> inks;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // Both conditions are needed. A label that fills its own background changes all over
            // when hidden, so its ground colour must be left out; behind a transparent label,
            // diagram lines stay in both images and must not pass for ink.
            if (pixel != hidden.pixel(x, y) && pixel != ground.rgb()) {
                ++inks[pixel];
            }
        }
    }
    const QString what = describe(widget, shownText(widget));
    // This also catches text painted in exactly the background colour, for which no ratio could be
    // worked out.
    if (inks.isEmpty()) {
        return what + QStringLiteral(": no text to be seen on ") + ground.name();
    }
    // This relies on glyphs drawn without antialiasing; blended edge pixels would spread the ink
    // over many colours and could outvote the real one.
    const QColor ink = mostCommon(inks);
    const double ratio = Contrast::Ratio(ink, ground);
    if (ratio < Contrast::Readable) {
        return QStringLiteral("%1: %2 on %3 is %4:1 on the screen")
            .arg(what, ink.name(), ground.name())
            .arg(ratio, 0, 'f', 2);
    }
    // An empty answer means the text is readable; the caller collects only the others.
    return {};
}

}  // namespace

// Fusion draws from the palette on each platform, while a native style may use colours of its own.
// The style is set first because the palette saved next can depend on it.
void WindowContrastTest::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    mOriginal = explicitly(QApplication::palette());
}

void WindowContrastTest::cleanup() {
    QApplication::setPalette(mOriginal);
}

void WindowContrastTest::everyTextReads_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<bool>("changedWhileOpen");
    const QPalette light = explicitly(QApplication::style()->standardPalette());
    QTest::newRow("light Fusion scheme") << light << false;
    QTest::newRow("dark scheme at start") << darkScheme() << false;
    QTest::newRow("dark scheme chosen while the window is open") << darkScheme() << true;
    QTest::newRow("dark scheme with a pale selection colour") << darkWithPaleHighlight() << false;
    QTest::newRow("back to light while the window is open") << light << true;
}

void WindowContrastTest::everyTextReads() {
    QFETCH(QPalette, scheme);
    QFETCH(bool, changedWhileOpen);
    // The starting scheme is the opposite of the row's. The dark window colour (53, 53, 53) has
    // lightness 53, below 128, so that row opens light; a light scheme opens dark.
    if (changedWhileOpen) {
        // The window opens under the other scheme first.
        QApplication::setPalette(scheme.color(QPalette::Window).lightness() < 128
                                     ? explicitly(QApplication::style()->standardPalette())
                                     : darkScheme());
    } else {
        QApplication::setPalette(scheme);
    }
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    fixture.typeWorkedExample();
    if (changedWhileOpen) {
        // The open window has to adopt the new palette by itself; processing events delivers what
        // the change has queued before colours are read.
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
    }
    // One colour per glyph pixel, so that the ink measured is the ink painted; no selection
    // shown in the colours of the scheme's own pair.
    f.vsiLacewright()->tabBar()->setFocus();
    for (QLineEdit* edit : f.findChildren<QLineEdit*>()) {
        edit->deselect();
    }
    // The font is changed widget by widget, starting from each one's own, so that sizes and bold
    // type stay as they are.
    for (QWidget* widget : f.findChildren<QWidget*>()) {
        QFont font = widget->font();
        font.setStyleStrategy(QFont::NoAntialias);
        widget->setFont(font);
    }
    const QList<QWidget*> diagramPages = {f.vseLACEWRIGHT(1), f.vseLACEWRIGHT(2)};

    QStringList failures;
    int checked = 0;
    // Palettes can be read without painting, so this pass covers the widgets on hidden pages too.
    for (QWidget* widget : f.findChildren<QWidget*>()) {
        const auto colours = inkAndGround(widget, diagramPages);
        if (!colours) {
            continue;
        }
        ++checked;
        const double ratio = Contrast::Ratio(colours->first, colours->second);
        if (ratio < Contrast::Readable) {
            failures << QStringLiteral("%1: %2 on %3 is %4:1 in its palette")
                            .arg(describe(widget, shownText(widget)), colours->first.name(),
                                 colours->second.name())
                            .arg(ratio, 0, 'f', 2);
        }
    }
    // Guards against passing with nothing checked, for example if the widgets were no longer found
    // or recognised.
    QVERIFY(checked > 30);

    int measured = 0;
    // A page's widgets are visible only while it is in front. Texts outside the tabs are visible
    // throughout and are measured once for each page.
    for (int page = 0; page < 3; ++page) {
        f.vsiLacewright()->setCurrentIndex(page);
        for (QWidget* widget : f.findChildren<QWidget*>()) {
            if ((qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget)) &&
                widget->isVisible() && !shownText(widget).isEmpty()) {
                ++measured;
                const QString failure = measure(&f, widget);
                if (!failure.isEmpty()) {
                    failures << failure;
                }
            }
        }
    }
    QVERIFY(measured > 40);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void WindowContrastTest::statusReadsInBothStates() {
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    // The error comes first because the wheel is still empty; typing the worked example then
    // replaces the 999 and leads to success in the same window.
    for (bool failed : {true, false}) {
        if (failed) {
            fixture.typeInto(4, QStringLiteral("999"));
        } else {
            fixture.typeWorkedExample();
        }
        // One comparison serves both states: the ground must differ from green after a failure and
        // be exactly green after a success.
        QCOMPARE(f.lblERROR()->palette().color(QPalette::Window) != QColor(0, 128, 0), failed);
        const QPalette& p = f.lblERROR()->palette();
        QVERIFY2(Contrast::Ratio(p.color(QPalette::WindowText), p.color(QPalette::Window)) >=
                     Contrast::Readable,
                 qPrintable(f.lblERROR()->text()));
    }
}

QTEST_MAIN(WindowContrastTest)
#include "WindowContrastTest.moc"
