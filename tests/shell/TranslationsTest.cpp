/*
 * Checks that catalogues are found for German locales, and that a German default locale changes
 * neither the numbers shown nor the file written. Each test installs translators and keeps them in
 * gFound; cleanup takes them out of the application and puts back the default locale saved by
 * init, so that no test runs in another's language. The second test drives the real window through
 * load, calculation and save.
 */
#include "tests/shell/ShellFixture.h"

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

namespace {

// Translators the current test installed. This list owns them: removeTranslators deletes them, so
// a test must not delete one itself.
QList<QTranslator*> gFound;
QLocale gDefault;

void removeTranslators() {
    for (QTranslator* translator : gFound) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Without this, a later cleanup whose test had installed nothing would delete the same
    // translators twice.
    gFound.clear();
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void catalogues_data();
    void catalogues();
    void germanLocaleKeepsNumbersAndFiles();
};

void TranslationsTest::init() {
    gDefault = QLocale();
}

// Qt Test runs this after each data row, also when a check failed and left the test early.
void TranslationsTest::cleanup() {
    removeTranslators();
    QLocale::setDefault(gDefault);
}

void TranslationsTest::catalogues_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("programCatalogue");
    QTest::addColumn<QString>("ctrlKey");  // Qt's own name of the Ctrl key in that language
    QTest::newRow("German") << "de_DE" << true << "Strg";
    QTest::newRow("Austrian German takes the German catalogues") << "de_AT" << true << "Strg";
    QTest::newRow("English needs no catalogue of ours") << "en_US" << false << "Ctrl";
}

void TranslationsTest::catalogues() {
    QFETCH(QString, locale);
    QFETCH(bool, programCatalogue);
    QFETCH(QString, ctrlKey);
    gFound = modMain::InstallTranslations(QLocale(locale));
    bool ours = false;
    for (const QTranslator* translator : gFound) {
        ours = ours || translator->filePath().startsWith(QLatin1String(":/i18n/lacewright_"));
    }
    QCOMPARE(ours, programCatalogue);
    // With no translation found, translate returns the source text, which is what the English row
    // expects.
    QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), ctrlKey);
}

// Texts may change with the language; the numbers shown and the file written never do.
void TranslationsTest::germanLocaleKeepsNumbersAndFiles() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    gFound = modMain::InstallTranslations(QLocale());
    QVERIFY(!gFound.isEmpty());
    ShellFixture fixture;
    fixture.store(QStringLiteral("Decimal Places"), QStringLiteral("2"));
    const QString path =
        fixture.writeWheel(QStringLiteral("front.lwd"), QStringLiteral("Vorderrad"));
    fixture.loadAndShow(path);
    frmLacewright& f = fixture.form();
    QCOMPARE(f.inputText(4), QStringLiteral("17.50"));
    QCOMPARE(f.inputText(7), QStringLiteral("595.00"));
    for (int index = 0; index <= 10; ++index) {
        // The comma is the German decimal separator, so one in a result would mean that the locale
        // had reached the number format.
        const QString result = f.resultText(index);
        QVERIFY2(result.contains(QLatin1Char('.')) && !result.contains(QLatin1Char(',')),
                 qPrintable(result));
    }
    QCOMPARE(f.resultText(6), QStringLiteral("596.00"));
    const QString copy = fixture.environment().path(QStringLiteral("copy.lwd"));
    f.subSaveFile(copy);
    QCOMPARE(fixture.environment().readFile(QStringLiteral("copy.lwd")),
             WheelLine(QStringLiteral("Vorderrad")));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
