/*
 * Checks the contrast arithmetic and the upkeep of a label's ink against plain numbers and a live
 * widget. Qt Test runs each function ending in _data first and then calls its partner once per
 * row, so the first two tests are tables of colours. The last test drives a real label through two
 * changes of its parent's palette and reads back the colours it ends up with.
 */
#include "platform/Contrast.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class ContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ratio_data();
    void ratio();
    void readableInk_data();
    void readableInk();
    void maintainFollowsTheParentsColours();
};

void ContrastTest::ratio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("expected");
    // The largest ratio there is: white over black gives (1.0 + 0.05) / (0.0 + 0.05) = 21.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << QColor(0, 128, 0) << QColor(0, 128, 0) << 1.0;
    QTest::newRow("white on pure red") << QColor(Qt::white) << QColor(255, 0, 0) << 3.998;
    QTest::newRow("green on white") << QColor(0, 128, 0) << QColor(Qt::white) << 5.137;
    QTest::newRow("white on cyan") << QColor(Qt::white) << QColor(0, 255, 255) << 1.251;
}

void ContrastTest::ratio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, expected);
    // The expected values are rounded to three decimals, hence the tolerance. On failure the
    // computed ratio is printed.
    QVERIFY2(qAbs(Contrast::Ratio(first, second) - expected) < 0.005,
             qPrintable(QString::number(Contrast::Ratio(first, second))));
}

void ContrastTest::readableInk_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("lighter");
    // This row and the next close in on the threshold from both sides: the same green has about
    // 5.14 against white and is kept, but only about 4.47 against the light grey and must change.
    QTest::newRow("green on white reads")
        << QColor(0, 128, 0) << QColor(Qt::white) << true << false;
    QTest::newRow("green on light grey darkens")
        << QColor(0, 128, 0) << QColor(239, 239, 239) << false << false;
    QTest::newRow("green on dark grey lightens")
        << QColor(0, 128, 0) << QColor(53, 53, 53) << false << true;
    QTest::newRow("dark red on black lightens")
        << QColor(192, 0, 0) << QColor(Qt::black) << false << true;
    QTest::newRow("white on cyan turns dark")
        << QColor(Qt::white) << QColor(0, 255, 255) << false << false;
    QTest::newRow("white on light blue turns dark")
        << QColor(Qt::white) << QColor(48, 140, 198) << false << false;
    // The grey that both black and white set off least.
    QTest::newRow("grey on the middle grey")
        << QColor(110, 110, 110) << QColor(118, 118, 118) << false << false;
    QTest::newRow("one colour on itself, dark")
        << QColor(40, 40, 40) << QColor(40, 40, 40) << false << true;
}

void ContrastTest::readableInk() {
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    QFETCH(bool, lighter);
    const QColor result = Contrast::ReadableInk(ink, background);
    // Holds for each row, kept or not: whatever ink comes back must read on the background.
    QVERIFY2(Contrast::Ratio(result, background) >= Contrast::Readable, qPrintable(result.name()));
    QCOMPARE(result == ink, kept);
    if (!kept) {
        // The direction is measured from the old ink, not from the background: white on cyan
        // counts as not lighter because the result is darker than white.
        QCOMPARE(Contrast::RelativeLuminance(result) > Contrast::RelativeLuminance(ink), lighter);
        // Moved only about as far as it had to, keeping what it could of the colour.
        QVERIFY(Contrast::Ratio(result, background) < Contrast::Readable + 1.0);
    }
}

void ContrastTest::maintainFollowsTheParentsColours() {
    QWidget parent;
    auto* label = new QLabel(QStringLiteral("Left side"), &parent);
    const QColor green(0, 128, 0);
    int runs = 0;
    // The callback counts its runs by reference and starts from the captured green each time,
    // never from the ink an earlier run left in the palette.
    Contrast::Maintain(label, [&runs, green](QPalette& palette) {
        ++runs;
        palette.setColor(QPalette::WindowText,
                         Contrast::ReadableInk(green, palette.color(QPalette::Window)));
    });
    // Maintain has to call back once at once, before any colour changes.
    QCOMPARE(runs, 1);
    QPalette dark = parent.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    parent.setPalette(dark);
    QCoreApplication::processEvents();
    // The callback sets only the ink, so the background must still follow the parent.
    QCOMPARE(label->palette().color(QPalette::Window), QColor(30, 30, 30));
    // Plain green has only about 3.2 against this dark grey, less than the 4.47 turned down above,
    // so the ink must have been lightened.
    QVERIFY(Contrast::Ratio(label->palette().color(QPalette::WindowText), QColor(30, 30, 30)) >=
            Contrast::Readable);
    QPalette white = parent.palette();
    white.setColor(QPalette::Window, Qt::white);
    parent.setPalette(white);
    QCoreApplication::processEvents();
    // On white the green reads by itself, so it must be back exactly, with no trace of the
    // lightened ink.
    QCOMPARE(label->palette().color(QPalette::WindowText), green);
    // One run at the start and at least one for each of the two changes; a single change may cause
    // more than one run, so the count has no upper limit.
    QVERIFY(runs >= 3);
}

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
