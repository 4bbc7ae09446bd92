/*
 * Pins down how texts become numbers and numbers become texts: reading the number at the start of
 * a text, deciding whether a whole text is a number, writing with a fixed count of decimals, and
 * writing the shortest plain digits. Qt Test runs a slot ending in _data first and then calls its
 * namesake once for each row, which fetches its columns by name. What PlainNumber writes is also
 * fed to LeadingNumber, so the two directions are held to each other. The only shared state is the
 * default locale, which one test changes and puts back.
 */
#include "document/NumberText.h"
#include "platform/RuntimeError.h"

#include <QLocale>
#include <QTest>

#include <limits>

class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberOverflow_data();
    void leadingNumberOverflow();
    void readsAsNumber_data();
    void readsAsNumber();
    void formatNumber_data();
    void formatNumber();
    void formatIgnoresLocale();
    void formatRefusesInfinity();
    void plainNumber_data();
    void plainNumber();
    void plainNumberReadsBack_data();
    void plainNumberReadsBack();
};

// Reading stops at the first character that cannot continue the number, and a text that does not
// start with one gives 0 instead of an error. An exponent counts only when digits follow it, so
// "12e+x" falls back to 12. D is an exponent letter as well: "3D2" is 3 * 10^2 = 300.
void NumberTextTest::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone period") << "." << 0.0;
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("decimal") << "12.5" << 12.5;
    QTest::newRow("second period ends it") << "1.2.3" << 1.2;
    QTest::newRow("unit after it") << "45mm" << 45.0;
    QTest::newRow("pasted with unit") << "12.5kg" << 12.5;
    QTest::newRow("leading blanks") << "  7" << 7.0;
    QTest::newRow("tab and line feed") << "\t\n3" << 3.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("sign and period") << "-." << 0.0;
    QTest::newRow("leading period") << ".25" << 0.25;
    QTest::newRow("trailing period") << "8." << 8.0;
    QTest::newRow("exponent") << "1.5E2" << 150.0;
    QTest::newRow("small e") << "2e3" << 2000.0;
    QTest::newRow("D exponent") << "3D2" << 300.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("exponent without digits") << "12e" << 12.0;
    QTest::newRow("exponent sign without digits") << "12e+x" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("blank inside the digits ends it") << "1 2" << 1.0;
    QTest::newRow("radix prefix reads as nothing") << "&H10" << 0.0;
    QTest::newRow("comma is no decimal point") << "12,5" << 12.0;
    // Underflow is no error: the value sinks to 0, while a value too large to hold raises one.
    QTest::newRow("too small to hold") << "1e-999" << 0.0;
    // A mantissa of zero stays zero, so the size of the exponent alone must not count as an
    // overflow.
    QTest::newRow("zero with a huge exponent") << "0e99999999" << 0.0;
    QTest::newRow("many leading zeros") << QString(500, QLatin1Char('0')) + "42" << 42.0;
    // The literal is split because a hex escape swallows every hex digit after it: in one piece,
    // the 5 would join the 02 and give the single character 0x25.
    QTest::newRow("control characters") << QStringLiteral(
                                               "\x01\x02"
                                               "5")
                                        << 0.0;
}

// QCOMPARE allows doubles a tiny relative difference, but where 0.0 is expected only zero passes.
void NumberTextTest::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(LeadingNumber(text), value);
}

// Each text exceeds the largest double, about 1.8e308, in its own way: by its exponent, by an
// exponent too long for a 64-bit integer, below zero with a D, and by its digits alone.
void NumberTextTest::leadingNumberOverflow_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("huge exponent") << "1e999";
    QTest::newRow("exponent with many digits") << "1e99999999999999999999";
    QTest::newRow("negative huge") << "-2D400";
    QTest::newRow("ten thousand digits") << QString(10000, QLatin1Char('9'));
}

// The call must leave by the exception; coming back from it with a value is the failure.
void NumberTextTest::leadingNumberOverflow() {
    QFETCH(QString, text);
    try {
        LeadingNumber(text);
        QFAIL("no overflow");
    } catch (const RuntimeError& error) {
        QCOMPARE(error.number(), RuntimeErrors::Overflow);
        QCOMPARE(error.description(), QStringLiteral("Overflow"));
    }
}

// Here the whole text has to be a number, apart from blanks around it: "12.5kg" gives 12.5 as a
// leading number but is refused here. A value too large gives false and does not throw.
void NumberTextTest::readsAsNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("whole") << "12" << true;
    QTest::newRow("blanks around") << " 12.5 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("lone period") << "." << false;
    QTest::newRow("unit after it") << "12.5kg" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("too large to hold") << "1e999" << false;
    QTest::newRow("exponent") << "1e3" << true;
}

void NumberTextTest::readsAsNumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(ReadsAsNumber(text), number);
}

// The zeros after the point in the format set the count of decimals. Halves round away from zero,
// so 2.5 becomes 3 and not the even 2.
void NumberTextTest::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("two places") << 12.0 << "0.00"
                                << "12.00";
    QTest::newRow("none") << 12.6 << "0"
                          << "13";
    QTest::newRow("six places") << 1.0 / 3.0 << "0.000000"
                                << "0.333333";
    QTest::newRow("digit before the point") << 0.5 << "0.0"
                                            << "0.5";
    QTest::newRow("half away from zero") << 0.125 << "0.00"
                                         << "0.13";
    // The double nearest to 2.675 lies slightly below it, so rounding the stored value would give
    // 2.67. The expected 2.68 needs rounding on the decimal digits as typed; 9.995 below depends
    // on the same rule.
    QTest::newRow("half as typed, not as stored") << 2.675 << "0.00"
                                                  << "2.68";
    QTest::newRow("negative half") << -0.125 << "0.00"
                                   << "-0.13";
    QTest::newRow("carry through nines") << 9.995 << "0.00"
                                         << "10.00";
    QTest::newRow("whole half") << 2.5 << "0"
                                << "3";
    QTest::newRow("negative") << -3.25 << "0.0"
                              << "-3.3";
    // A result that rounds to zero loses its minus sign.
    QTest::newRow("negative rounding to zero") << -0.001 << "0.00"
                                               << "0.00";
    QTest::newRow("no grouping") << 1234567.0 << "0.0"
                                 << "1234567.0";
    // 1e20 is beyond the range of a 64-bit integer, so the digits cannot come from a conversion to
    // one.
    QTest::newRow("large") << 1e20 << "0"
                           << "100000000000000000000";
    QTest::newRow("tiny") << 1e-9 << "0.000"
                          << "0.000";
    QTest::newRow("no format") << 12.5 << ""
                               << "12.5";
}

void NumberTextTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(FormatNumber(value, format), text);
}

// German writes a decimal comma, so code that followed the default locale would give "1234,50" and
// could misread the period.
void NumberTextTest::formatIgnoresLocale() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = FormatNumber(1234.5, QStringLiteral("0.00"));
    const double read = LeadingNumber(QStringLiteral("1234.5"));
    // The locale goes back before the comparisons, because a failing QCOMPARE returns at once and
    // would leave German set for the tests that follow.
    QLocale::setDefault(saved);
    QCOMPARE(text, QStringLiteral("1234.50"));
    QCOMPARE(read, 1234.5);
}

// Infinity and NaN have no digits to write, so both writers raise an error for them.
void NumberTextTest::formatRefusesInfinity() {
    QVERIFY_THROWS_EXCEPTION(RuntimeError,
                             FormatNumber(std::numeric_limits<double>::infinity(), "0.0"));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, PlainNumber(std::numeric_limits<double>::quiet_NaN()));
}

// The text never takes an exponent in these rows, whether the value is 1e20 or 0.00001, and
// negative zero is written without its sign.
void NumberTextTest::plainNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("no trailing zeros") << 12.5 << "12.5";
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -350.0 << "-350";
    QTest::newRow("large stays plain") << 1e20 << "100000000000000000000";
    QTest::newRow("long whole stays plain") << 1234500.0 << "1234500";
    QTest::newRow("hundred thousand") << 1e5 << "100000";
    QTest::newRow("small stays plain") << 0.00001 << "0.00001";
    QTest::newRow("small negative") << -0.000125 << "-0.000125";
}

void NumberTextTest::plainNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(PlainNumber(value), text);
}

// The hard cases for a round trip: fractions with no exact binary form, the largest double, where
// rounding the digits up to 1.8e308 would overflow on reading, and the smallest positive double,
// which sinks to 0 if the reader gives up too early.
void NumberTextTest::plainNumberReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("tenth") << 0.1;
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("huge") << 1.7976931348623157e308;
    QTest::newRow("tiny") << 4.9e-324;
}

void NumberTextTest::plainNumberReadsBack() {
    QFETCH(double, value);
    QCOMPARE(LeadingNumber(PlainNumber(value)), value);
}

// No window is needed, so a QCoreApplication is enough. The moc output is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "NumberTextTest.moc"
