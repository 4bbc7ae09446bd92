/*
 * Compares formatted texts with fixed strings and checks that stored settings can be read back.
 * The version and processor texts are built from the numbers passed in, so the tables can cover
 * machines other than the one running the test. The settings test depends on its order: it reads a
 * missing value, saves, and then reads again.
 */
#include "platform/SettingsStore.h"
#include "platform/VersionText.h"
#include "tests/support/TestSupport.h"

#include <QTest>

class VersionAndSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void versionText_data();
    void versionText();
    void processorInfo_data();
    void processorInfo();
    void settingsRoundTrip();
};

void VersionAndSettingsTest::versionText_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("expected");
    // The minor number is padded to two digits and the revision to three, while the major stays as
    // it is: 9 and 3 become 09 and 003. The widths are minimums, so 123 and 1000 in the later rows
    // are not cut.
    QTest::newRow("this program") << 96 << 9 << 3 << "version 96.09.003";
    QTest::newRow("padding") << 1 << 2 << 3 << "version 1.02.003";
    QTest::newRow("wide minor") << 1 << 123 << 45 << "version 1.123.045";
    QTest::newRow("wide revision") << 2 << 10 << 1000 << "version 2.10.1000";
}

void VersionAndSettingsTest::versionText() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, expected);
    QCOMPARE(modUtility::VersionText(major, minor, revision), expected);
}

void VersionAndSettingsTest::processorInfo_data() {
    QTest::addColumn<int>("architecture");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("processors");
    QTest::addColumn<QString>("expected");
    QTest::newRow("intel pentium")
        << 0 << 586 << 1 << "Intel Pentium Microprocessor\r\nMemory Pagesize: 4096";
    // The line with the number of CPUs appears only when there is more than one, and has no blank
    // after the colon.
    QTest::newRow("intel 486 two cpus")
        << 0 << 486 << 2 << "Intel 486 Microprocessor\r\nNumber of CPUs:2\r\nMemory Pagesize: 4096";
    // A type without a name leaves its place empty, hence the two blanks in a row.
    QTest::newRow("intel unknown type")
        << 0 << 686 << 1 << "Intel  Microprocessor\r\nMemory Pagesize: 4096";
    QTest::newRow("intel 386") << 0 << 386 << 1
                               << "Intel 386 Microprocessor\r\nMemory Pagesize: 4096";
    QTest::newRow("mips") << 1 << 4000 << 1 << "MIPS R4000 Microprocessor\r\nMemory Pagesize: 4096";
    QTest::newRow("alpha")
        << 2 << 21064 << 4
        << "ALPHA 21064 Microprocessor\r\nNumber of CPUs:4\r\nMemory Pagesize: 4096";
    // For PowerPC the type is ignored: 586 adds no "Pentium" here.
    QTest::newRow("powerpc any type")
        << 3 << 586 << 1 << "PowerPC Microprocessor\r\nMemory Pagesize: 4096";
    QTest::newRow("unknown architecture")
        << -1 << 586 << 1 << "UNKNOWN Microprocessor\r\nMemory Pagesize: 4096";
    // An architecture outside the known ones, other than -1, yields the bare type name with
    // neither maker nor "Microprocessor".
    QTest::newRow("other architecture keeps the type")
        << 9 << 586 << 1 << "Pentium\r\nMemory Pagesize: 4096";
}

void VersionAndSettingsTest::processorInfo() {
    QFETCH(int, architecture);
    QFETCH(int, type);
    QFETCH(int, processors);
    QFETCH(QString, expected);
    // The page size is the same for all rows, as each expected text ends with 4096.
    QCOMPARE(modUtility::ProcessorInfo(architecture, type, processors, 4096), expected);
}

void VersionAndSettingsTest::settingsRoundTrip() {
    // Declared first so that it is in place before the first settings call and lasts until the
    // final check.
    TestSupport::Environment environment;
    const QString app = QStringLiteral("Lacewright");
    const QString section = QStringLiteral("Settings");
    // The default comes back only while nothing is stored, so a value left from an earlier run
    // would show up here.
    QCOMPARE(SettingsStore::GetSetting(app, section, "Decimal Places", "1"), QStringLiteral("1"));
    SettingsStore::SaveSetting(app, section, "Decimal Places", "3");
    // Blanks, commas and slashes can have a meaning of their own in a settings file; the path must
    // come back whole.
    SettingsStore::SaveSetting(app, section, "Last File", "/a b/c,d.lwd");
    // Asks with the same default as before, so "3" can only have come from the store.
    QCOMPARE(SettingsStore::GetSetting(app, section, "Decimal Places", "1"), QStringLiteral("3"));
    QCOMPARE(SettingsStore::GetSetting(app, section, "Last File", ""),
             QStringLiteral("/a b/c,d.lwd"));
}

// No widgets are used, so the test runs without a graphical application.
QTEST_GUILESS_MAIN(VersionAndSettingsTest)
#include "VersionAndSettingsTest.moc"
