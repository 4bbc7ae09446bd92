/*
 * Runs the main window with a translator that wraps each source text in guillemets, and checks
 * that the texts on show are wrapped while menus, modes and results work as before. The translator
 * is installed once, before the first test, and removed after the last. Each test then builds its
 * own WindowFixture, so the window's texts are already looked up through the translator when it is
 * constructed. Expected texts are built with the same wrapping, from the source texts.
 */
#include "tests/document/WindowFixture.h"
#include "tests/support/WorkedExample.h"

#include "platform/TextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// The main window under a translation that changes every text it is asked for: the texts
// change, the behaviour that tells controls apart by their captions and the numbers do not.
class TranslatedWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void textsAreTranslated_data();
    void textsAreTranslated();
    void menusAreToldApartByTheirTranslatedCaptions();
    void modesFollowTheTranslatedCaptions();
    void numbersStayAsTheyAre();
};

namespace {

// Puts every text between guillemets, so that a translated text is seen at once.
class MarkingTranslator : public QTranslator {
public:
    // Context, disambiguation and plural count are ignored, so no lookup falls through to the
    // source text. A %1 inside the source text survives the wrapping and can still be filled by
    // the caller.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QStringLiteral("\u00ab%1\u00bb").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator with no messages loaded counts as empty, and installTranslator returns false
    // for an empty one, which would fail initTestCase.
    bool isEmpty() const override { return false; }
};

// The application keeps only a pointer to it, so it has to live until cleanupTestCase removes it.
MarkingTranslator gTranslator;

QString marked(const char* text) {
    return QStringLiteral("\u00ab%1\u00bb").arg(QString::fromUtf8(text));
}

}  // namespace

void TranslatedWindowTest::initTestCase() {
    QVERIFY(QCoreApplication::installTranslator(&gTranslator));
}

void TranslatedWindowTest::cleanupTestCase() {
    QCoreApplication::removeTranslator(&gTranslator);
}

void TranslatedWindowTest::textsAreTranslated_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    QTest::newRow("menu") << "File menu" << marked("&File");
    QTest::newRow("menu item") << "Save As" << marked("Save &As...");
    QTest::newRow("caption of a box") << "caption of txtBOX(7)" << marked("1st measurement:");
    QTest::newRow("button") << "hub button" << marked("F&ront");
    QTest::newRow("status") << "status" << marked("No Errors in calculations");
    // The name is put together from three translated pieces, so the marks nest: "Left %1" takes
    // the marked caption, and the result and the marked unit fill "%1, %2". This gives ««Left
    // «Spoke tension:»», «kilograms»».
    QTest::newRow("accessible name")
        << "name of txtBOX(9)"
        << marked("%1, %2").arg(marked("Left %1").arg(marked("Spoke tension:")),
                                marked("kilograms"));
}

// Each row builds the whole table and compares one entry. A name missing from the table gives an
// empty text and so fails.
void TranslatedWindowTest::textsAreTranslated() {
    QFETCH(QString, what);
    QFETCH(QString, expected);
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    fixture.typeWorkedExample();
    const QHash<QString, QString> shown = {
        {"File menu", f.mnuMAIN(MainMenu::File)->title()},
        {"Save As", f.mnuFILE(FileItem::SaveAs)->text()},
        {"caption of txtBOX(7)", f.inputCaption(7)},
        {"hub button", f.cmdHUB()->text()},
        {"status", f.statusText()},
        {"name of txtBOX(9)", f.txtBOX(9)->widget()->accessibleName()},
    };
    QCOMPARE(shown.value(what), expected);
}

// The click handlers are called directly, since they set which items are enabled when a menu
// opens. Save must follow the changed state, and Select All must follow whether the focus is on a
// text box or on a button.
void TranslatedWindowTest::menusAreToldApartByTheirTranslatedCaptions() {
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    f.mnuMAIN_Click(MainMenu::File);
    QVERIFY(!f.mnuFILE(FileItem::Save)->isEnabled());
    fixture.typeInto(2, QStringLiteral("44"));
    f.mnuMAIN_Click(MainMenu::File);
    QVERIFY(f.mnuFILE(FileItem::Save)->isEnabled());
    fixture.focusResult(0);
    f.mnuMAIN_Click(MainMenu::Edit);
    QVERIFY(f.mnuEDIT(EditItem::SelectAll)->isEnabled());
    fixture.focus(f.cmdHUB());
    f.mnuMAIN_Click(MainMenu::Edit);
    QVERIFY(!f.mnuEDIT(EditItem::SelectAll)->isEnabled());
}

// The rim button is pressed twice, so the mode has to be recognised from either of its translated
// captions.
void TranslatedWindowTest::modesFollowTheTranslatedCaptions() {
    WindowFixture fixture;
    frmLacewright& f = fixture.form();
    QVERIFY(f.pHub());
    f.cmdHUB_Click();
    QVERIFY(!f.pHub());
    QCOMPARE(f.cmdHUB()->text(), marked("&Rear"));
    QVERIFY(!f.pRim());
    f.cmdRIM_Click();
    QVERIFY(f.pRim());
    QCOMPARE(f.inputCaption(8), marked("Circumference:"));
    f.cmdRIM_Click();
    QVERIFY(!f.pRim());
}

void TranslatedWindowTest::numbersStayAsTheyAre() {
    WindowFixture fixture;
    fixture.typeWorkedExample();
    QCOMPARE(fixture.results(), WorkedExample::Results.join(QLatin1Char(' ')));
}

QTEST_MAIN(TranslatedWindowTest)
#include "TranslatedWindowTest.moc"
