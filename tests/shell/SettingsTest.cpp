/*
 * Tests how stored setting texts become numbers, how a window's centred edge is worked out, and
 * how settings are written and read back. The conversion and centring tests are tables: each _data
 * function adds rows, and its partner runs once per row with the values fetched by column name.
 * The tests that touch the store or the program folder first create a private environment.
 */
#include "shell/WindowSettings.h"

#include "platform/RuntimeError.h"
#include "tests/support/TestSupport.h"

#include <QTest>

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeNumbers_data();
    void wholeNumbers();
    void conversionErrors_data();
    void conversionErrors();
    void centredEdge_data();
    void centredEdge();
    void storeRoundTripUnderSettings();
    void defaultLastFileIsUntitledInProgramFolder();
};

void SettingsTest::wholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<long>("expected");
    QTest::newRow("plain") << "1234" << 1234L;
    QTest::newRow("blanks around") << "  42 " << 42L;
    QTest::newRow("negative") << "-3" << -3L;
    QTest::newRow("fraction rounds") << "7.6" << 8L;
    // A half goes to the even neighbour, so 2.5 gives 2 while 3.5 in the next row gives 4; plain
    // rounding up would give 3 for the first.
    QTest::newRow("half rounds to even, down") << "2.5" << 2L;
    QTest::newRow("half rounds to even, up") << "3.5" << 4L;
    QTest::newRow("exponent") << "1e3" << 1000L;
    // 57600 is above 32767, so this row fails if the conversion ever passes through a 16-bit
    // value.
    QTest::newRow("large screen position") << "57600" << 57600L;
}

void SettingsTest::wholeNumbers() {
    QFETCH(QString, text);
    QFETCH(long, expected);
    QCOMPARE(WindowSettings::ToLong(text), expected);
}

void SettingsTest::conversionErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asShort");
    QTest::addColumn<long>("error");
    QTest::newRow("letters") << "abc" << false << RuntimeErrors::TypeMismatch;
    QTest::newRow("empty") << "" << false << RuntimeErrors::TypeMismatch;
    QTest::newRow("number then letters") << "12px" << false << RuntimeErrors::TypeMismatch;
    QTest::newRow("comma decimal") << "1,5" << true << RuntimeErrors::TypeMismatch;
    QTest::newRow("not finite") << "inf" << true << RuntimeErrors::TypeMismatch;
    QTest::newRow("16-bit overflow") << "32768" << true << RuntimeErrors::Overflow;
    // 32767.5 rounds to the even 32768, one more than 16 bits can hold, so the range has to be
    // checked after rounding.
    QTest::newRow("16-bit overflow by rounding") << "32767.5" << true << RuntimeErrors::Overflow;
    // One above the 32-bit maximum of 2147483647. It must be refused even where the compiler's
    // long has 64 bits and could hold it.
    QTest::newRow("32-bit overflow") << "2147483648" << false << RuntimeErrors::Overflow;
}

void SettingsTest::conversionErrors() {
    QFETCH(QString, text);
    QFETCH(bool, asShort);
    QFETCH(long, error);
    try {
        if (asShort) {
            WindowSettings::ToShort(text);
        } else {
            WindowSettings::ToLong(text);
        }
        // Reached only when the conversion returned normally; without it, a text that is wrongly
        // accepted would pass the test.
        QFAIL("no run-time error");
    } catch (const RuntimeError& raised) {
        QCOMPARE(raised.number(), error);
    }
}

void SettingsTest::centredEdge_data() {
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("window");
    QTest::addColumn<long>("expected");
    QTest::newRow("even difference") << 15360.0 << 9045.0 + 315.0 << 3000L;
    // 15360 - 9045 = 6315, and half of that is 3157.5, which is cut to 3157.
    QTest::newRow("odd difference drops the remainder") << 15360.0 << 9045.0 << 3157L;
    // 100.6 becomes 101 first, and the whole-number half of 101 is 50.
    QTest::newRow("fraction rounded first") << 100.6 << 0.0 << 50L;
    // The difference is -45 and its half -22.5; cutting toward zero gives -22, where rounding down
    // would give -23.
    QTest::newRow("window larger than the screen") << 9000.0 << 9045.0 << -22L;
}

void SettingsTest::centredEdge() {
    QFETCH(double, screen);
    QFETCH(double, window);
    QFETCH(long, expected);
    QCOMPARE(WindowSettings::CentredEdge(screen, window), expected);
}

void SettingsTest::storeRoundTripUnderSettings() {
    TestSupport::Environment environment;
    QCOMPARE(WindowSettings::Read(WindowSettings::kLastFile, QStringLiteral("none")),
             QStringLiteral("none"));
    WindowSettings::Write(WindowSettings::kLastFile, QStringLiteral("/shop/a b.lwd"));
    QCOMPARE(WindowSettings::Read(WindowSettings::kLastFile, QStringLiteral("none")),
             QStringLiteral("/shop/a b.lwd"));
    // Reads the file itself, past the settings interface, to see the section name on disk. A file
    // that cannot be opened gives an empty array, which fails the check below.
    const QByteArray stored = [&] {
        QFile file(environment.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(stored.contains("[Settings]"));
}

void SettingsTest::defaultLastFileIsUntitledInProgramFolder() {
    TestSupport::Environment environment;
    QCOMPARE(WindowSettings::DefaultLastFile(), environment.path(QStringLiteral("untitled.lwd")));
}

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
